/*
 * Brings cards onto the rack and keeps their frames in place. An arriving card is a loose picture,
 * held in flyingCard_ or flyingSpecial_, which either waits for an alert to be answered or flies
 * straight onto a frame; didLand then ends the flow or leaves that to the full-rack alert.
 * Ordinary cards stand in cards_, oldest first, and their index, tag and depth have to change
 * together. The two special cards have frames of their own, which push the ordinary ones down
 * while their count is above zero.
 */
#include <algorithm>

#include "features/challenge/ChallengeControlRightLayer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Rack = ChallengeControlRightLayer;

constexpr float kRackX = 457;
constexpr float kTopOfOneY = 259;
constexpr float kTopOfTwoY = 266;
constexpr float kFramePitch = 48.5f;
constexpr Vec2 kSpecialEntry{300, 300};

constexpr float kStepSeconds = 1;
constexpr float kShuffleSeconds = 0.5f;

bool isHeld(const Ref<RackCard>& card) { return card && card->count() > 0; }

}  // namespace

void Rack::addNewCardWithCardCode(CardCode code) {
    if (isSpecialCardCode(code)) return;
    const auto held = std::ranges::find(cards_, code, &RackCard::code);
    const bool noRoom = held == cards_.end() && std::ssize(cards_) == kSlots;
    // While an alert is open, flyingCard_ may be the very picture it asks about, so a second
    // arrival must not overwrite it. A card that needs no alert may still pass when only a special
    // card is being asked about.
    if (alert_ && (noRoom || flyingCard_)) return;

    flyingCard_ = addChild(RackCard::makePicture(code), GameHelper::getCenter(), kArrival);
    if (noRoom) return showCardAlertWithCardCode(code, /*replace=*/false);
    if (held == cards_.end()) return hangFlyingCard();
    (*held)->addCopies(1);
    // The count has already risen, but the digits on the frame change only when the picture lands
    // and reveal redraws them.
    flyOnto(flyingCard_, *held, getCardPositions()[held - cards_.begin()]);
}

void Rack::addSpecialCardWithCardCode(CardCode code) {
    if (!isSpecialCardCode(code) || alert_) return;
    flyingSpecial_ = addChild(RackCard::makePicture(code), kSpecialEntry, kArrival);
    showCardAlertWithCardCode(code, /*replace=*/false);
}

void Rack::checkCardInTempData() {
    if (!addCardsFromTemp()) return;
    tempPending_ = true;
    delegate_.rackDidFindTempCards(*this, true);
}

Ref<RackCard> Rack::makeCard(CardCode code) {
    auto card = make<RackCard>(code, RackCard::Handlers{
                                         [this, code] { return isFreeForTap(isSpecialCardCode(code)); },
                                         [this](RackCard& tapped) { cardClickMenuFuncN(tapped); },
                                         [this](RackCard& tapped) { cardDoubleClicked(tapped); },
                                     });
    // The fade lasts as long as the picture's shrinking in flyOnto, so the frame is solid before
    // the picture starts to move towards it.
    card->setOpacity(0);
    card->run(fadeIn(kStepSeconds));
    return card;
}

void Rack::hangFlyingCard() {
    const CardCode code = flyingCard_->tag();
    // There must be a free slot here, or the position lookup runs past its array. With two cards
    // held the slot is 3, so code 201 gets tag 3201 and depth 11.
    const int slot = static_cast<int>(cards_.size()) + 1;
    const Vec2 position = getCardPositions()[slot - 1];
    // Each frame hangs from the one above, and so behind it.
    const auto card = addChild(makeCard(code), position, kFrames - slot, slot * kSlotFactor + code);
    card->addCopies(1);
    cards_.push_back(card);
    flyOnto(flyingCard_, card, position);
}

void Rack::keepFlyingSpecial() {
    const CardCode code = flyingSpecial_->tag();
    Ref<RackCard>& card = code == kBadgeCard ? badgeFrame_ : energyFrame_;
    const bool isNew = !card;
    if (isNew) card = addChild(makeCard(code), kFrames, code);
    // The count must rise before any position is asked for, because specialPosition and
    // getCardPositions ignore a special card whose count is zero.
    card->addCopies(1);
    if (isNew) card->setPosition(specialPosition(*card));
    for (const Ref<RackCard>& special : {badgeFrame_, energyFrame_}) {
        if (special) special->run(moveTo(kStepSeconds, specialPosition(*special)));
    }
    refreshCardPosition();
    flyOnto(flyingSpecial_, card, specialPosition(*card));
}

// `flying` is one of our members, and may hold a later card by the time that this one lands.
void Rack::flyOnto(Ref<Sprite>& flying, const Ref<RackCard>& card, Vec2 framePosition) {
    // The target is worked out from where the frame will stand, since the frame may still be
    // moving. The closure holds a Ref to the card, so one that leaves the rack in mid-flight can
    // still be revealed.
    flying->run(sequence(scaleTo(kStepSeconds, RackCard::kCardScale),
                         moveTo(kStepSeconds, card->cardPosition(framePosition)), removeSelf(),
                         call([this, &flying, card](Node& picture) {
                             if (flying.get() == &picture) flying = nullptr;
                             card->reveal();
                             didLand(*card);
                         })));
}

void Rack::didLand(const RackCard& card) {
    // When the alert does open, its close button ends the flow instead. It opens after every
    // ordinary landing that leaves three kinds on the rack, an extra copy of a held card included.
    if (isSpecialCardCode(card.code()) || !alertForThreeCards()) finishFlow();
}

void Rack::removeOneCard(int tag) {
    const int removedSlot = tag / kSlotFactor;
    // A bare code below 1000 gives slot 0 and is ignored, as is a slot that is empty.
    if (removedSlot < 1 || removedSlot > std::ssize(cards_)) return;
    // The discarded card remains a child while it fades. Without its tag it can't be mistaken for
    // a new card of the same code in the same slot.
    cards_[removedSlot - 1]->setTag(kNoTag);
    cards_[removedSlot - 1]->discard();
    cards_.erase(cards_.begin() + removedSlot - 1);
    // The card that followed now sits in the freed slot, so renumbering starts there: after slot 1
    // goes, 2201 becomes 1201.
    for (int slot = removedSlot; slot <= std::ssize(cards_); ++slot) {
        RackCard& card = *cards_[slot - 1];
        card.setTag(slot * kSlotFactor + card.code());
        card.setDepth(kFrames - slot);
    }
    refreshCardPosition();
}

void Rack::refreshCardPosition() {
    const std::array positions = getCardPositions();
    for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i]->run(moveTo(kShuffleSeconds, positions[i]));
}

void Rack::refreshSpecialCards() {
    for (const Ref<RackCard>& special : {badgeFrame_, energyFrame_}) {
        if (!special) continue;
        special->setVisible(isHeld(special));
        special->setPosition(specialPosition(*special));
        special->refreshNumIconForCard();
    }
    refreshCardPosition();
}

// With no special card held the slots are at 259, 210.5 and 162. One special card moves the first
// to 210.5, and two move it to 266 - 97 = 169.
std::array<Vec2, Rack::kSlots> Rack::getCardPositions() const {
    const int specials = isHeld(badgeFrame_) + isHeld(energyFrame_);
    const float first =
        (specials == 2 ? kTopOfTwoY : kTopOfOneY) - static_cast<float>(specials) * kFramePitch;
    return {Vec2{kRackX, first}, Vec2{kRackX, first - kFramePitch}, Vec2{kRackX, first - 2 * kFramePitch}};
}

// A special card held alone stands at 259. When both are held, the badge card is at 266 and the
// energy card below it at 217.5.
Vec2 Rack::specialPosition(const RackCard& card) const {
    if (!isHeld(badgeFrame_) || !isHeld(energyFrame_)) return {kRackX, kTopOfOneY};
    return {kRackX, card.code() == kBadgeCard ? kTopOfTwoY : kTopOfTwoY - kFramePitch};
}

}  // namespace lagoon
