/*
 * Turns each JSON model table into compact JSON, encrypts it and writes it as Base64. A Compactor
 * walks the tree, returning the text and reporting values that the game would drop. Only when its
 * walk has found none does the text go on to encryption, so a table with a problem leaves no
 * output from this run.
 */
#include <cryptopp/base64.h>
#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <json/writer.h>

#include "bake/tables/JsonSource.h"
#include "bake/tables/Tables.h"

namespace bake {
namespace {

// Part of the file format: the game reads its model tables with the same vector.
constexpr std::string_view kInitialVector = "90817263";

const CryptoPP::byte* bytesOf(std::string_view text) {
    return reinterpret_cast<const CryptoPP::byte*>(text.data());
}

// Triple DES in CBC mode with PKCS#7 padding, as Base64 in lines of 72 characters.
std::string encrypt(std::string_view text, std::string_view key) {
    using Cipher = CryptoPP::DES_EDE3;
    // A longer key is accepted, but only its first 24 bytes are used.
    if (key.size() < Cipher::KEYLENGTH) fail("the model key needs {} characters", int{Cipher::KEYLENGTH});
    CryptoPP::CBC_Mode<Cipher>::Encryption cipher(bytesOf(key), Cipher::KEYLENGTH, bytesOf(kInitialVector));
    CryptoPP::StreamTransformationFilter filter(cipher);
    CryptoPP::Base64Encoder encoder;
    // Ending the message adds the padding: 1 to 8 bytes, so a text of 16 bytes becomes 24.
    filter.PutMessageEnd(bytesOf(text), text.size());
    filter.TransferTo(encoder);
    // TransferTo passes on bytes but not the end of the message. Without this call the encoder
    // would hold back its last, incomplete group.
    encoder.MessageEnd();
    std::string encoded(encoder.MaxRetrievable(), '\0');
    encoder.Get(reinterpret_cast<CryptoPP::byte*>(encoded.data()), encoded.size());
    return encoded;
}

/// Writes a table as compact JSON, and reports whatever the game's reader would drop without a word.
struct Compactor {
    const JsonSource& source;
    Problems& problems;
    bool sound = true;

    std::string write(const Json::Value& value) {
        std::vector<std::string> parts;
        if (value.isObject()) {
            for (const std::string& name : JsonSource::namesIn(value)) {
                parts.push_back(Json::valueToQuotedString(name.c_str()) + ':' + write(value[name]));
            }
            // The doubled braces are literal ones, so an empty object gives "{}".
            return fmt::format("{{{}}}", fmt::join(parts, ","));
        }
        if (value.isArray()) {
            for (const Json::Value& element : value) {
                // Booleans are refused only as elements of an array. As a member of an object one
                // passes and is written as true or false.
                refuseIf(element.isBool(), element, "a boolean in an array");
                parts.push_back(write(element));
            }
            return fmt::format("[{}]", fmt::join(parts, ","));
        }
        // isIntegral also holds for a real such as 3000000000.0, so reals are set apart to be
        // reported once, not twice. Of the integers, 2147483647 passes and 2147483648 is refused.
        const bool real = value.type() == Json::realValue;
        refuseIf(value.isNull(), value, "a null");
        refuseIf(real, value, "a real");
        refuseIf(!real && value.isIntegral() && !value.isInt(), value, "an integer beyond 32 bits");
        return value.isString() ? Json::valueToQuotedString(value.asCString()) : value.asString();
    }

    // Reports and carries on, so one walk finds every such value in the file. Once cleared,
    // `sound` stays false.
    void refuseIf(bool dropped, const Json::Value& value, std::string_view what) {
        if (!dropped) return;
        problems.report(source.placeOf(value),
                        fmt::format("the game would drop {}; write it as a text", what));
        sound = false;
    }
};

}  // namespace

void bakeModels(Workshop& shop) {
    shop.readSources("models", ".json", [&](const fs::path& file, const std::string& text) {
        const JsonSource source(file, text);
        Compactor compactor{source, shop.problems};
        const std::string json = compactor.write(source.root());
        if (compactor.sound)
            shop.write("data/encrypted_" + file.stem().string(), encrypt(json, shop.settings.modelKey));
    });
}

}  // namespace bake
