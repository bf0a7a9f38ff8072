#pragma once

#include <string>

#include "engine/core/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

/// A texture to draw nodes into; clear at first, with alpha. The texture comes out upside down, and outlives
/// this object.
class RenderTexture {
public:
    /// In points.
    explicit RenderTexture(Size size);

    /// Draws a node and all below it, placed as if the texture were its parent. Not for use in `draw`.
    void paint(Node& node);

    const Ref<Texture>& texture() const { return texture_; }
    /// What was painted, the right way up.
    Image image() const;
    bool savePng(const std::string& path) const;

private:
    Ref<Texture> texture_;
    Ref<Image> pixels_;  // bottom row first; what the texture is restored from after a lost context
};

}  // namespace engine
