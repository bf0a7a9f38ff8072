#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The part of a slider or switch that the finger grips: a touch area with one of two pictures in its middle.
class Knob : public Node {
public:
    Knob(Ref<Node> normal, Ref<Node> pressed, Size size);

    void setPressed(bool pressed);

private:
    Ref<Node> normal_;
    Ref<Node> pressed_;
};

}  // namespace lagoon
