#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the save file, the model files and the stored user key: triple DES in CBC mode with
/// PKCS#7 padding, written as Base64 in lines of 72 characters. `openssl enc -des-ede3-cbc -a` reads it.
namespace lagoon::cipher {

/// Only the start of a key text is the key.
inline constexpr std::size_t kKeyLength = 24;
inline constexpr std::string_view kFixedIv = "90817263";

// Both answer none for an empty key or text, and for whatever the cipher rejects; that they also log.
std::optional<std::string> encrypt(std::string_view key, std::string_view text,
                                   std::string_view iv = kFixedIv);
std::optional<std::string> decrypt(std::string_view key, std::string_view text,
                                   std::string_view iv = kFixedIv);

/// Answers exactly what encrypt() would, but spares the work on the start that a text shares with the one
/// before it. The save's longest part, the queue of coin changes, lies near its start and seldom changes.
class RepeatEncryptor {
public:
    std::optional<std::string> encrypt(std::string_view key, std::string text);

private:
    std::string key_;
    std::string text_;
    std::string blocks_;
    /// blocks_ in Base64.
    std::string lines_;
};

}  // namespace lagoon::cipher
