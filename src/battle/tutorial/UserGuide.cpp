// The hint panels that the battle lays over itself the first times that a feature is used.

#include <array>
#include <span>

#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

// The values are the `type` of generateUserGuideLayer() and index its kLessons, so both must keep
// one order.
enum GuideType { kSwordGuide, kSharkGuide, kPageGuide };

constexpr float kStepSeconds = 0.1f;
constexpr int kRounds = 3;
constexpr float kCaptionHeight = 0.146f;  // of the panel's

// Pixels from the panel's centre, one for each frame of the slash that the finger draws.
constexpr std::array kSlashPath{Vec2{-110, 50}, Vec2{-82, 56}, Vec2{10, 60},    Vec2{30, 66}, Vec2{50, 68},
                                Vec2{50, 68},   Vec2{16, 34},  Vec2{-104, -36}, Vec2{50, 4},  Vec2{70, 10},
                                Vec2{70, 10},   Vec2{112, 20}, Vec2{112, 20}};

Action endGuide(Node& mask) {
    // The action runs on a node inside the mask, so the reference holds while it runs.
    return call([&mask] { GameHelper::removeUserGuideMask(mask); });
}

void addCaption(Node& panel, std::string_view key) {
    // A caption wider than 88 percent of the panel is scaled down.
    panel
        .addChild(Label::create(GameHelper::getStringByKey(key), "Arial", 12), panel.at(0.5f, kCaptionHeight))
        ->shrinkToFit(panel.width() * 0.88f);
}

Ref<Sprite> addFinger(Node& panel, Vec2 offset) {
    auto finger =
        panel.addChild(Sprite::create("finger1.png"), GameHelper::caculatePosition2(panel.center(), offset));
    finger->setFlipY(true);
    finger->setRotation(15);
    finger->setScale(0.95f);
    return finger;
}

void teachSword(Node& mask, Node& panel) {
    // The frame count is the length of the path, which keeps picture and finger in step: 13 frames
    // of 0.1 s make 1.3 s a round and 3.9 s for the three, after which the mask goes.
    panel.addChild(Sprite::create("swordtips1.png"), panel.center())
        ->run(sequence(
            GameHelper::frameActionByFormatName("swordtips%d.png", kSlashPath.size(), kStepSeconds, kRounds),
            endGuide(mask)));

    std::vector<Action> slash;
    for (const Vec2 point : kSlashPath) {
        // place() jumps without gliding, so a point that stands twice in a row in the path holds
        // the finger for two frames.
        slash.push_back(
            sequence(place(GameHelper::caculatePosition2(panel.center(), point)), delay(kStepSeconds)));
    }
    addFinger(panel, kSlashPath.front())
        ->run(sequence(repeat(sequence(std::move(slash)), kRounds), call(&GameHelper::hideUserGuideFinger)));
    addCaption(panel, "手指划过屏幕切割鱼类");
}

void teachShark(Node& mask, Node& panel) {
    // One rocking takes 1 s, so with two of them the guide closes after 2 s.
    const Action rock = sequence(rotateTo(0.5f, 15), rotateTo(0.5f, -15));
    panel.addChild(Sprite::create("tips_shake.png"), panel.center() + Vec2{0, 22})
        ->run(sequence(repeat(rock, 2), endGuide(mask)));
    addCaption(panel, "转动手机控制大白鲨游动");
}

// The finger drags a dot across the panel, as it would a page.
void teachPaging(Node& mask, Node& panel) {
    constexpr Vec2 kStart{110, 0};
    constexpr Vec2 kSwipe{-110, 0};
    // The move of no duration puts the node back, so the next round starts from the same spot. One
    // round takes 0.9 s, the three 2.7 s.
    const Action swipes = repeat(sequence(moveBy(0.6f, kSwipe), delay(0.3f), moveBy(0, -kSwipe)), kRounds);

    auto dot = panel.addChild(Sprite::create("white_dot.png"),
                              GameHelper::caculatePosition2(panel.center(), kStart));
    dot->run(swipes);
    // Relative moves let the dot and the finger share the action and keep their distance.
    addFinger(panel, kStart + Vec2{16, -30})->run(sequence(swipes, endGuide(mask)));
}

}  // namespace

Ref<Layer> GameHelper::generateUserGuideLayer(int type) {
    // A type outside 0 to 2 gives no layer.
    if (!check(type >= kSwordGuide && type <= kPageGuide, "type参数错误，范围是[0, 2]")) return nullptr;

    auto mask = MaskLayer::create(0, false, false);
    auto panel = mask->addChild(Sprite::create("tips_bg.png"), getCenter());
    constexpr std::array kLessons{teachSword, teachShark, teachPaging};
    kLessons.at(type)(*mask, *panel);
    return mask;
}

}  // namespace lagoon
