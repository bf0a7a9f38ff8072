#pragma once

#include <string>
#include <string_view>

namespace lagoon {

/// Standard Base64 with padding and without line breaks.
std::string base64_encode(std::string_view bytes);

/// Decodes up to the first character that is not of the alphabet, and ignores the rest.
std::string base64_decode(std::string_view text);

}  // namespace lagoon
