#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Image.h"

namespace engine {

/// PNG and JPEG.
struct ImageFile {
    /// None when the bytes are no picture.
    static std::optional<Image> decode(std::string_view bytes);
    static bool savePng(const Image& image, const std::string& path);
};

}  // namespace engine
