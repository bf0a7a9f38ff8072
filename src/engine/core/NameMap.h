#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A hash map by name that is searched with a string_view, without making a string.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace engine
