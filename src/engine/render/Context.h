#pragma once

namespace engine {

/// Tells the drawing contexts of a process apart. Whatever lives in one notes its number, and makes itself
/// anew when the number has changed.
struct Context {
    static int number() { return number_; }
    static void forgetEverything() { ++number_; }

private:
    static inline int number_ = 1;
};

}  // namespace engine
