/*
 * Lays out the exchange items in slots around the middle of the screen and reports a tapped one
 * through onChoose_. displayBadgeLayer rebuilds the whole layer: addSlot draws each button with
 * its plate and its value or lock, then announceUnlocks finds the locks by tag and drops those the
 * player has outgrown. The saved lock-is-down flag links the two steps, so the slots have to be
 * drawn before the unlocks are announced.
 */
#include "features/badges/ExchangeShelf.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "economy/ui/PanelParts.h"
#include "features/badges/ExchangeItems.h"

namespace lagoon {
namespace {

struct Slot {
    int item;
    Vec2 offset;  ///< From the centre of the screen.
};

// Items 1 and 8 have no slot, so they are not drawn, and positionOf answers the centre for them.
constexpr std::array kSlots{
    Slot{exchange::kGems, {0, -88}},
    Slot{2, {50, 52}},
    Slot{3, {-100, -18}},
    Slot{4, {0, -18}},
    Slot{5, {100, -18}},
    Slot{6, {-100, -88}},
    Slot{7, {-50, 52}},
    Slot{exchange::kUnannounced, {100, -88}},
};

// Within a slot, from its middle.
constexpr Size kSlotSize{76, 66};
constexpr Size kLargestPicture{70, 46};
constexpr Vec2 kPictureOffset{0, 10};
constexpr Vec2 kPlateOffset{0, -23};
constexpr Vec2 kValueOffset{27, 21};

constexpr float kLockScale = 0.5f;
constexpr float kLockFallSeconds = 1.5f;

bool isComingSoon(int item) { return item == exchange::kGems || item == exchange::kUnannounced; }

std::string valuePicture(int item, int level) {
    // Its step is 0, so there is no number to build a picture name from.
    if (item == exchange::kSharkTime) return "badge_whiteshark_2.png";
    // At level 1, item 3 gives rise10.png and coin saving gives down10.png.
    return formatText(item == exchange::kCoinSaving ? "down%d.png" : "rise%d.png",
                      exchange::bonusAt(item, level));
}

}  // namespace

ExchangeShelf::ExchangeShelf(std::function<void(int item)> onChoose) : onChoose_(std::move(onChoose)) {
    displayBadgeLayer();
}

Vec2 ExchangeShelf::positionOf(int item) {
    const auto slot = std::ranges::find(kSlots, item, &Slot::item);
    return GameHelper::getCenter() + (slot == kSlots.end() ? Vec2{} : slot->offset);
}

Ref<Sprite> ExchangeShelf::buttonSpriteByIndex(int item, bool pressed, bool plateVisible) {
    if (item < 1 || item > exchange::kItems) return nullptr;
    auto face = Sprite::create(kSlotSize);
    face->addChild(Sprite::create(exchange::item(item).picture), face->center() + kPictureOffset)
        ->shrinkToFit(kLargestPicture.width, kLargestPicture.height);
    // An unwanted plate is only made transparent; for a maxed item addSlot lays max.png over the
    // same spot.
    face->addChild(Sprite::create(pressed ? "badgeprice_bg_cli.png" : "badgeprice_bg.png"),
                   face->center() + kPlateOffset)
        ->setOpacity(plateVisible ? kOpaque : 0);
    return face;
}

void ExchangeShelf::displayBadgeLayer() {
    removeAllChildren();
    for (const Slot& slot : kSlots) addSlot(slot.item);
    announceUnlocks();
}

void ExchangeShelf::addSlot(int item) {
    const bool maxed = exchange::isMaxed(item);
    const Vec2 position = positionOf(item);
    const auto button = MenuItem::createWithNodes(buttonSpriteByIndex(item, false, !maxed),
                                                  buttonSpriteByIndex(item, true, !maxed), nullptr,
                                                  [this, item] { onChoose_(item); });
    addChild(Menu::create({button}), position, 0, item)->setTouchEnabled(!isComingSoon(item));
    if (maxed) {
        addChild(Sprite::create("max.png"), position + kPlateOffset);
    } else {
        addPlateCaption(position + kPlateOffset);
        addValuePicture(item);
    }
}

// Black over a white copy, so that it looks stamped into the plate.
void ExchangeShelf::addPlateCaption(Vec2 position) {
    const std::string text = panel::text("exchange");
    const float size = panel::byLanguage(11.0f, 9.0f);
    addChild(Label::create(text, "Arial-BoldMT", size, color::kWhite), position - Vec2{0, 1});
    addChild(Label::create(text, "Arial-BoldMT", size, color::kBlack), position);
}

void ExchangeShelf::addValuePicture(int item) {
    if (isComingSoon(item)) {
        addChild(Sprite::create(GameHelper::localize("badgecome.png")), positionOf(item) + kPictureOffset);
        return;
    }
    const int content = exchange::item(item).content;
    // An unlock that was not yet announced is still drawn as a lock, so that announceUnlocks has
    // one to drop.
    const bool locked =
        exchange::isLocked(item) || !DataManager::sharedManager().isBadgeChangeLockIsDown(content);
    // The picture shows what the next purchase would bring, so an item at level -1 shows its bonus
    // at level 0.
    const std::string picture = locked ? "jy_suo.png" : valuePicture(item, exchange::levelOf(item) + 1);
    // The tag is how announceUnlocks finds the lock. Content numbers start at 57 and the menus are
    // tagged with item numbers up to 10, so the two do not collide.
    addChild(Sprite::create(picture), positionOf(item) + kValueOffset, 0, content)
        ->setScale(locked ? kLockScale : 1);
}

// The locks that the player has outgrown since the last visit fall off one after another.
void ExchangeShelf::announceUnlocks() {
    DataManager& data = DataManager::sharedManager();
    float wait = 0;
    for (const Slot& slot : kSlots) {
        const int content = exchange::item(slot.item).content;
        if (content == 0 || exchange::isLocked(slot.item) || data.isBadgeChangeLockIsDown(content)) continue;
        // Marked before the lock is looked up, so that an item without one, such as a maxed item,
        // is settled too.
        data.setBadgeChangeLockIsDown(content);
        const Ref<Node> lock = childByTag(content);
        if (!lock) continue;
        // The wait grows by a second with each lock, so the values appear after 2.5 seconds, 3.5
        // seconds and so on.
        GameHelper::lockSpriteActionWithSprite(*lock, ++wait);
        // The value takes the place where the lock hangs now, and stays hidden until the lock has
        // had time to fall.
        const auto value = addChild(Sprite::create(valuePicture(slot.item, 0)), lock->position());
        value->setVisible(false);
        value->run(sequence(delay(wait + kLockFallSeconds), show()));
    }
}

}  // namespace lagoon
