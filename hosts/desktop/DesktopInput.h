#pragma once

#include <optional>

#include <SDL.h>

#include "foundation/Prelude.h"

namespace lagoon::host {

/// Makes a phone's input of a desktop's: the pointer is the finger, the arrow keys tilt the device, and the
/// keyboard types into whatever holds it.
class DesktopInput {
public:
    /// Where the frame is shown, in the window's own coordinates from its top left.
    void setPicture(const Rect& picture) { picture_ = picture; }

    void handle(const SDL_Event& event);
    /// After a turn's events: delivers the merged motion and the tilt, and follows the keyboard's holder.
    void finishTurn(float seconds);
    /// The window no longer hears of the finger.
    void letGo();

private:
    Vec2 toWorld(int x, int y) const;
    void deliverMotion();
    void editText(const SDL_Keysym& key);

    Rect picture_{0, 0, 1, 1};
    std::optional<Vec2> motion_;
    Vec2 tilt_;
};

}  // namespace lagoon::host
