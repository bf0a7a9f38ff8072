#pragma once

#include "common/StandInActivity.h"
#include "desktop/DesktopInput.h"
#include "engine/render/Window.h"

namespace lagoon::host {

/// The game in a window. The game sees one frame size for the whole process; the window shows that frame
/// as large as it can, with bars. Minimised is the background.
class DesktopHost {
public:
    static constexpr Size kFrameSize{1136, 640};

    explicit DesktopHost(Window& window);

    /// Launches the game and plays it until it is closed, then saves.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    bool handleHostKey(const SDL_KeyboardEvent& event);
    void pressBack();
    void setInBackground(bool inBackground);
    void fitPicture();
    void showIcon();

    Window& window_;
    StandInActivity activity_;
    DesktopInput input_;
    bool inBackground_ = false;
};

}  // namespace lagoon::host
