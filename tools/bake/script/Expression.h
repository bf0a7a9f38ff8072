#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Named values. All are kept as text, and read as numbers where arithmetic needs them.
using Variables = std::map<std::string, std::string, std::less<>>;

/// What an expression can see.
struct Scope {
    Variables variables;
    /// The top and bottom colours of a named gradient. Unset where there are no drawings.
    std::function<std::pair<std::string, std::string>(const std::string&)> toneColors;
};

/// `text` with each "${expression}" replaced by its value. Throws on a faulty expression.
std::string substitute(std::string_view text, const Scope& scope);

/// Whether an expression comes to anything but 0 or the empty text.
bool holds(std::string_view expression, const Scope& scope);

}  // namespace bake
