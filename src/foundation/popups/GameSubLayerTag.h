#pragma once

#include <string_view>

namespace lagoon {

/// Names a pop-up. The top bar's buttons carry the same numbers as their node tags, so some of these
/// are commands rather than panels, and others belong to features that this edition does not open.
enum class GameSubLayerTag : int {
    None = 0,
    Backpack = 1,
    Achievements = 2,
    BadgePawn = 3,
    BadgeCollect = 4,
    DeepSeaGold = 5,
    Messages = 6,
    Guild = 7,
    ChallengeRanking = 8,
    Ranking = 9,
    AutoFire = Ranking,  ///< The top bar reuses the ranking's button for automatic fire.
    Aquarium = 10,
    Reinforce = 11,
    GameHall = 12,
    Share = 13,
    OfferWall = 14,
    Feedback = 15,
    RedemptionCode = 16,
    Settings = 17,
    BadgeTransform = 18,
    BadgeChange = 19,
    Purchase = 20,
    PropShop = 21,
    PurchaseShortcut = 22,
    PropShopShortcut = 23,
    Vip = 24,
    DeepSeaGoldShortcut = 25,
    CrossPromotion = 26,
    LoginLottery = 27,
    MenuGroup = 28,
    Nickname = 29,
    NewVersion = 30,
    ShareShortcut = 31,
    VersusRanking = 32,
    VersusRewards = 33,
    Versus = 34,
    LastRank = 35,
    BuildingMenu = 36,
    ReinforceTeaching = 37,
    BadgeTeaching = 38,
    CannonCooling = 39,
    GetReward = 40,
    SpecialOffer = 41,
    OnlineRewards = 42,
    VersusLog = 43,
    VersusTeaching = 44,
    RemoveAds = 45,
    MoreGames = 46,
    FetionRanking = 47,
    FetionDailyRanking = 48,
    Logout = 49,
    ChangeBackground = 50,
    FriendVersus = 51,
    DailyMission = 52,
    WeaponSystem = 53,
    BuyWeapon = 54,
    CandyTeaching = 55,
};

/// The tag as a node tag.
constexpr int toInt(GameSubLayerTag tag) { return static_cast<int>(tag); }

/// The name under which the analytics service knows the pop-up.
std::string_view sublayerLabel(GameSubLayerTag tag);

}  // namespace lagoon
