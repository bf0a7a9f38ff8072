/*
 * Shows a haul's total as a number that slams down onto a plate amid a glow and sparkles, and then
 * shakes. The constructor sets everything up, and timed actions do the rest. The plate and the
 * sparkles take their size from the digits. The board does not remove itself, so whoever adds it
 * has to take it away.
 */
#include "battle/scene/pieces/FinalScoreBoard.h"

#include "battle/scene/pieces/BattleEffects.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kSlamSeconds = 0.3f;
constexpr float kSlamScale = 5;
constexpr float kPlatePadding = 68;
constexpr int kSparkles = 10;
constexpr float kSparkleGapSeconds = 0.15f;
constexpr int kRattleReach = 2;
constexpr float kRattleStepSeconds = 0.05f;

enum Depth { kGlowDepth, kPlateDepth, kSparkleDepth, kLabelDepth };

}  // namespace

FinalScoreBoard::FinalScoreBoard(int total) {
    setPosition(GameHelper::getCenter());
    const auto label =
        GameHelper::createAtlasLabel(std::to_string(total), "diamond_number_2.png", 58, 62, '0');
    label->setAnchor(anchor::kCenter);
    // Measured before the label is blown up to five times its size, because the plate has to fit
    // the number at rest.
    const Size digits = label->boundingBox().size;
    const float restingScale = label->scale();
    label->setScale(restingScale * kSlamScale);
    label->setOpacity(0);
    addChild(label, kLabelDepth)
        ->run(easeSineIn(spawn(fadeIn(kSlamSeconds), scaleTo(kSlamSeconds, restingScale))));

    addPlate(digits.width);
    addChild(burstOf("gas_sum.plist"), kGlowDepth);
    addSparkles({digits.width + kPlatePadding, digits.height * 2});
    rattle();
}

void FinalScoreBoard::addPlate(float labelWidth) {
    const auto left = Sprite::create("diamond_bg1.png");
    const auto middle = Sprite::create("diamond_bg2.png");
    const auto right = Sprite::create("diamond_bg3.png");
    // The end pieces sit outside the middle, so their widths come off: digits 200 wide and ends of
    // 40 leave 200 + 68 - 80 = 188. A short number does not squeeze the middle below its own
    // width.
    const float span = std::max(labelWidth + kPlatePadding - left->width() - right->width(), middle->width());
    middle->setScaleX(span / std::max(middle->width(), 1.0f));
    left->setAnchor(anchor::kRight);
    right->setAnchor(anchor::kLeft);
    addChild(middle, kPlateDepth);
    addChild(left, {-span / 2, 0}, kPlateDepth);
    addChild(right, {span / 2, 0}, kPlateDepth);
}

void FinalScoreBoard::addSparkles(Size area) {
    for (int i = 0; i < kSparkles; ++i) {
        const Vec2 place = area.at(Random::unit() - 0.5f, Random::unit() - 0.5f);
        const auto sparkle = addChild(Sprite::create("diamondshine_1.png"), place, kSparkleDepth);
        // Hidden until its turn comes: the first sparkle shows at once and the tenth after 9 times
        // 0.15, or 1.35 seconds.
        sparkle->setVisible(false);
        sparkle->run(sequence(delay(kSparkleGapSeconds * static_cast<float>(i)), show(),
                              GameHelper::frameAction("diamondshine_", 11, 0.1f, 1), removeSelf()));
    }
}

void FinalScoreBoard::rattle() {
    // The wait is as long as the slam, so the shaking starts when the number lands.
    std::vector<Action> steps{delay(kSlamSeconds)};
    for (int left = Random::between(6, 8); left > 0; --left) {
        const int x = Random::between(-kRattleReach, kRattleReach);
        const int y = Random::between(-kRattleReach, kRattleReach);
        // The position is read while the steps are being built, before any of them runs, so the
        // offsets do not add up and the board stays within 2 of its place each way. The
        // constructor must therefore set the position before it calls this.
        steps.push_back(moveTo(kRattleStepSeconds, position() + Vec2{x, y}));
    }
    run(sequence(std::move(steps)));
}

}  // namespace lagoon
