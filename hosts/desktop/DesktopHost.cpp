/*
 * Runs the game in an SDL window, from launch to shutdown. Each turn handles the waiting events,
 * finishes the input, gives the store its turn and advances the director by the time that has
 * really passed. Keys that belong to the host are taken out before the input sees them. Window
 * events move the game to the background and back, and the end of the loop goes through the same
 * switch before the director shuts down.
 */
#include "desktop/DesktopHost.h"

#include <chrono>

#include <SDL_image.h>

#include "engine/audio/Audio.h"
#include "engine/input/TextInput.h"
#include "engine/io/Files.h"
#include "engine/scene/Application.h"
#include "shell/NativeEntries.h"

namespace lagoon::host {
namespace {

// A signal does not wake the wait for events, so the wait must end by itself now and then.
constexpr int kBackgroundWaitMilliseconds = 250;

void openInBrowser(const std::string& url) {
    // A failure is only logged, and the game goes on.
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("Cannot open the browser: %s", SDL_GetError());
}

// The largest rectangle of the frame's shape in the middle of an area, on whole pixels.
Rect fitted(int width, int height) {
    const Size frame = DesktopHost::kFrameSize;
    // At least one pixel each way, so that the scale, and the picture size that the input later
    // divides by, cannot be zero.
    const Size area{std::max(width, 1), std::max(height, 1)};
    // The smaller ratio makes both sides fit. For 1920 x 1080 it is min(1.690, 1.6875), which
    // gives 1917 x 1080 with a corner at x = 1.5, floored to 1.
    const Size size = frame * std::min(area.width / frame.width, area.height / frame.height);
    const Vec2 corner = area.center() - size.center();
    return {std::floor(corner.x), std::floor(corner.y), std::ceil(size.width), std::ceil(size.height)};
}

}  // namespace

DesktopHost::DesktopHost(Window& window) : window_(window), activity_(openInBrowser) {}

void DesktopHost::run() {
    using std::chrono::steady_clock;
    SDL_SetWindowMinimumSize(window_.handle(), static_cast<int>(kFrameSize.width / 4),
                             static_cast<int>(kFrameSize.height / 4));
    Audio::openDevice();
    StandInActivity::launchGame(kFrameSize);
    // Done once by hand, as a size event comes only when the size changes.
    fitPicture();
    showIcon();

    Director& director = Director::shared();
    for (auto last = steady_clock::now(); !director.hasEnded();) {
        // Rests until something happens instead of spinning. The null pointer leaves the event in
        // the queue for the loop below.
        if (inBackground_) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

        const auto now = steady_clock::now();
        // The exchange yields the previous turn's time and stores this one, so no time is lost
        // between turns; a wait in the background counts too.
        const double seconds = std::chrono::duration<double>(now - std::exchange(last, now)).count();
        input_.finishTurn(static_cast<float>(seconds));
        // A request waits while the window is minimised or hidden, and is taken up again
        // afterwards.
        if (!inBackground_) activity_.store().update();
        if (director.advance(seconds)) {
            window_.present();
        } else {
            // No frame to present yet; the short sleep keeps the loop from using up a processor.
            SDL_Delay(1);
        }
    }
    // Does nothing if the game is in the background already, so it is not told twice.
    setInBackground(true);
    director.shutDown();
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Director::shared().end();
    if (event.type == SDL_WINDOWEVENT) return handleWindow(event.window);
    if (event.type == SDL_KEYDOWN && handleHostKey(event.key)) return;
    input_.handle(event);
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return fitPicture();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        // The release of the button may now go to another window, so a held touch is cancelled
        // here. The game itself keeps running.
        case SDL_WINDOWEVENT_FOCUS_LOST: return input_.letGo();
        default: return;
    }
}

bool DesktopHost::handleHostKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    const bool togglesFullscreen = key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
    if (!togglesFullscreen && key.sym != SDLK_ESCAPE) return false;
    // A held F11 would flip the window back and forth. The repeat still counts as handled and does
    // not reach the input.
    if (event.repeat) return true;
    if (togglesFullscreen) {
        // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test also recognises the mode
        // set below.
        const bool isFullscreen = SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_.handle(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        pressBack();
    }
    return true;
}

// As on a phone, the store's own screen and the keyboard get the key before the game does.
void DesktopHost::pressBack() {
    if (activity_.store().cancel()) return;
    if (TextReceiver* receiver = TextInput::receiver()) return receiver->returnPressed();
    if (native::shouldExitApp()) return Director::shared().end();
    native::pressedReturnKey();
}

void DesktopHost::setInBackground(bool inBackground) {
    // Hiding and minimising can both be reported for one change; the second finds the state
    // already set.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        // Touches are cancelled first, while the game is still in front.
        input_.letGo();
        Application::current()->didEnterBackground();
    } else {
        Application::current()->willEnterForeground();
    }
}

// On a dense display the window's coordinates, which the pointer has, are not its pixels.
void DesktopHost::fitPicture() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.handle(), &width, &height);
    Director::shared().setViewport(fitted(width, height));
    // The same fit in other units: where a window of 1136 x 640 has 2272 x 1280 pixels, the
    // viewport is twice the size of the picture that the pointer is measured against.
    SDL_GetWindowSize(window_.handle(), &width, &height);
    input_.setPicture(fitted(width, height));
}

void DesktopHost::showIcon() {
    // An icon that cannot be loaded gives null, which SDL_FreeSurface accepts, and the window
    // keeps the icon it had.
    SDL_Surface* icon = IMG_Load(Files::resolve("icon.png").value_or("").c_str());
    if (icon) SDL_SetWindowIcon(window_.handle(), icon);
    SDL_FreeSurface(icon);
}

}  // namespace lagoon::host
