/*
 * Finds the picture file for a reward from its kind and code. Most kinds are looked up in constant
 * tables, which kTables pairs with the kind's name; cannons are looked up in a property list
 * instead. A kind or code that the tables do not know gives an empty name, which the gift prompt
 * takes to mean that there is no picture.
 */
#include <span>

#include "engine/io/PropertyList.h"
#include "foundation/codes/WeaponCode.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

struct Picture {
    int code;
    std::string_view name;
};

// The codes have gaps, so tables are searched by code and not indexed. A code is unique only
// within its kind: 301 is card_sharkbait.png as a "card" but sharkbait_use.png as a "bait".
constexpr Picture kCards[]{
    {103, "card_pause.png"}, {104, "card_speedup.png"},   {105, "card_ball.png"},
    {107, "card_copy2.png"}, {109, "card_laser.png"},     {201, "card_up2.png"},
    {202, "card_up4.png"},   {203, "card_up5.png"},       {210, "card_up1.png"},
    {211, "card_up3.png"},   {301, "card_sharkbait.png"}, {304, "card_whalebait.png"},
    {901, "card_badge.png"}, {902, "card_energy.png"},
};

constexpr Picture kProps[]{
    {0, "laser_use.png"},      {1, "sword_use.png"},
    {2, "pause_use.png"},      {3, "speedup_use.png"},
    {4, "ball_use.png"},       {5, "penetrate_use.png"},
    {6, "copy2_use.png"},      {7, "copy3_use.png"},
    {8, "crazymedicine_use"},  {9, "up1_shelf.png"},
    {10, "up2_shelf.png"},     {11, "up3_shelf.png"},
    {12, "up4_shelf.png"},     {13, "up5_shelf.png"},
    {14, "double_use.png"},    {15, "fourfold_use.png"},
    {16, "eightfold_use.png"}, {17, "whiteshark_use.png"},
    {18, "up6_shelf.png"},     {19, "prop_icon_cannon_level_40.png"},
};

constexpr Picture kBaits[]{
    {301, "sharkbait_use.png"},   {302, "supershark_use.png"},  {303, "shark_parading_use.png"},
    {304, "whalebait_use.png"},   {305, "superwhale_use.png"},  {306, "whale_parading_use.png"},
    {307, "whale_shark_use.png"}, {308, "golden_fish_use.png"},
};

constexpr Picture kGems[]{
    {401, "cards_gem.png"},
    {402, "cards_gem.png"},
    {501, "gastank_use.png"},
    {502, "gastank_use.png"},
};

// Experience, 1004, and phone credit, 1007, have no entry and so no picture.
constexpr Picture kOthers[]{
    {1001, "reward_coinbg.png"}, {1002, "freediaicon2.png"},     {1003, "tzs_zdb.png"},
    {1005, "cards_gem.png"},     {1006, "engine_oil_shelf.png"},
};

constexpr Picture kTitles[]{{101, "tzs_blockbuster.png"}, {102, "tzs_artillerist.png"}};

// The codes are GiftItem::kBadgeBase + n, so badge 1 is 601 and badge 16 is 616.
constexpr Picture kBadges[]{
    {601, "badgejelly_click.png"},    {602, "badgeclown_click.png"},    {603, "badgelantern_click.png"},
    {604, "badgethorn_click.png"},    {605, "badgeblue_click.png"},     {606, "badgedevil_click.png"},
    {607, "badgetortoise_click.png"}, {608, "badgewhale_click.png"},    {609, "badgeshark_click.png"},
    {610, "badgearothron_click.png"}, {611, "badgebass_click.png"},     {612, "badgebasslet_click.png"},
    {613, "badgedorado_click.png"},   {614, "badgelionfish_click.png"}, {615, "badgepiranhas_click.png"},
    {616, "badgewolffish_click.png"},
};

struct PictureTable {
    std::string_view kind;
    std::span<const Picture> pictures;
};

// A kind may have several rows, and they are tried in order: "special_prop" looks among the cards
// first and then among the gems.
constexpr PictureTable kTables[]{
    {"card", kCards}, {"special_prop", kCards}, {"special_prop", kGems}, {"prop", kProps},   {"bait", kBaits},
    {"gem", kGems},   {"other", kOthers},       {"title", kTitles},      {"badge", kBadges},
};

std::string cannonPicture(int code) {
    constexpr int kBasicCannonPicture = 7;
    // The basic cannon has a fixed picture and is answered before the catalogue is loaded.
    if (WeaponCode{code} == WeaponCode::Basic) return formatText("cannon_%d.png", kBasicCannonPicture);
    const Dictionary catalogue = PropertyList::load(GameHelper::localize("ID_Name_Icon.plist"));
    // The catalogue is keyed by the code in decimal text.
    return catalogue["data"]["new_weapon"][std::to_string(code)]["iconName"].text();
}

}  // namespace

std::string GameHelper::propNamneWithTypeAndNumber(std::string_view kind, int code) {
    if (kind == "newWeapon") return cannonPicture(code);
    for (const PictureTable& table : kTables) {
        const auto picture = std::ranges::find(table.pictures, code, &Picture::code);
        // A miss moves on to the next table instead of giving up, since a later row may carry the
        // same kind. Code 501 of "special_prop" is not in kCards and is found in kGems this way.
        if (table.kind != kind || picture == table.pictures.end()) continue;
        // Title pictures alone have their file name passed through localize.
        return kind == "title" ? localize(picture->name) : std::string(picture->name);
    }
    return {};
}

}  // namespace lagoon
