/*
 * Holds the shader sources and links them into a program for drawing pictures. Both variants share
 * the vertex shader and the head of the fragment shader, and differ only in how often they sample
 * the texture. Attribute places are fixed before linking, so the caller can set up its vertex
 * pointers once for both.
 */
#include "engine/render/GlProgram.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec2 toClip;
attribute vec2 position;
attribute vec2 samplePoint;
attribute vec2 spread;
attribute vec4 tint;
varying vec2 place;
varying vec2 reach;
varying vec4 color;
void main() {
    gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0);
    place = samplePoint;
    reach = spread;
    color = tint;
})";

// GL ES has no default float precision for fragment shaders. High precision is taken where there
// is any, since texture coordinates in large pictures need it.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 place;
varying vec4 color;
)";

constexpr const char* kOneSample = R"(
void main() { gl_FragColor = texture2D(picture, place) * color; })";

// The samples lie at the four corners (+x, +y), (-x, -y), (+x, -y) and (-x, +y) around the place,
// and each counts a quarter.
constexpr const char* kFourSamples = R"(
varying vec2 reach;
void main() {
    vec2 across = vec2(reach.x, -reach.y);
    vec4 sum = texture2D(picture, place + reach) + texture2D(picture, place - reach) +
               texture2D(picture, place + across) + texture2D(picture, place - across);
    gl_FragColor = sum * 0.25 * color;
})";

// Compile errors are not checked here, as they make the link fail. The deleted shader lives on
// until the program lets go of it.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

unsigned buildPictureProgram(bool reduced) {
    const GLuint program = glCreateProgram();
    if (program == 0) return 0;
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER,
                 std::string(kFragmentHead) + (reduced ? kFourSamples : kOneSample));
    // These take effect only at the next link, so they must come before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kSample, "samplePoint");
    glBindAttribLocation(program, kSpread, "spread");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logErrorOnce(std::string("The shaders cannot be built: ") + reason.data());
    glDeleteProgram(program);
    return 0;
}

}  // namespace engine
