/*
 * Draws its children through a renderer call-back that is clipped either to the shape drawn by
 * visiting the stencil or, without one, to the rectangle from the node's origin to its content
 * size.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode::ClippingNode(Size size) { setContentSize(size); }

ClippingNode::ClippingNode(Ref<Node> stencil, bool inverted)
    : stencil_(std::move(stencil)), inverted_(inverted) {}

void ClippingNode::drawTree(Renderer& renderer) {
    const auto drawContent = [this, &renderer] { Node::drawTree(renderer); };
    if (stencil_) {
        renderer.clipToShape([this, &renderer] { stencil_->visit(renderer); }, inverted_, drawContent);
    } else {
        renderer.clipToRect({{}, contentSize()}, drawContent);
    }
}

}  // namespace engine
