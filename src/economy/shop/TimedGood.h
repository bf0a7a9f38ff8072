#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/props/ItemCode.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// A bundle that the server has on sale for a time, with its texts in the player's language.
struct TimedGood {
    std::string gid;
    std::string name;
    std::string description;
    int price = 0;  ///< Charged in diamonds, whatever it is shown in.
    bool shownInDiamonds = false;
    std::string pictureUrl;
    UnixTime end = 0;
    std::vector<ItemCount> content;  ///< Of one unit.

    static TimedGood from(const Value& stored);

    std::string priceLine() const;
    /// Where its picture is kept; none when the server's identifier would lead out of the player's folder.
    std::optional<std::string> picturePath() const;
};

/// "2d 5h left", in the two largest units.
std::string timeLeftText(UnixTime seconds);

}  // namespace lagoon
