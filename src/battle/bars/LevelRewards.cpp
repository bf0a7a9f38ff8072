/*
 * Answers what a level brings, from tables fixed at compile time and without any state.
 * levelReward searches the rows by level number and falls back to the lucky box, while
 * levelCoinReward works its figure out from bands of ten levels. The small helper functions fill
 * in the exhibit and unlock structures, so that each row reads as a first exhibit, an optional
 * second one and an optional item.
 */
#include "battle/bars/LevelRewards.h"

#include <algorithm>
#include <array>

namespace lagoon {
namespace {

using Kind = LevelExhibit::Kind;
using enum WeaponCode;

constexpr float kUsualScale = 0.7f;

constexpr LevelExhibit picture(std::string_view name, float scale = kUsualScale, float anchorY = 0.5f) {
    return {Kind::Picture, name, 0, scale, anchorY};
}
constexpr LevelExhibit fish(FishType kind, float scale = kUsualScale) {
    return {Kind::Fish, "", kind, scale};
}
// The weapon is stored as a plain number, which the level-up board casts back to a WeaponCode to
// draw the level on the cannon.
constexpr LevelExhibit cannon(std::string_view name, WeaponCode weapon, float scale = 0.8f) {
    return {Kind::Cannon, name, static_cast<int>(weapon), scale};
}
// Shown at full size, with a raised anchor that makes the plate sit a little lower than its place.
constexpr LevelExhibit multiple(int value) { return {Kind::Multiple, "", value, 1, 0.65f}; }

constexpr LevelUnlock item(int code) { return {code, false}; }
// Fills the same code field as item; only the card flag tells a cannon on trial from a plain item.
constexpr LevelUnlock trial(int prop) { return {prop, true}; }

struct Row {
    int level;
    LevelReward reward;
};

// Rows are found by their level and not by their index, so gaps are allowed: levels 1 and 46 have
// no row and get the lucky box. An empty pair of braces skips the second exhibit to reach the
// unlock, and a row without an unlock keeps kNothing. When a row is added at the end,
// kLastListedLevel must follow, because the board's layout and text depend on it.
constexpr std::array kRows{
    Row{2, {picture("bigtor.png"), multiple(2)}},
    Row{3, {fish(FishKind::Sunfish, 1)}},
    Row{4, {cannon("cannon_new_2.png", Twin, 0.7f), multiple(5)}},
    Row{5, {picture("bignet.png"), fish(FishKind::Grouper, 1)}},
    Row{6, {cannon("cannon_43.png", Heavy, 0.7f)}},
    Row{7, {picture("badgeicon2.png", 1), fish(FishKind::Aracana, 1)}},
    Row{8, {cannon("cannon_41.png", Candy), multiple(10)}},
    Row{9, {picture("bigtide.png")}},
    Row{10, {fish(FishKind::DevilRay, 0.8f)}},
    Row{11, {fish(FishKind::TrunkFish, 0.8f), multiple(20)}},
    Row{12, {picture("sword_shelf.png", 0.6f), {}, item(1)}},
    Row{13, {fish(FishKind::Tortoise)}},
    Row{14, {cannon("cannon_new_4.png", Cerberus), multiple(30), trial(9)}},
    Row{15, {picture("up2_shelf.png"), {}, item(10)}},
    Row{16, {picture("bigshark.png"), fish(FishKind::Bass, 0.6f)}},
    Row{17, {cannon("cannon_46.png", Boomerang), multiple(50), trial(10)}},
    Row{18, {picture("sharkbait_shelf.png"), {}, item(301)}},
    Row{19, {cannon("cannon_50.png", Venom), multiple(100), trial(11)}},
    Row{20, {fish(FishKind::Basslet, 0.6f)}},
    Row{21, {picture("speedup_shelf.png"), {}, item(3)}},
    Row{22, {fish(FishKind::Arothron)}},
    Row{23, {multiple(1000)}},
    Row{24, {picture("superwhale_shelf.png"), {}, item(305)}},
    Row{25, {fish(FishKind::LionFish)}},
    Row{26, {cannon("cannon_52.png", Killer), {}, trial(12)}},
    Row{27, {picture("golden_fish_parading_shelf.png"), {}, item(308)}},
    Row{28, {fish(FishKind::TigerFish)}},
    Row{29, {picture("pause_shelf.png"), {}, item(2)}},
    Row{30, {fish(FishKind::Dorado, 0.5f)}},
    Row{31, {cannon("cannon_new_3.png", Ink), {}, trial(13)}},
    Row{32, {fish(FishKind::ZebraShark, 0.5f)}},
    Row{33, {picture("supershark_shelf.png"), {}, item(302)}},
    Row{34, {fish(FishKind::WolfFish, 0.5f)}},
    Row{35, {picture("up3_shelf.png"), {}, item(11)}},
    Row{36, {fish(FishKind::FlyingFish, 0.5f)}},
    Row{37, {cannon("cannon_49.png", Thunderbolt), {}, trial(18)}},
    Row{38, {fish(FishKind::Piranha, 0.4f)}},
    Row{39, {picture("superwhale_shelf.png"), {}, item(305)}},
    Row{40, {fish(FishKind::MantaRay, 0.5f)}},
    Row{41, {picture("golden_fish_parading_shelf.png", kUsualScale, 0.6f), {}, item(308)}},
    Row{42, {picture("speedup_shelf.png"), {}, item(3)}},
    Row{43, {picture("sword_shelf.png"), {}, item(1)}},
    Row{44, {fish(FishKind::Sturgeon, 0.5f)}},
    Row{45, {picture("pause_shelf.png"), {}, item(2)}},
    Row{47, {fish(FishKind::LumpFish, 0.5f)}},
    Row{48, {picture("shark_parading_shelf.png"), {}, item(303)}},
    Row{49, {picture("up4_shelf.png"), {}, item(12)}},
    Row{50, {fish(FishKind::Catfish, 0.5f)}},
    Row{51, {picture("whale_parading_shelf.png"), {}, item(306)}},
    Row{52, {fish(FishKind::Cuttlefish)}},
    Row{53, {picture("whale_shark_parading_shelf.png"), {}, item(307)}},
};

// It has no second exhibit, so that the board's icon list is just the box and the coins.
constexpr LevelReward kLuckyBoxReward{picture("box_closed.png", 0.4f), {}, item(LevelUnlock::kLuckyBox)};

/// For each ten levels; the last holds from there on.
constexpr std::array kCoinBands{500, 1000, 2000, 3000, 4000, 5000};

}  // namespace

// Takes any level, and the first matching row wins if a level is listed twice.
LevelReward levelReward(int level) {
    const auto found = std::ranges::find(kRows, level, &Row::level);
    return found == kRows.end() ? kLuckyBoxReward : found->reward;
}

int levelCoinReward(int level) {
    // Level 10 gives 9 / 10 = 0 and 500 coins, level 11 gives 1 and 1000, level 51 gives 5 and
    // 5000. The clamp holds level 61 and above at index 5 and levels below 1 at index 0, so the
    // lookup stays within the array.
    return kCoinBands.at(std::clamp((level - 1) / 10, 0, static_cast<int>(kCoinBands.size()) - 1));
}

}  // namespace lagoon
