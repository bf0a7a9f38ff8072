#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lagoon {

/// The built-in value of an online parameter. Most have one text for both languages.
struct OnlineDefault {
    std::string chinese;
    std::string english;
};

/// What the game runs on while the publisher has set nothing. Filled at the first call.
const std::map<std::string_view, OnlineDefault>& onlineDefaults();

}  // namespace lagoon
