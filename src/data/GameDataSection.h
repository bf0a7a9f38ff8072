/*
 * Gives the parts of the save file typed identifiers and ties them to the text they are stored
 * under. The enumerators count up from 0 and sectionName uses that number as an index into the
 * name array, so both lists have to keep the same order and length.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace lagoon {

/// The top-level sections of the save file.
enum class GameDataSection {
    User,
    Config,
    Prop,
    Badge,
    BadgeChange,
    LuckBox,
    Order,
    MarkTimes,
    BuildingUnlock,
    Strength,
    Vip,
    Challenge,
    ChallengeBoard,
    GameStatus,
    FeedBack,
    GiftCode,
    Tutorial,
    FailedOrder,
    Fight,
    DebugApk,
    UserGuide,
    CoolingSystem,
    Store,
    Shortcut,
    VersionUpdate,
    Mission,
    Broadcast,
    RunActivity,
    PushTag,
    LocalizeFile,
    Purchase,
    Coin,
    UserDefault,
    ImmediateFight,
    DailyMission,
    NewWeapon,
};

/// The stored name of each section, in the order of GameDataSection.
inline constexpr std::array<std::string_view, 36> kGameDataSectionNames{
    "userInfo",      "configInfo",        "propInfo",           "badgeInfo",          "badgeChangeInfo",
    "luckBoxInfo",   "orderInfo",         "markTimesInfo",      "buildingUnlockInfo", "strengthInfo",
    "vipInfo",       "challengeInfo",     "challengeBoardInfo", "gameStatusInfo",     "feedBackInfo",
    "giftCodeInfo",  "tutorialInfo",      "failedOrderInfo",    "fightInfo",          "debugApkInfo",
    "userGuideInfo", "coolingSystemInfo", "storeInfo",          "shortcut",           "versionUpdate",
    "missionInfo",   "broadcastInfo",     "runActivityInfo",    "umengPushInfo",      "localizeFileInfo",
    "purchaseInfo",  "coinInfo",          "userDefaultInfo",    "immediatefightinfo", "dailyMissionInfo",
    "newWeaponInfo",
};

// The stored spelling cannot be worked out from the enumerator: Shortcut is "shortcut", without
// the usual "Info", and ImmediateFight is "immediatefightinfo", all in lower case.
constexpr std::string_view sectionName(GameDataSection section) {
    return kGameDataSectionNames[static_cast<std::size_t>(section)];
}

// Leaving out a name would move the last one to an earlier index and stop the build here. A
// section added after NewWeapon needs a larger array, and this check moved on to it.
static_assert(sectionName(GameDataSection::NewWeapon) == "newWeaponInfo");

}  // namespace lagoon
