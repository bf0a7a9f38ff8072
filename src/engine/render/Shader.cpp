/*
 * Builds an OpenGL program on first use and again whenever the drawing context has changed. `use`
 * compares the context number kept from the last build with the current one; `build` compiles both
 * stages through `attach`, links them and keeps the new number. The destructor makes the same
 * comparison before it deletes the program.
 */
#include "engine/render/Shader.h"

#include <array>

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/Context.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* kFragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    varying vec4 v_color;
    varying vec2 v_texCoord;
    uniform sampler2D u_texture;
)";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        check(false, formatText("a shader does not compile: %s", message.data()));
    }
    glAttachShader(program, shader);
    // Deleting an attached shader only marks it: it goes away together with the program, so its
    // name need not be kept.
    glDeleteShader(shader);
}

}  // namespace

Shader::~Shader() {
    // A program name means nothing outside the context that made it, and in a newer one it may
    // belong to another program.
    if (context_ == Context::number()) glDeleteProgram(program_);
}

void Shader::build() {
    program_ = glCreateProgram();
    attach(program_, GL_VERTEX_SHADER, kVertexSource);
    attach(program_, GL_FRAGMENT_SHADER, (kFragmentPreamble + fragmentSource_).c_str());
    // Attribute places take effect at linking, so they are bound before it. Every shader then has
    // the same three places.
    glBindAttribLocation(program_, kPositionAttribute, "a_position");
    glBindAttribLocation(program_, kColorAttribute, "a_color");
    glBindAttribLocation(program_, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program_);
    projectionLocation_ = glGetUniformLocation(program_, "u_projection");
    if (const GLenum error = glGetError()) {
        logError("OpenGL error 0x%04X in %s %s %d", error, __FILE__, __func__, __LINE__);
    }
    context_ = Context::number();
}

int Shader::use() {
    if (context_ != Context::number()) build();
    glUseProgram(program_);
    return projectionLocation_;
}

}  // namespace engine
