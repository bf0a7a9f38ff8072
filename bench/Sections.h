#pragma once

#include <cstdint>
#include <string>

namespace bench {

// Each part of the benchmark runs in a process of its own and prints its figures. Each answers whether
// they all meet their targets.

/// 2,000 moving, turning, blended sprites through the scene graph and as one bare draw call.
bool benchSprites();
/// The busiest battle: the main thread's share of a frame, draw calls, a whole frame in software.
bool benchBattle();
/// The save that the game makes every two seconds.
bool benchSave();
/// Opening each of the battle's panels.
bool benchPanels();
/// From the start of the process, which the caller timed on the monotonic clock, to the first frame.
bool benchStart(std::int64_t spawnedAtNanoseconds);
/// An hour of ordinary play, as fast as it goes.
bool benchHour(float minutes);

/// The processor time that the calling thread has used.
double threadProcessorMilliseconds();
/// The monotonic clock, as the parent and its children share it.
std::int64_t monotonicNanoseconds();

}  // namespace bench
