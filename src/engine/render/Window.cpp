#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/render/Context.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The graphics driver is unloaded at exit, before the leak checker looks, and what it still holds then
// looks leaked, with nobody to blame. Kept mapped, its memory stays reachable from its own globals.
void keepGraphicsDriverMapped() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void keepGraphicsDriverMapped() {}
#endif

}  // namespace

Window::Window(const Options& options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel :
             {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(options.size.width),
                                   static_cast<int>(options.size.height), flags);
    }
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL ES 2 window: ") + SDL_GetError();
        return;
    }
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    keepGraphicsDriverMapped();
}

Window::~Window() {
    Context::forgetEverything();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // The video subsystem stays up: taking it down unloads the graphics driver under its own threads.
}

void Window::present() { SDL_GL_SwapWindow(window_); }

bool Window::hasCurrentContext() { return glGetString(GL_VERSION) != nullptr; }

}  // namespace engine
