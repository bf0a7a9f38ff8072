/*
 * Lays out a track, a progress bar and a thumb, and turns finger movement into a value from 0 to
 * 1. The thumb is a child of the progress bar: showValue crops the bar to the value and sets the
 * thumb at its end. Dragging goes through setValue, which updates the picture before it tells the
 * delegate.
 */
#include "foundation/widgets/KvSlider.h"

namespace lagoon {

KvSlider::KvSlider(Ref<Sprite> track, Ref<Sprite> progress, Ref<Sprite> thumb, Ref<Sprite> pressedThumb,
                   Size thumbSize)
    : progress_(std::move(progress)), trackSize_(track->contentSize()) {
    // Both bars share a left edge at minus half the track's width, so the progress grows to the
    // right over the track.
    for (const Ref<Sprite>& bar : {track, progress_}) {
        bar->setAnchor(anchor::kLeft);
        addChild(bar, Vec2{-trackSize_.width / 2, 0});
    }
    thumb_ = progress_->addChild(make<Knob>(std::move(thumb), std::move(pressedThumb), thumbSize));
    showValue();
    enableTouches(kMenuTouchPriority, Swallow::Yes);
}

Ref<KvSlider> KvSlider::create(Ref<Sprite> track, Ref<Sprite> progress, Ref<Sprite> thumb,
                               Ref<Sprite> pressedThumb, Size thumbSize) {
    return make<KvSlider>(std::move(track), std::move(progress), std::move(thumb), std::move(pressedThumb),
                          thumbSize);
}

void KvSlider::setValue(float value) {
    check(value >= 0 && value <= 1, "value 取值范围 [0.0, 1.0]");
    // Also ends the exchange when a delegate sets the same value again from its callback.
    if (value == value_) return;
    value_ = value;
    showValue();
    if (delegate_) delegate_->sliderValueDidChange(*this, value_);
}

void KvSlider::showValue() {
    Rect filled = progress_->textureRect();
    // With a track of 200 and a thumb of 40, the travel is 160 and a value of 0.5 fills 100. The
    // thumb's middle thus runs from 20 to 180 and the thumb stays within the track.
    filled.size.width = travel() * value_ + thumb_->width() / 2;
    progress_->setTextureRect(filled);
    thumb_->setPosition(progress_->at(1, 0.5f));
}

bool KvSlider::onTouchBegan(const Touch& touch) {
    if (!isShown() || !thumb_->containsWorldPoint(touch.location)) return false;
    selected();
    return true;
}

void KvSlider::onTouchMoved(const Touch& touch) {
    // Follows the finger's difference and not its position, so gripping the thumb off centre makes
    // no jump.
    const float value = value_ + (fromWorld(touch.location) - fromWorld(touch.previousLocation)).x / travel();
    if (value >= 0 && value <= 1) setValue(value);
}

void KvSlider::onTouchEnded(const Touch& /*touch*/) {
    unselected();
    if (delegate_) delegate_->sliderTouchDidEnd(*this, value_);
}

}  // namespace lagoon
