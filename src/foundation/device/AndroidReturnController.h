#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

/// The back key. Screens register their way of closing when they open and sign off when they close, but on
/// this platform the key belongs to the activity, which asks whether to leave the game: nothing is recorded.
class AndroidReturnController {
public:
    static constexpr std::string_view kTarget = "key_target";
    static constexpr std::string_view kObject = "key_object";

    static AndroidReturnController& sharedController() {
        static AndroidReturnController controller;
        return controller;
    }

    /// `screen` has opened; the back key would call `close` with `button`, which may be none.
    void push(Node* /*screen*/, MenuItem* /*button*/, const MenuItem::Handler& /*close*/) {}
    /// The top screen has closed.
    void close() {}
    void pop(bool /*animated*/) {}
    void pressedReturnKey() {}
    bool shouldExitApp() const { return true; }
};

}  // namespace lagoon
