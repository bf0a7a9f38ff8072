// LaunchScene: a ring of neon lamps round the title, and its rocking.

#include "foundation/helper/GameHelper.h"
#include "shell/LaunchScene.h"

namespace lagoon {
namespace {

// The pictures are numbered from 1 to 8, not from 0; a lamp at rest shows number 8.
constexpr int kLampFrames = 8;

std::string lampPicture(int frame) { return formatText("Neon%d.png", frame); }

}  // namespace

// Needs the title and the loading layer, so it can run only after goLoading. It appends to the
// lamps, so a second call would lay a second ring over the first.
void LaunchScene::initLight() {
    constexpr int kDepth = 3;
    constexpr float kRingAspect = 2.4f;  // wide to high
    constexpr Vec2 kShift{-2, 44};

    const bool chinese = GameHelper::isChinese();
    const int count = chinese ? 29 : 42;
    const Vec2 first =
        GameHelper::caculatePosition2(GameHelper::getCenter(), chinese ? Vec2{-44, 90} : Vec2{-173, 41});

    // The ring is the ellipse about the title that passes through the first lamp.
    const Vec2 spoke = first + kShift - title_->position();
    // Dividing x by the aspect turns the ellipse into a circle. A spoke of (240, 0) gives radius
    // 100 and angle 0, and the loop's 2.4 * 100 leads back to 240.
    const float radius = std::hypot(spoke.x / kRingAspect, spoke.y);
    const float firstAngle = std::atan2(spoke.y, spoke.x / kRingAspect);
    for (int index = 0; index < count; ++index) {
        const float angle =
            firstAngle - toRadians(360.0f * static_cast<float>(index) / static_cast<float>(count));
        const Vec2 place = title_->position() + Vec2{kRingAspect * std::cos(angle), std::sin(angle)} * radius;
        lamps_.push_back(
            loadingLayer_->addChild(Sprite::create(lampPicture(kLampFrames)), place, kDepth, index + 1));
    }
}

void LaunchScene::lampNormalRun() {
    schedule("lampRun", 0.4f, [this] { lampRun(); });
}

void LaunchScene::lampRun() {
    // The flag flips first, so the first run lights lamps 2, 4, 6 and the next 1, 3, 5. Each half
    // has its turn every 0.8 seconds.
    evenLampsLit_ = !evenLampsLit_;
    for (int number = evenLampsLit_ ? 2 : 1; number <= std::ssize(lamps_); number += 2)
        buildLampByNum(number);
}

void LaunchScene::buildLampByNum(int number) {
    std::vector<std::string> pulse;
    // Down from 8 to 1 and up again makes 16 pictures; at 0.05 seconds each, a pulse lasts 0.8
    // seconds, just until the lamp's next turn.
    for (int frame = kLampFrames; frame >= 1; --frame) pulse.push_back(lampPicture(frame));
    for (int frame = 1; frame <= kLampFrames; ++frame) pulse.push_back(lampPicture(frame));
    // Lamps are numbered from 1, the vector from 0.
    Sprite& lamp = *lamps_[number - 1];
    lamp.stopAllActions();
    lamp.run(animate(pulse, 0.05f));
}

void LaunchScene::rockRunAction() {
    // The angles are absolute, so the rocking does not drift. One round takes 1 + 1 + 1.5 = 3.5
    // seconds.
    title_->run(forever(sequence(easeBackIn(rotateTo(1, 30)), rotateTo(1, -20), delay(1.5f))));
}

}  // namespace lagoon
