#pragma once

namespace lagoon {

/// The number of a kind of fish, as it appears in saves, missions and notifications.
using FishType = int;

/// The kinds by name. 14 and 34 are retired: they have no pictures and never spawn.
struct FishKind {
    static constexpr FishType WhiteShark = 0;  ///< The shark super weapon; never prey.
    static constexpr FishType BlueFish = 1;
    static constexpr FishType ClownFish = 2;
    static constexpr FishType DevilRay = 3;
    static constexpr FishType Jellyfish = 4;
    static constexpr FishType LanternFish = 5;
    static constexpr FishType MiniFish = 6;
    static constexpr FishType RedFish = 7;
    static constexpr FishType Thorn = 8;
    static constexpr FishType TigerShark = 9;
    static constexpr FishType Tortoise = 10;
    static constexpr FishType Whale = 11;
    static constexpr FishType YellowFish = 12;
    static constexpr FishType GoldShark = 13;
    static constexpr FishType RetiredGoldFish = 14;
    static constexpr FishType GoldWhale = 15;
    static constexpr FishType LionFish = 16;
    static constexpr FishType Bass = 17;
    static constexpr FishType Dorado = 18;
    static constexpr FishType WolfFish = 19;
    static constexpr FishType Piranha = 20;
    static constexpr FishType GoldPiranha = 21;
    static constexpr FishType Basslet = 22;
    static constexpr FishType Sunfish = 23;
    static constexpr FishType TrunkFish = 24;
    static constexpr FishType Aracana = 25;
    static constexpr FishType Grouper = 26;
    static constexpr FishType Arothron = 27;
    static constexpr FishType TigerFish = 28;
    static constexpr FishType Sturgeon = 29;
    static constexpr FishType ZebraShark = 30;
    static constexpr FishType MantaRay = 31;
    static constexpr FishType FlyingFish = 32;
    static constexpr FishType LumpFish = 33;
    static constexpr FishType Retired = 34;
    static constexpr FishType Catfish = 35;
    static constexpr FishType Cuttlefish = 36;

    static constexpr FishType First = BlueFish;
    static constexpr FishType Last = Cuttlefish;
};

/// Gold fish drop a lucky box when they are caught.
constexpr bool isGoldFish(FishType kind) {
    return kind == FishKind::GoldShark || kind == FishKind::RetiredGoldFish || kind == FishKind::GoldWhale ||
           kind == FishKind::GoldPiranha;
}

constexpr bool isFishExist(FishType kind) { return kind != FishKind::Retired; }

}  // namespace lagoon
