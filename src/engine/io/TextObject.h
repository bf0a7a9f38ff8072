#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A JSON object whose members are all texts: the form of the small files in the writable directory.
using TextObject = std::map<std::string, std::string, std::less<>>;

/// None for anything else, a truncated file included.
std::optional<TextObject> parseTextObject(std::string_view json);
/// Any bytes come back as they were, UTF-8 or not.
std::string writeTextObject(const TextObject& object);

}  // namespace engine
