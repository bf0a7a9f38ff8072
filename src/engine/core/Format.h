#pragma once

#include <string>
#include <string_view>

#include <fmt/printf.h>

namespace engine {

std::string formatTextFrom(std::string_view format, fmt::printf_args arguments);

/// printf into a string, type-safe: "%s" takes a std::string or a string_view, "%d" any integer. A format
/// that does not fit its arguments fails an internal check and comes back as it is.
std::string formatText(std::string_view format, const auto&... arguments) {
    return formatTextFrom(format, fmt::make_printf_args(arguments...));
}

}  // namespace engine
