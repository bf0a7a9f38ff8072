/*
 * Paints a label many times into a texture and shows the result as a single child sprite, so that
 * drawing it later costs one picture. The constructor and each change of stroke size go through
 * the same repainting.
 */
#include "foundation/widgets/StrokeLabel.h"

#include "engine/render/RenderTexture.h"

namespace lagoon {

StrokeLabel::StrokeLabel(Ref<Label> label, Color outlineColor, Color textColor, float strokeSize)
    : label_(std::move(label)), outlineColor_(outlineColor), textColor_(textColor) {
    label_->setAnchor(anchor::kCenter);
    setStrokeSize(strokeSize);
}

Ref<StrokeLabel> StrokeLabel::create(Ref<Label> label, Color outlineColor, Color textColor,
                                     float strokeSize) {
    return make<StrokeLabel>(std::move(label), outlineColor, textColor, strokeSize);
}

void StrokeLabel::setStrokeSize(float points) {
    constexpr int kStepDegrees = 15;
    strokeSize_ = points;
    // Room for the stroke on both sides: a 50 by 20 label with a stroke of 2 needs 54 by 24.
    setContentSize({label_->width() + 2 * points, label_->height() + 2 * points});

    RenderTexture canvas(contentSize());
    const auto stamp = [&](Color ink, Vec2 offset) {
        label_->setColor(ink);
        label_->setPosition(center() + offset);
        canvas.paint(*label_);
    };
    // Steps of 15 degrees give 24 copies on a circle whose radius is the stroke size.
    for (int degrees = 0; degrees < 360; degrees += kStepDegrees) {
        const float angle = toRadians(static_cast<float>(degrees));
        stamp(outlineColor_, Vec2{std::sin(angle), std::cos(angle)} * points);
    }
    // Last, so that the text covers the outline's copies beneath it.
    stamp(textColor_, {});
    canvas.texture()->setSampling(Sampling::Nearest);

    // The former snapshot must go, or each new size would stack another picture on it.
    removeAllChildren();
    const auto picture = addChild(Sprite::create(canvas.texture()));
    picture->setAnchor(anchor::kBottomLeft);
    picture->setFlipY(true);
}

}  // namespace lagoon
