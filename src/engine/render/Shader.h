#pragma once

#include <string>

namespace engine {

/// A way to colour pixels: a GLSL ES fragment shader behind the engine's vertex shader. The source gets a
/// default precision and these declarations put before it:
///
///     varying vec4 v_color;  varying vec2 v_texCoord;  uniform sampler2D u_texture;
///
/// It is compiled when first used, and again after the drawing context was lost. Share one among its sprites,
/// so that they are drawn together.
class Shader {
public:
    static constexpr unsigned kPositionAttribute = 0, kColorAttribute = 1, kTexCoordAttribute = 2;

    explicit Shader(std::string fragmentSource) : fragmentSource_(std::move(fragmentSource)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// The renderer's side: makes this the current program and answers the place of its projection matrix.
    int use();

private:
    void build();

    std::string fragmentSource_;
    unsigned program_ = 0;
    int projectionLocation_ = -1;
    int context_ = 0;
};

}  // namespace engine
