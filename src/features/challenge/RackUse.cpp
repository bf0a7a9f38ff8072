/*
 * Handles taps on the rack and the use of a card. A single tap pauses the scene and leads to the
 * card's prompt, while a double tap goes straight to useCard. An ordinary card loses a copy at
 * once, and the delegate hears of the end only after an animation or a delay.
 */
#include <utility>

#include "features/challenge/ChallengeControlRightLayer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Rack = ChallengeControlRightLayer;

constexpr float kPreviewSeconds = 1;
constexpr float kBaitSeconds = 1;
constexpr float kShowcaseSeconds = 0.5f;
constexpr Vec2 kEnergyGauge{350, 30};
constexpr Vec2 kPropBar{-100 * GameHelper::imgScale(), 0};

// The picture rests for half a second, then moves, shrinks and fades together, so 0.8 seconds here
// means 1.3 in all.
Action vanishTowards(Vec2 target, float seconds, float scale) {
    return sequence(delay(kShowcaseSeconds),
                    spawn(moveTo(seconds, target), scaleTo(seconds, scale), fadeOut(seconds)));
}

}  // namespace

bool Rack::isFreeForTap(bool special) const {
    if (promptOpen_ || alert_ || tempPending_ || clicksDisabled_) return false;
    // Ordinary cards wait until no picture is in flight, while special ones can be tapped
    // meanwhile.
    return special || (!flyingCard_ && !flyingSpecial_);
}

void Rack::cardClickMenuFuncN(const RackCard& card) {
    delegate_.rackWillShowPrompt();
    // This is set before the preview sets off, which blocks further taps during its second of
    // flight.
    promptOpen_ = true;
    if (isSpecialCardCode(card.code())) return showCardPrompt(card.code());

    const auto preview =
        addChild(RackCard::makePicture(card.code()), card.cardPosition(card.position()), kPreview);
    preview->setScale(RackCard::kCardScale);
    preview->run(sequence(spawn(moveTo(kPreviewSeconds, kShowcase), scaleTo(kPreviewSeconds, 1)),
                          removeSelf(), call([this, tag = card.tag()] { showCardPrompt(tag); })));
}

void Rack::cardDoubleClicked(const RackCard& card) {
    if (useCard(card.tag())) delegate_.rackDidClosePrompt();
}

bool Rack::useCard(int tagOrCode) {
    if (isSpecialCardCode(tagOrCode)) return useSpecialCard(tagOrCode);
    const CardCode code = tagOrCode % kSlotFactor;
    logDebug("propCode is  %d", code);
    // Only a tag names a card on the rack: 2105 costs a copy, while a bare 105, as from an alert,
    // costs nothing.
    if (tagOrCode > kSlotFactor) spendCopy(tagOrCode);

    if (isBaitCardCode(code)) {
        after(kBaitSeconds, [this] { finishTempCards(); });
    } else {
        addChild(RackCard::makePicture(code), Vec2{GameHelper::getCenter().x, kShowcase.y}, kUseFlight)
            ->run(sequence(vanishTowards(kPropBar, 0.8f, 0.1f), removeSelf(),
                           call([this] { finishTempCards(); })));
    }
    return true;
}

// The badge card is a keepsake, and does nothing. Neither card is used up.
bool Rack::useSpecialCard(CardCode code) {
    if (code == kEnergyCard) eneryCardWillApply();
    if (tempPending_) drop(flyingSpecial_);
    return !tempPending_;
}

void Rack::spendCopy(int tag) {
    const auto card = childByTag<RackCard>(tag);
    if (!card) return;
    card->addCopies(-1);
    // The last copy takes its frame with it, and the later cards move up.
    card->count() > 0 ? card->refreshNumIconForCard() : removeOneCard(tag);
}

void Rack::eneryCardWillApply() {
    refreshSpecialCards();
    addChild(RackCard::makePicture(kEnergyCard), kShowcase, kEnergyFlight)
        ->run(sequence(vanishTowards(kEnergyGauge, 0.5f, 0.2f), call([this](Node& picture) {
                           delegate_.rackDidApplyEnergyCard(picture);
                           finishFlow();
                       }),
                       removeSelf()));
}

void Rack::finishFlow() { tempPending_ ? finishTempCards() : delegate_.rackDidFinish(); }

void Rack::finishTempCards() {
    // Cleared before the call, so that a delegate which calls back into the rack finds it no
    // longer waiting.
    tempPending_ = false;
    delegate_.rackDidFinishTempCards();
}

void Rack::drop(Ref<Sprite>& flying) {
    if (flying) std::exchange(flying, nullptr)->removeFromParent();
}

}  // namespace lagoon
