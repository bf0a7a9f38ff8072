#include "engine/io/TextureArchive.h"

#include <charconv>

#include <cryptopp/aes.h>
#include <cryptopp/modes.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view kMagic = "LVTX";
constexpr std::size_t kWidthAt = 4;
constexpr std::size_t kHeightAt = 8;
constexpr std::size_t kChecksumAt = 12;
constexpr std::uint32_t kLargestSide = 8192;
constexpr int kDeflateLevel = 4;

void appendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(word >> shift));
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 4; i-- > 0;) word = word << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return word;
}

std::uint32_t checksumOf(const Image& image) {
    return static_cast<std::uint32_t>(crc32_z(0, image.pixels.data(), image.pixels.size()));
}

const Bytef* bytesOf(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }
Bytef* bytesOf(std::string& text) { return reinterpret_cast<Bytef*>(text.data()); }

// Counter mode is its own inverse.
void applyCipher(std::string& body, std::string_view header, const ArchiveKey& key) {
    std::string keyBytes;
    for (const std::uint32_t part : key) appendWord(keyBytes, part);
    CryptoPP::CTR_Mode<CryptoPP::AES>::Encryption cipher(bytesOf(keyBytes), keyBytes.size(), bytesOf(header));
    cipher.ProcessString(bytesOf(body), body.size());
}

}  // namespace

std::string TextureArchive::pack(const Image& image, const ArchiveKey& key) {
    std::string header(kMagic);
    appendWord(header, static_cast<std::uint32_t>(image.width));
    appendWord(header, static_cast<std::uint32_t>(image.height));
    appendWord(header, checksumOf(image));

    uLongf length = compressBound(image.pixels.size());
    std::string body(length, '\0');
    compress2(bytesOf(body), &length, image.pixels.data(), image.pixels.size(), kDeflateLevel);
    body.resize(length);
    applyCipher(body, header, key);
    return header + body;
}

std::optional<Image> TextureArchive::peek(std::string_view archive) {
    if (archive.size() < kHeaderBytes || !archive.starts_with(kMagic)) return std::nullopt;
    const std::uint32_t width = wordAt(archive, kWidthAt);
    const std::uint32_t height = wordAt(archive, kHeightAt);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), {}};
}

std::optional<Image> TextureArchive::unpack(std::string_view archive, const ArchiveKey& key) {
    std::optional<Image> image = peek(archive);
    if (!image) return std::nullopt;

    std::string body(archive.substr(kHeaderBytes));
    applyCipher(body, archive, key);
    image->pixels.resize(static_cast<std::size_t>(image->width) * image->height * Image::kBytesPerPixel);
    uLongf length = image->pixels.size();
    const bool whole = uncompress(image->pixels.data(), &length, bytesOf(body), body.size()) == Z_OK &&
                       length == image->pixels.size() && checksumOf(*image) == wordAt(archive, kChecksumAt);
    if (!whole) return std::nullopt;
    return image;
}

std::optional<ArchiveKey> TextureArchive::parseKey(std::string_view hex) {
    constexpr std::size_t kDigitsPerPart = 8;
    ArchiveKey key{};
    if (hex.size() != key.size() * kDigitsPerPart) return std::nullopt;
    for (std::size_t part = 0; part < key.size(); ++part) {
        const char* first = hex.data() + part * kDigitsPerPart;
        const char* last = first + kDigitsPerPart;
        if (std::from_chars(first, last, key[part], 16).ptr != last) return std::nullopt;
    }
    return key;
}

}  // namespace engine
