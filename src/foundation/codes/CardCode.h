#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "foundation/codes/PropType.h"

namespace lagoon {

/// The code of a card. Cards share their number space with the other gift items, so it is a plain integer.
using CardCode = int;

inline constexpr CardCode kBadgeCard = 901;
inline constexpr CardCode kEnergyCard = 902;

/// What a card looks like, says and loads.
struct CardKind {
    CardCode code;
    std::string_view picture;
    std::string_view descriptionKey;
    std::optional<PropType> prop;  ///< None for bait cards and special cards.
};

inline constexpr std::array kCardKinds{
    CardKind{103, "card_pause.png", "cardPause", PropType::Pause},
    CardKind{104, "card_speedup.png", "cardSpeedUp", PropType::SpeedUp},
    CardKind{105, "card_ball.png", "cardBall", PropType::Ball},
    CardKind{107, "card_copy2.png", "cardCopy2", PropType::TwoBarrels},
    CardKind{109, "card_laser.png", "cardLaser", PropType::Laser},
    CardKind{201, "card_up2.png", "cardUp2", PropType::CannonLevel10},
    CardKind{202, "card_up4.png", "cardUp4", PropType::CannonLevel15},
    CardKind{203, "card_up5.png", "cardUp5", PropType::CannonLevel20},
    CardKind{204, "card_up5.png", "cardUp5", PropType::CannonLevel30},
    CardKind{206, "card_double.png", "cardDouble", PropType::DoubleScore},
    CardKind{207, "card_fourfold.png", "cardFourFold", PropType::FourfoldScore},
    CardKind{208, "card_eightfold.png", "cardEightFold", PropType::EightfoldScore},
    CardKind{209, "card_crazymedicine.png", "cardCrazyMedicine", PropType::RapidFire},
    CardKind{210, "card_up1.png", "cardUp1", PropType::CannonLevel8},
    CardKind{211, "card_up3.png", "cardUp3", PropType::CannonLevel12},
    CardKind{212, "card_penetrate.png", "cardPenetrateBall", PropType::PenetratingBall},
    CardKind{213, "card_copy3.png", "cardCopy3", PropType::ThreeBarrels},
    CardKind{214, "card_sword.png", "cardSword", PropType::Sword},
    CardKind{301, "card_sharkbait.png", "cardSharkBait", std::nullopt},
    CardKind{304, "card_whalebait.png", "cardWhaleBait", std::nullopt},
    CardKind{308, "card_jinse.png", "cardGoldFish", std::nullopt},
    CardKind{kBadgeCard, "card_badge.png", "badge_card_info", std::nullopt},
    CardKind{kEnergyCard, "card_energy.png", "energy_card_info", std::nullopt},
};

/// The kind of a card, or null for a code that is no card.
constexpr const CardKind* findCardKind(CardCode code) {
    const auto found = std::ranges::find(kCardKinds, code, &CardKind::code);
    return found == kCardKinds.end() ? nullptr : &*found;
}

/// The prop that a card loads, if any.
constexpr std::optional<PropType> propOfCard(CardCode code) {
    const CardKind* kind = findCardKind(code);
    return kind ? kind->prop : std::nullopt;
}

/// The same as a number, as the analytics records want it: -1 for none.
constexpr int propNumberOfCard(CardCode code) {
    const std::optional<PropType> prop = propOfCard(code);
    return prop ? toInt(*prop) : -1;
}

/// Special cards don't count towards the three kinds that the card bar holds.
constexpr bool isSpecialCardCode(CardCode code) { return code == kBadgeCard || code == kEnergyCard; }

constexpr bool isBaitCardCode(CardCode code) { return code > 300 && code < 400; }

}  // namespace lagoon
