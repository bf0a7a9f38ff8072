/*
 * Draws a sprite through a fragment shader that turns each pixel into its brightness and leaves
 * the texture's alpha as it is.
 */
#include "foundation/widgets/GrayImage.h"

#include "engine/render/Shader.h"

namespace lagoon {
namespace {

// The three weights add up to 1, so white stays white and black stays black.
constexpr const char* kGraySource = R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

}  // namespace

GrayImage::GrayImage(Ref<const SpriteFrame> frame) : Sprite(std::move(frame)) {
    // Made with the first GrayImage and shared by the later ones, so there is one Shader object
    // however many grey pictures exist.
    static Immortal<Ref<Shader>> shader(make<Shader>(kGraySource));
    setShader(*shader);
}

Ref<GrayImage> GrayImage::create(std::string_view picture) {
    Ref<const SpriteFrame> frame = SpriteFrames::get(picture);
    return frame ? make<GrayImage>(std::move(frame)) : nullptr;
}

Ref<GrayImage> GrayImage::create(Ref<Texture> texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto image = make<GrayImage>(SpriteFrame::of(std::move(texture)));
    image->setTextureRect(rect);
    return image;
}

}  // namespace lagoon
