/*
 * Builds the table of fallback values for online parameters. Most of them stand as typed literals
 * in a constant array, which gatherDefaults turns into text and stores for both languages. Two
 * entries cannot be such rows and are set apart: an address taken from the settings, and a price
 * list that differs by language. The map is built at the first call of onlineDefaults and shared
 * read-only from then on, so the settings must hold their server address before the first
 * parameter is looked up.
 */
#include "foundation/device/OnlineDefaults.h"

#include <variant>

#include "foundation/text/ValueText.h"
#include "platform/Settings.h"

namespace lagoon {
namespace {

// One constant entry of the table. It owns no memory, which lets the whole array be constexpr; its
// views have to point at literals or other static constants, since the finished map keeps the key
// as a view.
struct Row {
    std::string_view key;
    // The type of the literal picks the alternative: 40 is held as an int, 40.0 as a double, and
    // textOf formats them by different functions. A whole number above 2147483647 fits no
    // alternative without narrowing and does not compile.
    std::variant<int, double, std::string_view> value;
};

/// A line for each cannon: its code, then four triples of rule number, first value and second value.
constexpr std::string_view kWeaponRules =
    "1401,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1407,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1408,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1410,1,0,0,2,0,0,3,2,0.3,4,0,0,"
    "1411,1,2,0.5,2,0,0,3,2,0.5,4,0,0,"
    "1412,1,1,1,2,1,1,3,1,1,4,1,1,"
    "1413,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1414,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1415,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1416,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1419,1,1,1,2,1,1,3,1,1,4,1,1,"
    "1420,1,0,0,2,0,0,3,0,0,4,0,0,"
    "1423,1,0,0,2,0,0,3,2,0.5,4,0,0";

// The %s marks the place of the version and is still unfilled when the text leaves this table. The
// loader hands on an online text for this key just as it is, too.
constexpr std::string_view kAboutText =
    "游戏名称：潮汐奇缘\n"
    "游戏类型：休闲益智\n"
    "游戏版本：%s\n"
    "本游戏版权归Tolvak所有。游戏内的金币与道具仅供娱乐，不可兑换现金。";

// The loader returns these values without decoding them or checking a digest, so they are written
// in plain digits, not in the publisher's letters or as a JSON envelope. A list is one text with
// commas, to be split by its reader. The order of the rows matters only if a key is repeated: the
// later row then replaces the earlier. A row has one value, so a key whose text differs by
// language belongs in gatherDefaults instead.
constexpr Row kRows[] = {
    // Links, updates and texts.
    {"more_button_hd_url", ""},
    {"more_button_hd_visible", 0},
    {"more_button_fx_visible", 0},
    {"update_in_wifi_only", 1},
    {"force_update_list", ""},
    {"ee68484d65a09d47", ""},  // forced update checks, by channel
    {"silent_update", ""},
    {"game_about_content", kAboutText},
    {"3EB83C56E1BF4099", 0},  // 0: the server confirms carrier orders
    {"is_show_visitant", 0},
    {"show_animationfight", 1},

    // Prices and amounts.
    {"E55B722C8FDE8E39", "1,5,10,30"},
    {"D911DF8C5B390922", "12,40,125,270,550,1200,2500,3950"},
    {"background_price_1", 200},
    {"background_price_2", 400},
    {"background_price_3", 600},
    {"background_price_4", 800},
    {"background_price_5", 1000},

    // The capture decision.
    {"ficaraxa", 0.5},
    {"ficaraxb", 0.0001},
    {"ficaraxc", 1.5},
    {"ficaraxd", 0.0003},
    {"ficaraxn", 40},
    {"ficaraxm", 25},
    {"F9E2B4C4D05985FD", 0.15},
    {"B70960C641C9810F", 0.35},
    {"09068678A4080F22", 0.55},
    {"9C8C3DD78541F18E", 0.75},
    {"2D93FC8E6D7D6BA2", 0.9},
    {"cannon_convert_switch", 0},
    {"cannon_level_convert_param_1", 6},
    {"cannon_level_convert_param_2", 10},
    {"capture_rate_param_1", 40.0},
    {"capture_rate_param_2", 14.0},
    {"capture_rate_param_3", 10.0},
    {"capture_rate_param_4", 1.0},
    {"capture_rate_param_12", "1,9,13,10,12,12,13,15,11,16,40,10"},
    {"capture_rate_param_13", "1,5,16,6,10,15,11,15,14"},
    {"fish_support_value", 2.0},
    {"catch_fishing_allRate", 1.0},
    {"catch_fishing_cannonRate", "1,1,1,1,1,1,1,1,1,1"},
    {"catch_fishing_LevelRate",
     "1, 1 , 1, 1,   1, 0.8,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
    {"new_weapon_rate", kWeaponRules},

    // Spawning and shoals.
    {"total_fish_limit_num", 40},
    {"fish_refresh_time_second_1", 1},
    {"fish_refresh_time_second_2", 3},
    {"fish_refresh_time_second_3", 5},
    {"fish_refresh_time_second_4", 10},
    {"fish_refresh_time_second_5", 15},
    {"fish_refresh_time_second_6", 30},
    {"fish_refresh_time_second_7", 60},
    {"D793F2D8E6CD6BA2", 25.0},
    {"E66BA2CDD793F2D8", 25.0},
    {"fsdtin", 300},
    {"fsdtur", 120},

    // The cannon, experience, energy and the battle's tips.
    {"cannon_fire_interval", 0.2},
    {"d6b01e04265a7ac1", 1.82},  // scales the experience that a level needs
    {"E64A346BD2D6119E", 1.4},   // experience for a catch
    {"D10FC4E64B4B0C4F", 1.4},   // energy for a catch
    {"E3C86723279436F8", 14},
    {"H396H5JH7398GD7G", 1000},
    {"YKH396H5JH7398GD7G", 10000},
    {"rank_everyday_gift_time", "0"},
    {"rank_everyday_gift_time_h", 0},
    {"rank_everyday_gift_time_m", 0},
    {"auto_share_0", 2147483647},
    {"auto_share_1", 1000},
    {"auto_share_2", 1300},
    {"auto_share_3", 2500},
    {"auto_share_4", 3300},

    // The game reads none of the rest, but the activity may ask for any key.
    {"0776DCB1D826D34E", "50,100,200,400,500,1000"},
    {"2E1640C89C7C6E0C", "1,4,8"},
    {"0FD6B0E5CCAA589F", "0,50,40"},
    {"E5C89DAA077605D6",
     "200,500,1100,1200,1500,2000,2000,2000,3000,3000,3000,3000,5000,5000,5000,5000,5000,10000,10000,10000,"
     "10000,10000,10000"},
    {"7DE19C14B3B19FE5", "15,15,15,12,15,15,15,12,15,15,15,15,15,15,15,15"},
    {"D2B29D2C1D4435C2", "10,100,800,3500,100,70,90,20,90,120,200,240,240,10"},
    {"E3EB55B8B0ED3EA9",
     "10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,"
     "10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10"},
    {"fishLv1_5_rate", 33},
    {"fishLv6_10_rate", 25},
    {"fishLv11_14_rate", 33},
    {"fishLv17_rate", 25},
    {"dlcjbg", 25},
    {"dlcjcn", 25},
    {"dlcjep", 25},
    {"dlcjcd", 25},
    {"5C8FD2545046A8E1", 0.8},
    {"C103CDC0B2161039", 2.8},
    {"7D72D458CC2B3262", 220.0},
    {"auto_share_mult_1", 350},
    {"auto_share_mult_2", 700},
    {"auto_share_mult_5", 1750},
    {"auto_share_mult_10", 3500},
    {"auto_share_mult_20", 7000},
    {"auto_share_mult_40", 14000},
    {"auto_share_mult_60", 21000},
    {"auto_share_mult_80", 28000},
    {"auto_share_mult_100", 35000},
    {"energy_add_type", 0},
    {"exp_add_type", 0},
    {"card_switcher", 0},
    {"card_baseRateSet", 600},
    {"card_addPerSharkAndWhale", 30},
    {"card_addBySharkAndWhaleMax", 150},
    {"card_addByFishValue20", 50},
    {"card_addByFishValue30", 100},
    {"card_addByFishValue40", 200},
    {"card_addByFishValue60", 300},
    {"card_addByFishValue100", 350},
    {"card_addByFishValue200", 400},
    {"card_specialAwardForFishNum", 200},
    {"card_specialAwardForFishRate", 2},
    {"challenge_note_repeat", 0},
    {"challenge_note_enabled", 0},
    {"challenge_start_am", 1130},
    {"challenge_start_pm", 2000},
    {"immediate_init_coin", 2000},
    {"immediate_baccarat", 200},
    {"immediate_award", 360},
    {"BFA5F700B47A4A1E", 1000},
    {"7D96E5610A2498B7", 60},
    {"20DE282DBEA08F89", 200},
    {"43B51E1A96D74B0E", 100},
    {"A6C62C5433E4BE37", 60},
    {"496128C7EFFAE002", 4},
    {"5AAEE671B6FE6F18", 100},
    {"2D5B51AA7D1BE23B", 3},
    {"1DEDCC6ED819F845", 120},
    {"7FB8600229EBE3AA", 4},
    {"EECB5BC6E7648458", 200},
    {"F2EC52612680811F", 30},
    {"80F2B392238DE156", 30},
    {"B107798D96A24E56", 10},
    {"B392238F80F2DE15", 10},
    {"C5B17DEE561D9149", 10},
    {"DEB1719C1B392E45", 2},
    {"D508794F20EBBEEF", 10},
    {"F207EB87EBEFD504", 20},
    {"D98A2496807B38F2", 1},
    {"H922438F83896A28", 10},
    {"B1792E5630F2DE15", 10},
    {"H922C50DE16B17B3", 5},
    {"F25DEE392258F81D", 10000},
    {"E15F8C5B39092238", 10000},
    {"B8D8CD273D493DD1", 1000},
    {"E15C9CCAA87C0FD6", 105},
    {"B0E9F6E0CB1D826D", 30},
    {"0FFCBFB0E96E0E15", 2000},
    {"C9CCAA87C0FD6CB1", 10000},
    {"704C1CB108EF9B0B", 500},
    {"B6ECD78EBFCAC8CF", 50},
    {"1DAD38B175F04FCC", 20},
};

// Gives defaults the same form as online values, so that callers parse both alike: the int 40
// becomes the text 40, and a text is copied as it is.
std::string textOf(const Row& row) {
    if (const int* integer = std::get_if<int>(&row.value)) return StringFromIntValue(*integer);
    if (const double* real = std::get_if<double>(&row.value)) return StringFromFloatValue(*real);
    // Only the text alternative is left at this point. A fourth alternative in Row would make
    // std::get throw here, so it would need a branch of its own above.
    return std::string(std::get<std::string_view>(row.value));
}

std::map<std::string_view, OnlineDefault> gatherDefaults() {
    // Read once, while the map is being built. A server address that changes later does not reach
    // the KvGiftCodeUrl entry.
    const std::string& serverUrl = platform::Settings::current().serverUrl;
    std::map<std::string_view, OnlineDefault> defaults{
        {"KvGiftCodeUrl", {serverUrl, serverUrl}},
        // Diamond prices, in yuan and in dollars.
        {"C8F8E39E55B7DE22", {"3,10,30,68,120,258,448,648", "0.49,1.63,4.89,11.08,19.56,42.03,72.99,105.58"}},
    };
    // The assignment adds a missing key but also overwrites a present one, so the keys of the two
    // entries above must stay out of kRows.
    for (const Row& row : kRows) defaults[row.key] = {textOf(row), textOf(row)};
    return defaults;
}

}  // namespace

const std::map<std::string_view, OnlineDefault>& onlineDefaults() {
    // A function-local static is built once, even if several threads arrive together. The map
    // stays in place until the program exits, so callers may keep references into it.
    static const auto defaults = gatherDefaults();
    return defaults;
}

}  // namespace lagoon
