/*
 * Builds, animates and recolours the row of weapon bubbles. open() creates an entry for each
 * weapon and starts its entrance, refresh() then picks coloured or grey pictures by asking the
 * isUsable handler, and close() plays the entrance backwards. entries_ holds only the items of an
 * open menu, so it also answers whether the menu is open.
 */
#include "battle/bars/bottom/SuperWeaponMenu.h"

#include <ranges>
#include <span>

#include "battle/bars/bottom/SuperWeaponTable.h"

namespace lagoon {
namespace {

constexpr float kStaggerSeconds = 0.05f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kIconScale = 0.7f;
constexpr int kLockTag = 10;
constexpr std::array kStarPlaces{Vec2{0.08, 0.5}, Vec2{0.93, 0.5}, Vec2{0.5, 0.08}, Vec2{0.5, 0.93}};

}  // namespace

SuperWeaponMenu::SuperWeaponMenu(Size barSize, float lift, Handlers handlers)
    : barSize_(barSize), lift_(lift), handlers_(std::move(handlers)) {
    setPosition({});
}

Vec2 SuperWeaponMenu::itemPosition(SuperWeaponType type) const {
    const Vec2 place = superWeaponInfo(type).menuPlace;
    // Places are fractions and may exceed 1: on a bar of 400 by 100 with a lift of 10, {0.65, 1.5}
    // gives (260, 160), above the bar.
    return barSize_.at(place.x, place.y) + Vec2{0, lift_};
}

SuperWeaponMenu::Entry SuperWeaponMenu::createEntry(SuperWeaponType type) {
    const SuperWeaponInfo& weapon = superWeaponInfo(type);
    Entry entry{.type = type, .bubble = Sprite::create("lattice.png")};
    // The item itself is an empty sprite of the bubble's size. It keeps that size and does the
    // fading while the bubble inside it scales.
    entry.item = MenuItem::createWithNodes(Sprite::create(entry.bubble->contentSize()), nullptr, nullptr,
                                           [this, type] { handlers_.choose(type); });
    entry.item->addChild(entry.bubble, entry.item->center());

    entry.icon = entry.bubble->addChild(Sprite::create(weapon.picture), entry.bubble->center());
    entry.icon->setScale(kIconScale);
    entry.icon->setRotation(weapon.menuDegrees);
    // The type's number, from 1 to 4, is also its count of stars. They get their picture in
    // refresh().
    for (const Vec2 place : std::span(kStarPlaces).first(static_cast<std::size_t>(type))) {
        entry.stars.push_back(entry.bubble->addChild(Sprite::create(), entry.bubble->at(place.x, place.y)));
    }
    return entry;
}

void SuperWeaponMenu::open() {
    // This also clears items that are still fading out after a close().
    removeAllChildren();
    entries_.clear();
    float wait = 0;
    for (const SuperWeaponType type : kSuperWeapons) {
        const Entry& entry = entries_.emplace_back(createEntry(type));
        addChild(entry.item, itemPosition(type));
        entry.item->setOpacity(0);
        entry.item->run(sequence(delay(wait), fadeIn(kFadeSeconds)));
        entry.bubble->setScale(0);
        entry.bubble->run(sequence(delay(wait), easeBounceOut(scaleTo(kBounceSeconds, 1))));
        wait += kStaggerSeconds;
    }
    refresh();
    // The timer has no work to do: isOpening() only asks whether it is pending. Four items give 4
    // * 0.05 + 0.3 = 0.5 seconds.
    scheduleOnce(kOpeningTimer, wait + kBounceSeconds, {});
}

void SuperWeaponMenu::close() {
    unschedule(kOpeningTimer);
    float wait = 0;
    for (const Entry& entry : std::views::reverse(entries_)) {
        entry.item->setEnabled(false);
        entry.item->run(sequence(delay(wait), fadeOut(kFadeSeconds), removeSelf()));
        entry.bubble->run(sequence(delay(wait), easeBounceIn(scaleTo(kBounceSeconds, 0))));
        wait += kStaggerSeconds;
    }
    // isOpen() turns false at once, while the items fade on and remove themselves.
    entries_.clear();
}

void SuperWeaponMenu::refresh() {
    for (const Entry& entry : entries_) {
        const bool usable = handlers_.isUsable(entry.type);
        const SuperWeaponInfo& weapon = superWeaponInfo(entry.type);
        entry.bubble->setPicture(usable ? "lattice.png" : "lattice_gray.png");
        entry.icon->setPicture(usable ? weapon.picture : weapon.grayPicture);
        for (const Ref<Sprite>& star : entry.stars) {
            star->setPicture(usable ? "energer_star.png" : "energer_star_gray.png");
        }
    }
}

Ref<Sprite> SuperWeaponMenu::addLock(SuperWeaponType type) {
    // Entries stand in the order of kSuperWeapons, so type 1 is at index 0. On a closed menu at()
    // throws.
    Sprite& bubble = *entries_.at(static_cast<std::size_t>(type) - 1).bubble;
    auto lock = bubble.addChild(Sprite::create("jy_suo.png"), bubble.center(), 1, kLockTag);
    lock->setScale(0.5f);
    return lock;
}

}  // namespace lagoon
