#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the design size that is placed by its lower-left corner, but turns and scales about its anchor,
/// the centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, int opacity);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(Renderer& renderer) override;
};

}  // namespace engine
