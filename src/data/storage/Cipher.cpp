#include "data/storage/Cipher.h"

#include <cryptopp/base64.h>
#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include "engine/core/Log.h"

namespace lagoon::cipher {
namespace {

using TripleDes = CryptoPP::CBC_Mode<CryptoPP::DES_EDE3>;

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

/// Runs `work` with a keyed cipher of one direction.
template <class Direction, class Work>
std::optional<std::string> withCipher(std::string_view key, std::string_view iv, Work work) {
    if (key.size() < kKeyLength || iv.size() < CryptoPP::DES_EDE3::BLOCKSIZE) {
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

}  // namespace

std::optional<std::string> encrypt(std::string_view key, std::string_view text, std::string_view iv) {
    if (key.empty() || text.empty()) return std::nullopt;
    return withCipher<TripleDes::Encryption>(key, iv, [text](auto& cipher) {
        return filtered(CryptoPP::Base64Encoder(),
                        filtered(CryptoPP::StreamTransformationFilter(cipher), text));
    });
}

std::optional<std::string> decrypt(std::string_view key, std::string_view text, std::string_view iv) {
    if (key.empty() || text.empty()) return std::nullopt;
    return withCipher<TripleDes::Decryption>(key, iv, [text](auto& cipher) {
        return filtered(CryptoPP::StreamTransformationFilter(cipher),
                        filtered(CryptoPP::Base64Decoder(), text));
    });
}

}  // namespace lagoon::cipher
