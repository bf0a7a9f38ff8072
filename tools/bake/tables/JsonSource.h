#pragma once

#include <json/value.h>

#include "bake/core/Problems.h"

namespace bake {

/// A JSON file, comments allowed, that remembers where each of its values was written.
class JsonSource {
public:
    /// Throws when `text` is not one sound JSON object or array.
    JsonSource(std::string file, std::string text);

    const Json::Value& root() const { return root_; }
    Place placeOf(const Json::Value& value) const;

    /// The names of an object's members in the order of the file, not of the alphabet.
    static std::vector<std::string> namesIn(const Json::Value& object);

private:
    std::string file_;
    std::string text_;
    Json::Value root_;
};

}  // namespace bake
