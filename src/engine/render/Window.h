#pragma once

#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 2 context, which is current for as long as the window lives.
class Window {
public:
    struct Options {
        std::string title;
        Size size;
        /// Needs no display, and is never seen.
        bool offscreen = false;
        bool fullscreen = false;
    };

    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Why there is no window; empty when there is one.
    const std::string& error() const { return error_; }
    SDL_Window* handle() const { return window_; }
    /// Shows what was drawn.
    void present();

    /// Whether this thread has a context already, as it has inside an application that brings its own.
    static bool hasCurrentContext();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

}  // namespace engine
