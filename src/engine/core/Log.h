#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log: the standard error stream, unless a sink takes its place. Any thread may write to it.
struct Log {
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Lines below this level are dropped; Warning at first.
    static void setLevel(LogLevel level);
    static bool wants(LogLevel level);
    static void setSink(Sink sink);
    static void write(LogLevel level, std::string_view line);

    /// Failed checks and missing assets so far, each named once. The game goes on regardless; tests and
    /// scripts fail on them.
    static std::vector<std::string> takeProblems();
};

/// These take a printf format, like `formatText`.
void logAt(LogLevel level, std::string_view format, const auto&... arguments) {
    if (Log::wants(level)) Log::write(level, formatText(format, arguments...));
}
void logDebug(std::string_view format, const auto&... arguments) {
    logAt(LogLevel::Debug, format, arguments...);
}
void logInfo(std::string_view format, const auto&... arguments) {
    logAt(LogLevel::Info, format, arguments...);
}
void logWarning(std::string_view format, const auto&... arguments) {
    logAt(LogLevel::Warning, format, arguments...);
}
void logError(std::string_view format, const auto&... arguments) {
    logAt(LogLevel::Error, format, arguments...);
}

/// An internal check. When it fails it logs "Assert failed: ..." with its place, and the caller goes on with
/// a neutral value: `if (!check(grid <= 9, "no such grid point")) return {};`
bool check(bool condition, std::string_view message,
           std::source_location place = std::source_location::current());

/// Notes that an asset (`kind`: "picture", "sound", "string", ...) was asked for and is not there.
void reportMissing(std::string_view kind, std::string_view name);

}  // namespace engine
