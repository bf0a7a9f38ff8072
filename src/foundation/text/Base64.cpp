/*
 * Encodes and decodes in memory by passing the whole input through a Crypto++ filter and
 * collecting its output.
 */
#include "foundation/text/Base64.h"

#include <cryptopp/base64.h>

namespace lagoon {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string runThrough(CryptoPP::BufferedTransformation&& coder, std::string_view input) {
    coder.Put(reinterpret_cast<const CryptoPP::byte*>(input.data()), input.size());
    // Flushes the last incomplete group, so the output size is only right when asked for
    // afterwards.
    coder.MessageEnd();
    std::string output(coder.MaxRetrievable(), '\0');
    coder.Get(reinterpret_cast<CryptoPP::byte*>(output.data()), output.size());
    return output;
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    return runThrough(CryptoPP::Base64Encoder(nullptr, /*insertLineBreaks=*/false), bytes);
}

// Padding is outside kAlphabet too, so it ends the text: "QUI=" is cut to "QUI" and still gives
// the two bytes "AB".
std::string base64_decode(std::string_view text) {
    // The library would skip a stray character and carry on.
    return runThrough(CryptoPP::Base64Decoder(), text.substr(0, text.find_first_not_of(kAlphabet)));
}

}  // namespace lagoon
