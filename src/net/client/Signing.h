#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lagoon {

/// The splitter of the signature's canonical form, with the oddities that the server shares: a separator
/// in the first place is skipped, one in the last place counts as text, and a single character gives nothing.
std::vector<std::string> splitString(std::string_view text, char separator);

}  // namespace lagoon
