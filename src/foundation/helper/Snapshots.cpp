// GameHelper: pictures made by drawing nodes into a texture.

#include "engine/io/Files.h"
#include "engine/render/RenderTexture.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/GrayImage.h"

namespace lagoon {
namespace {

/// Paints a node moved by `shift`, and leaves it where it was.
void paintShifted(RenderTexture& canvas, Node& node, Vec2 shift) {
    const Vec2 position = node.position();
    node.setPosition(position + shift);
    canvas.paint(node);
    node.setPosition(position);
}

/// A canvas of the node's own extent, with the node on it.
RenderTexture snapshotOf(Node& node) {
    const Rect bounds = node.boundingBox();
    RenderTexture canvas(bounds.size);
    paintShifted(canvas, node, -bounds.origin);
    return canvas;
}

}  // namespace

Ref<Sprite> GameHelper::createWithSprite(Sprite& sprite) {
    auto gray = make<GrayImage>(SpriteFrame::of(snapshotOf(sprite).texture()));
    gray->setFlipY(true);
    return gray;
}

std::string GameHelper::captureScreen() {
    const Ref<Scene> scene = Director::shared().runningScene();
    if (!scene) return "";
    RenderTexture canvas(visibleSize());
    paintShifted(canvas, *scene, -visibleOrigin());
    const std::string name = formatText("screenshot%ld.png", Clock::now());
    return canvas.savePng(Files::writableDirectory() + name) ? name : "";
}

Ref<Sprite> GameHelper::generateMaskSprite(Sprite& hole, Vec2 point) {
    const auto cover = Sprite::create();
    cover->setTextureRect({{}, visibleSize()});
    cover->setColor(color::kBlack);
    return generateMaskSprite(hole, *cover, point);
}

Ref<Sprite> GameHelper::generateMaskSprite(Sprite& hole, Sprite& cover, Vec2 point) {
    constexpr int kShadeOpacity = 180;

    const Rect bounds = cover.boundingBox();
    RenderTexture canvas(bounds.size);
    hole.setFlipY(true);
    hole.setPosition(point);
    canvas.paint(hole);
    // The cover replaces what is there, and shows only as far as that was clear.
    cover.setBlend({Blend::Factor::OneMinusDestinationAlpha, Blend::Factor::Zero});
    paintShifted(canvas, cover, -bounds.origin);

    auto shade = Sprite::create(canvas.texture());
    shade->setFlipY(true);
    shade->setOpacity(kShadeOpacity);
    return shade;
}

}  // namespace lagoon
