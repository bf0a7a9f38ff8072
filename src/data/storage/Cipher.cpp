#include "data/storage/Cipher.h"

#include <algorithm>
#include <cstring>

#include <cryptopp/base64.h>
#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include "engine/core/Log.h"

namespace lagoon::cipher {
namespace {

using TripleDes = CryptoPP::CBC_Mode<CryptoPP::DES_EDE3>;
constexpr std::size_t kBlockBytes = CryptoPP::DES_EDE3::BLOCKSIZE;

const CryptoPP::byte* bytesOf(std::string_view text) {
    return reinterpret_cast<const CryptoPP::byte*>(text.data());
}

std::string filtered(CryptoPP::BufferedTransformation&& filter, std::string_view input) {
    filter.Put(bytesOf(input), input.size());
    filter.MessageEnd();
    std::string output(filter.MaxRetrievable(), '\0');
    filter.Get(reinterpret_cast<CryptoPP::byte*>(output.data()), output.size());
    return output;
}

constexpr std::size_t kGroupsPerLine = 18;
/// A line of 72 digits and its line feed encode this many bytes.
constexpr std::size_t kBytesPerLine = 3 * kGroupsPerLine;
constexpr std::size_t kLineLength = 4 * kGroupsPerLine + 1;

/// Written out because the library's encoder works bit by bit, and would take a fifth of every save.
std::string base64Lines(std::string_view bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t groups = (bytes.size() + 2) / 3;
    std::string text(4 * groups + (groups + kGroupsPerLine - 1) / kGroupsPerLine, '\n');
    char* out = text.data();
    for (std::size_t group = 0; group < groups; ++group) {
        const CryptoPP::byte* in = bytesOf(bytes) + 3 * group;
        const std::size_t left = bytes.size() - 3 * group;
        const int bits = in[0] << 16 | (left > 1 ? in[1] << 8 : 0) | (left > 2 ? in[2] : 0);
        *out++ = kDigits[bits >> 18];
        *out++ = kDigits[bits >> 12 & 63];
        *out++ = left > 1 ? kDigits[bits >> 6 & 63] : '=';
        *out++ = left > 2 ? kDigits[bits & 63] : '=';
        if ((group + 1) % kGroupsPerLine == 0) ++out;  // over the line feed
    }
    return text;
}

/// Runs `work` with a keyed cipher of one direction.
template <class Direction, class Work>
std::optional<std::string> withCipher(std::string_view key, std::string_view iv, Work work) {
    if (key.size() < kKeyLength || iv.size() < kBlockBytes) {
        engine::logError("The cipher's key or IV is too short");
        return std::nullopt;
    }
    try {
        Direction direction(bytesOf(key), kKeyLength, bytesOf(iv));
        return work(direction);
    } catch (const CryptoPP::Exception& error) {
        engine::logError("%s", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> encryptBlocks(std::string_view key, std::string_view text, std::string_view iv) {
    return withCipher<TripleDes::Encryption>(key, iv, [text](auto& cipher) {
        return filtered(CryptoPP::StreamTransformationFilter(cipher), text);
    });
}

/// How many characters two texts share at their start; compared a page at a time, which is far quicker.
std::size_t sharedStart(std::string_view one, std::string_view other) {
    constexpr std::size_t kPage = 4096;
    const std::size_t length = std::min(one.size(), other.size());
    std::size_t shared = 0;
    while (shared + kPage <= length && std::memcmp(one.data() + shared, other.data() + shared, kPage) == 0)
        shared += kPage;
    while (shared < length && one[shared] == other[shared]) ++shared;
    return shared;
}

}  // namespace

std::optional<std::string> encrypt(std::string_view key, std::string_view text, std::string_view iv) {
    if (key.empty() || text.empty()) return std::nullopt;
    const std::optional<std::string> blocks = encryptBlocks(key, text, iv);
    return blocks ? std::optional(base64Lines(*blocks)) : std::nullopt;
}

std::optional<std::string> RepeatEncryptor::encrypt(std::string_view key, std::string text) {
    if (key.empty() || text.empty()) return std::nullopt;
    // In CBC a block depends only on the text up to it, and serves as the IV of all that follows.
    const std::size_t shared = key == key_ ? sharedStart(text, text_) : 0;
    const std::size_t kept = shared - shared % kBlockBytes;
    const std::string_view iv =
        kept == 0 ? kFixedIv : std::string_view(blocks_).substr(kept - kBlockBytes, kBlockBytes);
    const std::optional<std::string> rest = encryptBlocks(key, std::string_view(text).substr(kept), iv);
    if (!rest) return std::nullopt;

    key_ = key;
    text_ = std::move(text);
    blocks_.replace(kept, std::string::npos, *rest);
    // The lines of Base64 that encode only kept blocks stay as they were.
    const std::size_t keptLines = kept / kBytesPerLine;
    lines_.replace(keptLines * kLineLength, std::string::npos,
                   base64Lines(std::string_view(blocks_).substr(keptLines * kBytesPerLine)));
    return lines_;
}

std::optional<std::string> decrypt(std::string_view key, std::string_view text, std::string_view iv) {
    if (key.empty() || text.empty()) return std::nullopt;
    return withCipher<TripleDes::Decryption>(key, iv, [text](auto& cipher) {
        return filtered(CryptoPP::StreamTransformationFilter(cipher),
                        filtered(CryptoPP::Base64Decoder(), text));
    });
}

}  // namespace lagoon::cipher
