/*
 * Decides which props may run together, how much one is worth and how a potion glows. The group
 * table drives the first part: conflictsOf turns it into a mask, and conflictAlertKey intersects
 * that mask with the kinds in use to pick a text. No state is kept here, so the caller passes in
 * what is running.
 */
#include "economy/props/PropRules.h"

#include <array>

namespace lagoon {
namespace {

using enum PropType;

template <typename... Types>
constexpr PropMask setOf(Types... types) {
    return (maskOf(types) | ...);
}

// Of each group only one kind runs at a time.
constexpr std::array kExclusiveGroups{
    setOf(Laser, Sword, Ball, PenetratingBall, TwoBarrels, ThreeBarrels),
    setOf(RapidFire, Sword, Ball, PenetratingBall),
    setOf(Pause, SpeedUp),
    setOf(CannonLevel8, CannonLevel10, CannonLevel12, CannonLevel15, CannonLevel20, CannonLevel30,
          CannonLevel40),
};

}  // namespace

// Joins the groups that contain the kind, then drops the kind itself. Ball is in the first two
// groups, so RapidFire blocks it as well as Laser, Sword and the rest of the first group.
PropMask conflictsOf(PropType type) {
    PropMask conflicts = 0;
    for (const PropMask group : kExclusiveGroups) {
        if (group & maskOf(type)) conflicts |= group;
    }
    return conflicts & ~maskOf(type);
}

std::optional<std::string_view> conflictAlertKey(PropType type, PropMask inUse) {
    const PropMask blockers = conflictsOf(type) & inUse;
    if (blockers == 0) return std::nullopt;
    if (type == RapidFire) return "";
    if (type == Pause || type == SpeedUp) return "propTimeAlert";
    if (isCannonUpgrade(type)) return "propPotionAlert";
    // RapidFire among the blockers decides the text even when other weapons block too.
    return blockers & maskOf(RapidFire) ? "propPotionWeaponAlert" : "propWeaponAlert";
}

int amountOfProp(PropType type, bool isCard) {
    if (countTypeOf(type) == PropCountType::Shots) return isCard ? 20 : 100;
    if (type == Pause || type == SpeedUp) return isCard ? 20 : 30;
    if (type == Sword) return isCard ? 10 : 20;
    return 60;
}

int potionColorOf(PropType type) {
    if (type == RapidFire) return 1;
    if (isCannonUpgrade(type)) return 2;
    // Relies on the score props being numbered without a break from DoubleScore to EightfoldScore.
    return type >= DoubleScore && type <= EightfoldScore ? 3 : 0;
}

}  // namespace lagoon
