/*
 * Builds the shade with a lit oval, the lesson made from it, and the tip that fades in and out by
 * itself. The shade is laid at the visible origin, so points are made relative to that origin
 * first. Adding the result to a scene is left to the caller.
 */
#include "features/badges/BadgeHints.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kLessonDelaySeconds = 0.5f;

constexpr float kTipFontSize = 10;
constexpr float kTipPadding = 10;
constexpr float kArrowOverlap = 2;

}  // namespace

Ref<Layer> makeSpotlight(Vec2 point, MenuItem::Handler onShade, MenuItem::Handler onSpot,
                         float delaySeconds) {
    const auto oval = Sprite::create("mask_00.png");
    oval->setScale(1, 0.5f);
    const Vec2 origin = GameHelper::visibleOrigin();
    auto shade = GameHelper::blackMaskWithPositionAndMenuSelect(oval, point - origin, std::move(onShade),
                                                                std::move(onSpot), delaySeconds);
    shade->setPosition(origin);
    return shade;
}

Ref<Layer> makeLesson(Vec2 point, Vec2 fingerTip, MenuItem::Handler onSpot) {
    auto lesson = makeSpotlight(point, nullptr, std::move(onSpot), kLessonDelaySeconds);
    lesson->addChild(GameHelper::fingerSpriteAtPosition(fingerTip - lesson->position()));
    return lesson;
}

Ref<Node> showTipwithText(bool arrowUp, std::string_view text, float width) {
    // Only the width is fixed; the box takes its height from the wrapped label.
    const auto label = Label::create(text, "Arial", kTipFontSize, Size{width, 0});
    auto box = NineSlice::create("blackTextBg.png", Insets::all(kTipPadding),
                                 {width + 2 * kTipPadding, label->height() + 2 * kTipPadding});
    box->addChild(label, box->center());

    const auto arrow = box->addChild(Sprite::create("operate.png"));
    arrow->setAnchor(anchor::kTop);
    // The arrow turns about its top middle, where it meets the box, so it hangs from the lower
    // edge or stands on the upper one.
    arrow->setRotation(arrowUp ? 180 : 0);
    arrow->setPosition({box->width() / 2, arrowUp ? box->height() - kArrowOverlap : kArrowOverlap});

    // Each piece fades on its own: 0.5 + 0.3 + 5 + 0.3 makes 6.1 seconds until it is removed.
    for (Node* piece : std::initializer_list<Node*>{box.get(), label.get(), arrow.get()}) {
        piece->setOpacity(0);
        piece->run(sequence(delay(0.5f), fadeIn(0.3f), delay(5), fadeOut(0.3f), removeSelf()));
    }
    return box;
}

}  // namespace lagoon
