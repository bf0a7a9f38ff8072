/*
 * Shows one kind of card in a frame and sorts taps into single and double ones. The picture is a
 * menu item that stays hidden until reveal, while a loose copy flies in. Each tap goes through
 * cardClick, where tap_ and two timers decide which handler runs.
 */
#include "features/challenge/RackCard.h"

#include <algorithm>
#include <array>

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kSecondTapSeconds = 0.25f;
constexpr float kRestSeconds = 0.35f;
constexpr float kDiscardSeconds = 0.5f;

constexpr int kDigitTag = 99;
constexpr Size kDigitSize{12, 17};
constexpr Vec2 kLastDigitPosition{35, 6};
constexpr float kDigitPitch = 10;

/// A challenge has its own, weaker, series of cannon upgrades.
constexpr std::array kUpgrades{
    CardKind{201, "card_up1.png", "cardUp1", std::nullopt},
    CardKind{202, "card_up2.png", "cardUp2", std::nullopt},
    CardKind{203, "card_up3.png", "cardUp3", std::nullopt},
    CardKind{204, "card_up4.png", "cardUp4", std::nullopt},
};
constexpr std::array kSharedWithBattle{103, 104, 105, 107, 109,        206,        207,
                                       208, 209, 301, 304, kBadgeCard, kEnergyCard};

// A code in neither list gives null, even if findCardKind would know it.
const CardKind* kindOf(CardCode code) {
    if (const auto upgrade = std::ranges::find(kUpgrades, code, &CardKind::code); upgrade != kUpgrades.end())
        return &*upgrade;
    return std::ranges::count(kSharedWithBattle, code) > 0 ? findCardKind(code) : nullptr;
}

}  // namespace

RackCard::RackCard(CardCode code, Handlers handlers)
    : Sprite("card_frame.png"), code_(code), handlers_(std::move(handlers)) {
    const auto item = MenuItem::createWithNodes(makePicture(code), nullptr, nullptr, [this] { cardClick(); });
    item->setScale(kCardScale);
    menu_ = addChild(Menu::create({item}), at(0.41f, 0.39f));
    menu_->setVisible(false);
}

std::string RackCard::cardInfoTextWithCardCode(CardCode code) {
    const CardKind* kind = kindOf(code);
    return kind ? GameHelper::getStringByKey(kind->descriptionKey) : std::string();
}

std::string_view RackCard::imageNameWithCardCode(CardCode code) {
    const CardKind* kind = kindOf(code);
    return kind ? kind->picture : std::string_view();
}

Ref<Sprite> RackCard::makePicture(CardCode code) {
    const std::string_view name = imageNameWithCardCode(code);
    // An unused code still yields a sprite, though an empty one, so callers can always read the
    // code back from the tag.
    auto picture = name.empty() ? Sprite::create() : Sprite::create(name);
    picture->setTag(code);
    return picture;
}

void RackCard::reveal() {
    menu_->setVisible(true);
    refreshNumIconForCard();
}

void RackCard::refreshNumIconForCard() {
    while (childByTag(kDigitTag)) removeChildByTag(kDigitTag);
    Vec2 position = kLastDigitPosition;
    // Digits are laid from the right: 12 puts the 2 at x 35 and the 1 at x 25. A count of zero
    // draws none.
    for (int rest = count_; rest > 0; rest /= 10, position.x -= kDigitPitch) {
        addChild(CharMapLabel::create(std::to_string(rest % 10), "announcement_number.png", kDigitSize, '0'),
                 position, 3, kDigitTag)
            ->setAnchor(anchor::kCenter);
    }
}

void RackCard::discard() {
    menu_->setEnabled(false);
    // A single tap still waiting for its timer is dropped by this.
    tap_ = Tap::Used;
    GameHelper::fadeNode(this, 0, kDiscardSeconds, /*recursive=*/true, /*remove=*/true);
}

void RackCard::cardClick() {
    if (!handlers_.mayTap()) return;
    if (tap_ == Tap::Waiting) {
        tap_ = Tap::Used;
        // The rest must outlast the wait for a second tap. Otherwise the first tap's timer could
        // fire during a new wait and report it as a single tap too early.
        after(kRestSeconds, [this] { tap_ = Tap::Idle; });
        handlers_.doubleTapped(*this);
    } else if (tap_ == Tap::Idle) {
        tap_ = Tap::Waiting;
        after(kSecondTapSeconds, [this] {
            if (tap_ != Tap::Waiting) return;
            tap_ = Tap::Idle;
            // The rack may have become busy during the quarter second, so it is asked again.
            if (handlers_.mayTap()) handlers_.tapped(*this);
        });
    }
}

}  // namespace lagoon
