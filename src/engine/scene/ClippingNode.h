#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside its own rectangle or, given a stencil, only where that is opaque.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Size size);
    /// The stencil is placed as a child would be, but is not one, and is not seen.
    explicit ClippingNode(Ref<Node> stencil, bool inverted = false);

protected:
    void drawTree(Renderer& renderer) override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
};

}  // namespace engine
