#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/RecordingActivity.h"

namespace lagoon {

/// A test of the real game, in a fresh data folder, with a fixed seed and clock. It fails when an internal
/// check failed or an asset was missing; one that means to provoke that takes `Log::takeProblems()` itself.
///
/// The game's singletons last as long as the process, so each test needs a process of its own: CTest runs
/// them so.
class GameTest : public testing::Test {
protected:
    /// To be changed before `driver()` is first called.
    DriverOptions options;

    /// Made on first use, not yet launched: the engine, the folders and the clock work, and so does any
    /// class that needs no scene.
    Driver& driver();
    /// Launches the game and leaves it on an empty scene, with its first sheets loaded and no player's data.
    Scene& emptyStage();
    /// A new player's battle, ready to be played.
    Driver& battle();
    /// From now on calls to the device are recorded.
    RecordingActivity& activity();

    void TearDown() override;

private:
    std::optional<Driver> driver_;
    std::optional<RecordingActivity> activity_;
};

}  // namespace lagoon
