#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace Json {
class Value;
}

namespace lagoon {

/// Between JSON and the dictionaries of text in which the game keeps replies, saves and model tables.
///
/// Reading turns integers and an object's booleans into text. It drops reals, nulls, integers beyond 32
/// bits, and booleans in arrays. Writing turns an empty container into null, which reading drops in turn.
/// Saves and model tables rely on all of this.
class JsonParser {
public:
    /// None unless the text is a JSON object, or null (which gives an empty dictionary).
    static Dictionary infoFromString(std::string_view text);
    /// None for an object or for what is not JSON; empty for a plain value.
    static Array arrayFromString(std::string_view text);
    static Dictionary infoFromJson(const Json::Value& object);
    static Array arrayFromJson(const Json::Value& array);

    /// One line with sorted keys, and a line feed. None for a container that is empty or none.
    static std::optional<std::string> stringFromInfo(const Dictionary& dictionary);
    static std::optional<std::string> stringFromArray(const Array& array);
    static Json::Value jsonFromInfo(const Dictionary& dictionary);
    static Json::Value jsonFromArray(const Array& array);
};

}  // namespace lagoon
