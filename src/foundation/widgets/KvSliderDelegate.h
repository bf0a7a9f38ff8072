#pragma once

namespace lagoon {

class KvSlider;

/// Hears of a slider's value.
class KvSliderDelegate {
public:
    virtual ~KvSliderDelegate() = default;

    /// After every change, by the finger or by `setValue`.
    virtual void sliderValueDidChange(KvSlider& slider, float value) = 0;
    virtual void sliderTouchDidEnd(KvSlider& slider, float value) = 0;
};

}  // namespace lagoon
