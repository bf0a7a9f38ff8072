/*
 * Maps a weapon, and for some weapons a level, to the names and numbers that describe its bullet,
 * net and burst. The lookups are independent of each other and keep no state. bulletLook answers
 * for weapons with a look of their own and passes the rest to basicLook, which tries the level
 * bands before it builds a name from the number.
 */
#include "battle/cannon/BulletLooks.h"

#include <array>

namespace lagoon {
namespace {

constexpr std::string_view kGrandTrail = "shine19_20.plist";

/// Levels of the basic cannon that share a bullet.
struct LevelBand {
    // Both ends belong to the band. The bands don't overlap, so their order in the table doesn't
    // affect the result.
    int first;
    int last;
    std::string_view picture;
    std::string_view trail;
};

constexpr std::array kLevelBands{
    LevelBand{1, 3, "bullet1_2_3.png", "shine1_2_3.plist"},
    LevelBand{4, 5, "bullet4_5.png", "shine4_5.plist"},
    LevelBand{6, 7, "bullet6_7.png", "shine6_7.plist"},
    LevelBand{20, 24, "bullet20_24.png", kGrandTrail},
    LevelBand{25, 29, "bullet25_29.png", kGrandTrail},
    LevelBand{30, 34, "bullet30_34.png", kGrandTrail},
    LevelBand{35, 39, "bullet35_39.png", kGrandTrail},
};

BulletLook basicLook(int level) {
    for (const LevelBand& band : kLevelBands) {
        if (level >= band.first && level <= band.last)
            return {std::string(band.picture), std::string(band.trail)};
    }
    // Levels outside the bands have a picture of their own: 12 gives bullet12.png with
    // shine12.plist. From 19 on the trail is the shared one, so 19 gives bullet19.png with
    // kGrandTrail.
    const std::string number = std::to_string(level);
    return {"bullet" + number + ".png", level < 19 ? "shine" + number + ".plist" : std::string(kGrandTrail)};
}

}  // namespace

BulletLook bulletLook(WeaponCode weapon, int level) {
    using enum WeaponCode;
    switch (weapon) {
        case Candy: return {.picture = "bullet41.png", .trail = "shine19.plist", .spinDegrees = 180};
        case Heavy: return {.picture = "bullet43.png", .trail = "shine20.plist"};
        case Ink: return {.picture = "bullet42.png", .trail = "shine21.plist", .spinDegrees = 180};
        case Phantom: return {.picture = "bullet48.png", .trail = "shine22.plist", .flickers = true};
        // A flameScale above 0 makes the particle file burn at the bullet's head.
        case Flame: return {.picture = "bullet45.png", .trail = "huoyan.plist", .flameScale = 0.3f};
        case Boomerang:
            // The negative spin turns the copy the opposite way to Candy's, while the rotor
            // picture turns against it.
            return {.picture = "bullet46_2.png",
                    .trail = "shine23.plist",
                    .spinDegrees = -180,
                    .rotor = "bullet46_1.png"};
        case Frost: return {.picture = "bullet47.png", .trail = std::string(kGrandTrail)};
        case Splitter: return {.picture = "bullet44.png", .trail = "shine15.plist"};
        // The trail is left empty, which means none.
        case Thunderbolt: return {.picture = "bullet35_39.png"};
        case Venom: return {.picture = "bullet50.png", .trail = "shine24.plist"};
        case Killer: return {.picture = "bullet52.png", .trail = "shine25.plist"};
        case Cerberus: return {.picture = "bullet51.png", .trail = "huoyan.plist", .flameScale = 0.2f};
        case Twin: return {.picture = "bullet10.png", .trail = "shine10.plist"};
        // The level matters only here; the cases above ignore it.
        default: return basicLook(level);
    }
}

NetLook netLook(int level) {
    // The first bound that holds wins, so the tests must stay in rising order. Up to level 7 one
    // picture grows in steps: level 5 fails the first two tests and gets 0.7. Levels above 30
    // share the last net, without an upper limit.
    if (level <= 2) return {"1_7net.png", 0.3f};
    if (level <= 4) return {"1_7net.png", 0.5f};
    if (level <= 6) return {"1_7net.png", 0.7f};
    if (level <= 7) return {"1_7net.png", 1};
    if (level <= 13) return {"8_13net.png", 1};
    if (level <= 30) return {"14_30net.png", 1};
    return {"31_40net.png", 1};
}

NetBurst netBurst(WeaponCode weapon) {
    using enum WeaponCode;
    switch (weapon) {
        case Candy: return {"tangguopao.plist", 0.9f};
        case Ink: return {"mozhi.plist", 0.6f};
        case Phantom: return {"huanying.plist", 0.6f};
        case Flame:
        case Cerberus: return {"qilin.plist", 0.45f};
        case Boomerang: return {"yineng.plist", 0.45f};
        case Frost: return {"bingpo.plist", 0.6f};
        case Splitter: return {"binfen.plist", 0.9f};
        case Venom: return {"duye.plist", 0.9f};
        case Killer: return {"zhiming.plist", 0.45f};
        // Weapons without a case of their own, such as Heavy and Twin, share this burst.
        default: return {"color_dot.plist", 0.7f};
    }
}

}  // namespace lagoon
