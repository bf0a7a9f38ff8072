#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A snapshot of a label with a round outline of any thickness, anchored at (0, 0).
class StrokeLabel : public Node {
public:
    StrokeLabel(Ref<Label> label, Color outlineColor, Color textColor, float strokeSize);
    static Ref<StrokeLabel> create(Ref<Label> label, Color outlineColor, Color textColor, float strokeSize);

    float getStrokeSize() const { return strokeSize_; }
    /// Takes the snapshot anew.
    void setStrokeSize(float points);

private:
    Ref<Label> label_;
    Color outlineColor_;
    Color textColor_;
    float strokeSize_ = 0;
};

}  // namespace lagoon
