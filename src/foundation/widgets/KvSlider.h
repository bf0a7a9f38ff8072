#pragma once

#include "foundation/Prelude.h"
#include "foundation/widgets/Knob.h"
#include "foundation/widgets/KvSliderDelegate.h"

namespace lagoon {

/// A horizontal slider from 0 to 1, whose track is centred on its position. It starts in the middle.
class KvSlider : public Layer {
public:
    /// `thumbSize` is the area that the finger can grip.
    KvSlider(Ref<Sprite> track, Ref<Sprite> progress, Ref<Sprite> thumb, Ref<Sprite> pressedThumb,
             Size thumbSize);
    static Ref<KvSlider> create(Ref<Sprite> track, Ref<Sprite> progress, Ref<Sprite> thumb,
                                Ref<Sprite> pressedThumb, Size thumbSize);

    void setDelegate(KvSliderDelegate* delegate) { delegate_ = delegate; }
    float getValue() const { return value_; }
    void setValue(float value);

    void selected() { thumb_->setPressed(true); }
    void unselected() { thumb_->setPressed(false); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { unselected(); }

private:
    float travel() const { return trackSize_.width - thumb_->width(); }
    void showValue();

    Ref<Sprite> progress_;
    Ref<Knob> thumb_;
    Size trackSize_;
    float value_ = 0.5f;
    KvSliderDelegate* delegate_ = nullptr;
};

}  // namespace lagoon
