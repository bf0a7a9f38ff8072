/*
 * Turns mouse and keyboard into what a phone would supply: one finger, typed text and a tilt.
 * Events are handled singly, but a mouse movement is only remembered; finishTurn, called once
 * after them, delivers it and works out the tilt from the arrow keys held at that moment.
 * Positions are measured against picture_, which the host has to keep in step with the window.
 */
#include "desktop/DesktopInput.h"

#include <algorithm>
#include <memory>

#include "engine/input/Accelerometer.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"

namespace lagoon::host {
namespace {

constexpr int kFinger = 0;
constexpr float kFullTilt = 0.6f;
constexpr float kTiltPerSecond = 4;

float tilted(float tilt, SDL_Scancode lessKey, SDL_Scancode moreKey, float seconds) {
    const Uint8* pressed = SDL_GetKeyboardState(nullptr);
    // 1 or -1 for one key; 0 when neither or both are held.
    const auto direction = static_cast<float>(pressed[moreKey] - pressed[lessKey]);
    // The product is negative when the key pulls against the tilt. Letting go or turning round
    // therefore drops to level at once, and a new tilt builds up from the next turn.
    if (direction == 0 || direction * tilt < 0) return 0;
    // A turn of 0.016 s adds 0.064, so full tilt takes about 0.15 s.
    return std::clamp(tilt + direction * kTiltPerSecond * seconds, -kFullTilt, kFullTilt);
}

}  // namespace

Vec2 DesktopInput::toWorld(int x, int y) const {
    const Director& director = Director::shared();
    // Becomes a fraction of the picture, clamped so that a drag beyond its edge stays on the edge.
    const Vec2 inside = Vec2{x, y} - picture_.origin;
    return director.frameToWorld(
        director.frameSize().at(std::clamp(inside.x / picture_.size.width, 0.0f, 1.0f),
                                std::clamp(inside.y / picture_.size.height, 0.0f, 1.0f)));
}

void DesktopInput::handle(const SDL_Event& event) {
    const SDL_MouseButtonEvent& click = event.button;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A press on the bars starts nothing. The release has no such test, as a drag may end
            // there.
            if (click.button != SDL_BUTTON_LEFT || !picture_.contains({click.x, click.y})) break;
            // A movement from before the press would otherwise be delivered as a move of the new
            // touch.
            motion_.reset();
            TouchDispatcher::shared().began(kFinger, toWorld(click.x, click.y));
            break;
        // The latest position replaces the earlier ones, so a burst of events becomes one move.
        case SDL_MOUSEMOTION: motion_ = toWorld(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONUP:
            if (click.button != SDL_BUTTON_LEFT) break;
            // Keeps the order began, moved, ended; otherwise the last stretch of a drag would
            // follow its end.
            deliverMotion();
            TouchDispatcher::shared().ended(kFinger, toWorld(click.x, click.y));
            break;
        case SDL_TEXTINPUT: TextInput::type(event.text.text); break;
        case SDL_KEYDOWN: editText(event.key.keysym); break;
        default: break;
    }
}

void DesktopInput::editText(const SDL_Keysym& key) {
    TextReceiver* receiver = TextInput::receiver();
    if (!receiver) return;
    if (key.sym == SDLK_BACKSPACE) {
        receiver->deleteBackward();
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        receiver->returnPressed();
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over memory that the caller must release with SDL_free, hence the deleter.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) receiver->insertText(clipboard.get());
    }
}

void DesktopInput::deliverMotion() {
    // Emptied as it is delivered, so finishTurn does not repeat a move already sent before a
    // release.
    if (motion_) TouchDispatcher::shared().moved(kFinger, *std::exchange(motion_, std::nullopt));
}

void DesktopInput::finishTurn(float seconds) {
    deliverMotion();
    tilt_ = {tilted(tilt_.x, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, seconds),
             tilted(tilt_.y, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP, seconds)};
    Accelerometer::setReading(tilt_);

    const bool wantsText = TextInput::receiver() != nullptr;
    // SDL sends typed text only while text input is on, so it follows the receiver and is switched
    // only when the two differ.
    if (wantsText && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wantsText && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void DesktopInput::letGo() { TouchDispatcher::shared().cancelAll(); }

}  // namespace lagoon::host
