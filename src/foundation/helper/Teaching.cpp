// GameHelper: the pointing finger and the shade with a hole.

#include "foundation/helper/GameHelper.h"

namespace lagoon {

Ref<Sprite> GameHelper::fingerSpriteAtPosition(Vec2 point, bool flipX, bool flipY) {
    constexpr float kLift = 7;
    constexpr float kStrokeSeconds = 0.2f;

    // The far end of the stroke lies 7 points off on both axes, and a flip changes the side: for
    // {100, 100} with flipX alone it is {93, 107}.
    const Vec2 raised = point + Vec2{flipX ? -kLift : kLift, flipY ? -kLift : kLift};
    auto finger = Sprite::create("finger1.png");
    finger->setAnchor(anchor::kBottomLeft);
    finger->setFlipX(flipX);
    finger->setFlipY(flipY);
    finger->setPosition(raised);
    finger->setOpacity(0);
    // The endless swing comes last, as nothing after it would get its turn. One swing to the point
    // and back takes 0.4 seconds.
    finger->run(sequence(delay(0.1f), fadeIn(0.1f),
                         forever(sequence(moveTo(kStrokeSeconds, point), moveTo(kStrokeSeconds, raised)))));
    return finger;
}

Ref<Layer> GameHelper::blackMaskWithPositionAndMenuSelect(const Ref<Sprite>& hole, Vec2 point,
                                                          MenuItem::Handler onMask, MenuItem::Handler onHole,
                                                          float delaySeconds) {
    constexpr int kTouchPriority = -130;
    constexpr float kFadeSeconds = 0.2f;

    // This also flips the caller's sprite and moves it to the point.
    const Ref<Sprite> shade = generateMaskSprite(*hole, point);
    if (delaySeconds > 0) {
        // The target opacity is read here, before the next line sets it to 0; in the other order
        // the shade would fade to nothing.
        shade->run(sequence(delay(delaySeconds), fadeTo(kFadeSeconds, shade->opacity())));
        shade->setOpacity(0);
    }
    // A blank sprite of the hole's size gives the hole an area of its own to tap.
    const auto spot = Sprite::create(hole->boundingBox().size);

    auto layer = make<Layer>();
    const auto shadeItem = addButton(*layer, menuItemWithSprite(shade, nullptr, nullptr, std::move(onMask)),
                                     shade->center(), 0, kTouchPriority);
    // Added last, so asked first.
    const auto holeItem = addButton(*layer, menuItemWithSprite(spot, nullptr, nullptr, std::move(onHole)),
                                    point, 0, kTouchPriority);
    shadeItem->setOpacity(0);
    shadeItem->run(fadeIn(kFadeSeconds));
    // The list has no names, so its order tells the pieces apart: shade, its item, the hole's
    // item, spot.
    layer->userObject = NodeList{shade.get(), shadeItem.get(), holeItem.get(), spot.get()};
    return layer;
}

}  // namespace lagoon
