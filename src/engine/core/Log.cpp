/*
 * Filters log lines by level and passes them to a sink or to the standard error stream, and
 * collects failed checks and missing assets as a set of texts until takeProblems empties it. One
 * mutex guards the sink and the set.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/core/Ref.h"

namespace engine {
namespace {

struct LogState {
    // Atomic, so that wants can turn a line down without taking the mutex.
    std::atomic<LogLevel> level = LogLevel::Warning;
    // Recursive because the sink is called with the lock held and may itself log or report a
    // problem.
    std::recursive_mutex mutex;
    Log::Sink sink;
    std::set<std::string> problems;
};

LogState& state() {
    static Immortal<LogState> instance;
    return *instance;
}

// Answers whether the problem is new.
bool noteProblem(std::string problem) {
    const std::lock_guard lock(state().mutex);
    return state().problems.insert(std::move(problem)).second;
}

}  // namespace

void Log::setLevel(LogLevel level) { state().level = level; }

bool Log::wants(LogLevel level) { return level >= state().level; }

void Log::setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void Log::write(LogLevel level, std::string_view line) {
    constexpr std::array kLevelNames{"debug", "info", "warning", "error"};
    if (!wants(level)) return;
    const std::lock_guard lock(state().mutex);
    if (state().sink) return state().sink(level, line);
    std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<std::size_t>(level)], line).c_str(), stderr);
}

std::vector<std::string> Log::takeProblems() {
    const std::lock_guard lock(state().mutex);
    // Emptied in the same step, so a problem that recurs later is noted again. The list comes out
    // in alphabetical order, not in order of occurrence.
    const std::set<std::string> problems = std::exchange(state().problems, {});
    return {problems.begin(), problems.end()};
}

bool check(bool condition, std::string_view message, std::source_location place) {
    if (condition) return true;
    logError("Assert failed: %s", message);
    logError("%s function:%s line:%d", place.file_name(), place.function_name(), place.line());
    // The place is part of the text, so equal messages from two places count as two problems. A
    // repeat from one place is logged again but noted once.
    noteProblem(fmt::format("failed check: {} ({}:{})", message, place.file_name(), place.line()));
    return false;
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string problem = fmt::format("missing {} \"{}\"", kind, name);
    // Unlike a failed check, a missing asset is logged only when newly noted, which keeps a
    // request made every frame from flooding the log.
    if (noteProblem(problem)) Log::write(LogLevel::Error, problem);
}

}  // namespace engine
