#pragma once

#include <functional>

namespace engine {

/// Runs `work` on the main thread at the start of a later frame, even while the director is paused. Any
/// thread may call this.
void runOnMainThread(std::function<void()> work);

/// Runs `work` on a worker thread. It may touch nothing of the game, and of the engine only the log, files
/// by their full paths, Zip and Http::perform; it answers through runOnMainThread.
void runOnWorker(std::function<void()> work);

/// The host's and the director's side of the two.
struct Threads {
    /// Runs what was posted to the main thread before this call.
    static void runPostedWork();
    /// Whether any work is under way or waiting, on either side.
    static bool busy();
    /// Drops waiting work and joins the workers; long work is to watch `stopping()`.
    static void stop();
    static bool stopping();
};

}  // namespace engine
