#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace bake {

/// A line of a source file.
struct Place {
    std::string file;
    int line = 1;

    std::string text() const { return fmt::format("{}:{}", file, line); }
};

/// Gives up on the picture, line or table in hand. Whoever called Problems::attempt adds where it was.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Everything that was wrong in one run. A bake never stops at the first. Safe to use from any thread.
class Problems {
public:
    /// The same words about the same place count once, however many frames of a sequence say them.
    void report(const Place& place, const std::string& message) {
        const std::lock_guard lock(mutex_);
        messages_.insert(fmt::format("{}: error: {}", place.text(), message));
    }

    /// Runs `work`, reports what it throws as a problem at `place`, and tells whether it went well.
    template <typename Work>
    bool attempt(const Place& place, Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            report(place, error.what());
            return false;
        }
    }

    std::vector<std::string> messages() const {
        const std::lock_guard lock(mutex_);
        return {messages_.begin(), messages_.end()};
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace bake
