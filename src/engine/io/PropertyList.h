#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// XML property lists whose root is a dictionary.
struct PropertyList {
    /// None, and a log line, when the file is missing or damaged.
    static Dictionary load(std::string_view file);
    static Dictionary parse(std::string_view xml);
};

}  // namespace engine
