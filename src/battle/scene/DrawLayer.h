#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace lagoon {

/// A debugging aid that outlines shapes, such as the fish's collision rectangles.
class DrawLayer : public Layer {
public:
    /// Closed, and in world points.
    std::vector<std::vector<Vec2>> polylines;

protected:
    void draw(Renderer& renderer) override;
};

}  // namespace lagoon
