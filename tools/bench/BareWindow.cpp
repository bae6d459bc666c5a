// The least that any GL program does: a window, and one triangle in it. The game's start-up and
// memory are held against this.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>

#include "tools/bench/Figures.h"

namespace {

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void drawTriangle() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, "attribute vec4 p; void main() { gl_Position = p; }");
    attachShader(program, GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1.0); }");
    glLinkProgram(program);
    glUseProgram(program);

    // Already in clip space, where both axes run from -1 to 1, so the shader passes them on
    // unchanged.
    constexpr std::array<float, 6> kCorners{-1, -1, 1, -1, 0, 1};
    // With no buffer bound, GL reads this array at the draw call, so it must live until then. The
    // missing z and w are filled in as 0 and 1.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    // These must be set before the window and its context are created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    // Creating the context also makes it current, which the GL calls in `drawTriangle` need.
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    drawTriangle();
    SDL_GL_SwapWindow(window);
    // Waits until GL has carried out the commands, so that the time below includes them.
    glFinish();
    // A braced list is evaluated in order, so the time is read before the memory. VmHWM is Linux's
    // name for the peak resident memory.
    bench::print({{"up", bench::nowMs()}, {"peak", bench::memoryMib("VmHWM:")}});
}
