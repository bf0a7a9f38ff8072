#pragma once

#include "engine/scene/Application.h"

namespace lagoon {

/// The game's life cycle: how it sets the engine up at launch, and what it does on leaving the screen and on
/// coming back.
class GameApplication : public engine::Application {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace lagoon
