#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lagoon {

/// What the server has granted for an invitation: how it is presented, and what taking it pays.
struct InvitationGift {
    /// Beside the coins.
    enum class Extra { None, Badge, EnergyCards, BadgeCards };

    std::string text;
    std::string_view coinPicture;  ///< May be empty.
    int coins = 0;
    Extra extra = Extra::None;

    /// None for a type that this version does not know.
    static std::optional<InvitationGift> of(int type, int param);

    void grant() const;
};

/// Whether a text has the form of an invitation code: six to ten digits, or characters from "A" to "z".
bool isWellFormedGiftCode(std::string_view code);

}  // namespace lagoon
