#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Image.h"

namespace engine {

/// The 128-bit key of the texture archives, in four parts.
using ArchiveKey = std::array<std::uint32_t, 4>;

/// The container of the "x.pvr.ccz" files: a 16-byte header in the clear ("LVTX", then width, height and the
/// CRC-32 of the pixels, little-endian), followed by the deflated pixels under AES-128 in counter mode.
/// The header is also the initial counter, so the same picture always gives the same bytes.
struct TextureArchive {
    static constexpr std::size_t kHeaderBytes = 16;

    static std::string pack(const Image& image, const ArchiveKey& key);

    /// The picture, or none when the archive is damaged or the key is wrong.
    static std::optional<Image> unpack(std::string_view archive, const ArchiveKey& key);

    /// An image with the archive's size and no pixels, from the header alone.
    static std::optional<Image> peek(std::string_view archive);

    /// Reads a key written as 32 hexadecimal digits.
    static std::optional<ArchiveKey> parseKey(std::string_view hex);
};

}  // namespace engine
