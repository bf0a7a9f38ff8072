// GameHelper: how cannons are shown, and what a level costs.

#include <climits>

#include "engine/io/PropertyList.h"
#include "foundation/codes/PropType.h"
#include "foundation/codes/WeaponCode.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

/// Where a cannon's picture has room for its level.
struct DigitPlace {
    WeaponCode code;
    float offsetY;  // points from the centre
    // Height within the level label that is pinned to the offset point, as a fraction from its
    // bottom. Less than 0.5 lifts the label: for Heavy, 0.438 raises a label 22 high by about 1.4,
    // against its offset of -3.
    float anchorY;
};

constexpr DigitPlace kDigitPlaces[] = {
    {WeaponCode::Candy, 5, 0.5f},    {WeaponCode::Heavy, -3, 0.438f},    {WeaponCode::Ink, 4, 0.542f},
    {WeaponCode::Phantom, 0, 0.49f}, {WeaponCode::Flame, -3, 0.419f},    {WeaponCode::Boomerang, -5, 0.431f},
    {WeaponCode::Frost, -2, 0.471f}, {WeaponCode::Splitter, -3, 0.451f}, {WeaponCode::Venom, 3, 0.43f},
    {WeaponCode::Killer, -6, 0.5f},  {WeaponCode::Cerberus, -8, 0.5f},   {WeaponCode::Twin, -4, 0.5f},
};

DigitPlace digitPlaceOf(WeaponCode code) {
    const auto* found = std::ranges::find(kDigitPlaces, code, &DigitPlace::code);
    // A cannon without an entry gets its level in the exact centre.
    return found == std::end(kDigitPlaces) ? DigitPlace{code, 0, 0.5f} : *found;
}

}  // namespace

// A cannon's level and its cost factor are the same number, so changing the factor also changes
// the level painted on the cannon.
int GameHelper::getCannonLevel(WeaponCode code) { return weaponCostFactor(code); }

WeaponCode GameHelper::getWeaponTypeWithPropType(PropType type) {
    switch (type) {
        case PropType::CannonLevel8: return WeaponCode::Cerberus;
        case PropType::CannonLevel10: return WeaponCode::Boomerang;
        case PropType::CannonLevel12: return WeaponCode::Venom;
        case PropType::CannonLevel15: return WeaponCode::Killer;
        case PropType::CannonLevel20: return WeaponCode::Ink;
        case PropType::CannonLevel30: return WeaponCode::Thunderbolt;
        // Any other prop type ends up as Basic too, so the result doesn't tell whether the prop
        // was a cannon.
        default: return WeaponCode::Basic;
    }
}

Vec2 GameHelper::getCannonAnchor(WeaponCode code) { return {0.5f, digitPlaceOf(code).anchorY}; }

Vec2 GameHelper::getNumOffset(WeaponCode code) { return {0, digitPlaceOf(code).offsetY}; }

Ref<Sprite> GameHelper::getNewWeaponSprWithCode(WeaponCode code) {
    const Dictionary catalogue =
        PropertyList::load(isChinese() ? "ID_Name_Icon.plist" : "ID_Name_Icon_en.plist");
    const Value& icon =
        catalogue["data"]["new_weapon"][StringFromIntValue(static_cast<int>(code))]["iconName"];
    // Without an icon name there is nothing to draw, and the caller must be ready for null.
    if (icon.text().empty()) return nullptr;

    auto cannon = Sprite::create(icon.text());
    const auto level =
        createAtlasLabel(StringFromIntValue(getCannonLevel(code)), "cannon_number.png", 17, 22, '0');
    level->setAnchor(getCannonAnchor(code));
    cannon->addChild(level, cannon->center() + getNumOffset(code));
    return cannon;
}

int GameHelper::expNeededAtLevel(int level) {
    // Read once, at the first call, and kept for the rest of the run.
    static const float factor = UMengParameterLoader::loadFloat("d6b01e04265a7ac1");
    if (level == 0) return 1;

    // In single precision, which decides the last digit at high levels.
    const float past = static_cast<float>(level) - 3;
    // At factor 1, level 10 needs 7 * 7 * 7 + 500 = 843 and level 1 needs -8 + 50 = 42.
    const float needed = std::trunc(past * past * past + 50 * static_cast<float>(level)) * factor;
    // A level that cost nothing would be gained without end.
    if (!(needed >= 1)) return 1;
    // As a float INT_MAX rounds up to 2147483648, so anything below it fits an int and the cast is
    // well defined; the rest is capped. NaN never gets here, because the negated test above also
    // catches it.
    return needed < static_cast<float>(INT_MAX) ? static_cast<int>(needed) : INT_MAX;
}

}  // namespace lagoon
