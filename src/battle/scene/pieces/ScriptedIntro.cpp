/*
 * Plays a short scene in which a fish swims in along a curve, two speeches arrive one after the
 * other and a blinking label appears last. The constructor starts all of it at once, so the delays
 * at the head of the sequences set the order on screen: the warning shows at 1 s, the reason at
 * 1.4 s and the label at 2.4 s. Changing one duration does not shift the others, so they have to
 * be retimed together.
 */
#include "battle/scene/pieces/ScriptedIntro.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kSpeechX = 393;
constexpr float kSpeechWidth = 150;
constexpr float kBounceSeconds = 0.05f;
constexpr int kWarningTag = 200;
constexpr int kReasonTag = 300;
/// Just above the cannon's muzzle: any lower and the words run across its level number.
constexpr float kContinueY = 470;

/// Speeches travel straight up and down; heights are those of the canvas.
Action arriveAt(float seconds, float y, std::initializer_list<float> bounces) {
    // One move to y, then a hop of 0.05 s to each bounce height. The last bounce is the resting
    // place, not y: 228 with bounces 222, 230, 229 ends at 229.
    std::vector<Action> steps{moveTo(seconds, GameHelper::myPos(kSpeechX, y))};
    for (float bounce : bounces) steps.push_back(moveTo(kBounceSeconds, GameHelper::myPos(kSpeechX, bounce)));
    return sequence(std::move(steps));
}

}  // namespace

ScriptedIntro::ScriptedIntro() {
    addMessenger();
    callBackBlackWarn();
    callBackBlackReason();
    addContinueLabel();
}

void ScriptedIntro::addMessenger() {
    const auto fish = addChild(Sprite::create("xsyd_fish.png"), GameHelper::myPos(796, -6));
    fish->setScale(0.12f);
    fish->setRotation(-150);
    const Action swoop =
        bezierTo(1, GameHelper::myPos(700, 420), GameHelper::myPos(420, 480), GameHelper::myPos(228, 293));
    // The three spawned actions last 1 s each, so the fish is upright and at half size when
    // callBackFish takes over.
    fish->run(sequence(spawn(swoop, rotateTo(1, 0), scaleTo(1, 0.5f)), call(callBackFish)));
}

void ScriptedIntro::callBackFish(Node& fish) {
    const Vec2 bob = GameHelper::caculatePosition2({}, {0, 30});
    fish.run(forever(sequence(moveBy(0.8f, -bob), moveBy(0.8f, bob))));
}

Ref<Node> ScriptedIntro::addSpeech(std::string_view textKey, float fromY, int tag) {
    const auto speech = GameHelper::showBlackWithArrow(GameHelper::getStringByKey(textKey), kSpeechWidth, 14,
                                                       GameHelper::ArrowSide::Left, false);
    speech->setAnchor(anchor::kLeft);
    speech->setVisible(false);
    return addChild(speech, GameHelper::myPos(kSpeechX, fromY), 0, tag);
}

// The warning makes room when the reason arrives.
void ScriptedIntro::callBackBlackWarn() {
    // The warning lands at 1.45 s, waits 0.2 s and moves on at 1.65 s, while the reason is on its
    // way. Both come to rest at 1.95 s.
    addSpeech("no_good", -130, kWarningTag)
        ->run(sequence(delay(1), show(), arriveAt(0.3f, 228, {222, 230, 229}), delay(0.2f),
                       arriveAt(0.15f, 142, {146, 139, 143})));
}

void ScriptedIntro::callBackBlackReason() {
    addSpeech("we_be_hit", 654, kReasonTag)
        ->run(sequence(delay(1.4f), show(), arriveAt(0.4f, 252, {258, 248, 250})));
}

void ScriptedIntro::addContinueLabel() {
    const auto label = Label::create(GameHelper::getStringByKey("tutorial_next"), "Arial", 14);
    label->setVisible(false);
    addChild(label, GameHelper::myPos(480, kContinueY))
        ->run(sequence(delay(2.4f), forever(sequence(show(), delay(0.5f), hide(), delay(0.5f)))));
}

}  // namespace lagoon
