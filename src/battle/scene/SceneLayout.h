#pragma once

#include "foundation/helper/GameHelper.h"

namespace lagoon {

/// The stacking of the battle scene's children, from the back.
struct SceneDepth {
    static constexpr int kBackground = 0;
    static constexpr int kFish = 1;
    static constexpr int kCatchEffects = 1;
    static constexpr int kWave = 2;
    static constexpr int kSword = 2;
    static constexpr int kLuckyBox = 2;
    static constexpr int kBars = 3;
    static constexpr int kOverBars = 3;
    static constexpr int kTopBar = 4;
    static constexpr int kRankingTip = 4;
    static constexpr int kBaits = 5;
    static constexpr int kBoxMessage = 5;
    static constexpr int kNotice = 6;
    static constexpr int kMission = 7;
    static constexpr int kLottery = 8;
    static constexpr int kHints = 9;
    static constexpr int kOnlineGift = 9;
    static constexpr int kDimming = 10;
    static constexpr int kPrompt = 10;
    static constexpr int kPopUp = 11;
    static constexpr int kRewardCoins = 13;
    static constexpr int kGoldShortage = 14;
    static constexpr int kGiftPrompt = 15;
    static constexpr int kTideFlash = 16;
    static constexpr int kWeaponSpotlight = 17;
    static constexpr int kOverPopUps = 18;
    static constexpr int kLevelUp = 19;
    static constexpr int kButtonSpotlight = 19;
    static constexpr int kBlinkingLabel = 20;
    static constexpr int kFront = 100;
};

/// The children of the battle scene that are found again by their tag.
struct SceneTag {
    static constexpr int kBadgeSpotlight = 38;
    static constexpr int kWeaponSpotlight = 55;
    static constexpr int kFirstGamePrompt = 100;
    static constexpr int kUnlockCardPrompt = 101;
    static constexpr int kBuildingTip = 300;
    static constexpr int kRankingTip = 302;
    static constexpr int kEnergySpotlight = 304;
    static constexpr int kSuperWeaponSpotlight = 305;
    static constexpr int kBlinkingLabel = 307;
    static constexpr int kGoldShortage = 308;
    static constexpr int kFinalScore = 310;
    static constexpr int kMissionNotice = 311;
    static constexpr int kBigGift = 312;
    static constexpr int kTrialBanner = 314;
    static constexpr int kOfferButton = 1000;
    static constexpr int kIntro = 9000;

    /// On the bottom bar: the finger and the text that announce a new cannon.
    static constexpr int kNewWeaponFinger = 19;
    static constexpr int kNewWeaponText = 20;
};

/// A point that lies so many pixels from a reference point of the screen, y up.
inline Vec2 offsetFrom(ReferencePointType reference, Vec2 pixels) {
    return GameHelper::caculatePosition2(GameHelper::getReferencePoint(reference), pixels);
}

/// Where rewards that must wait are seen to go.
inline Vec2 backpackPlace() { return offsetFrom(ReferencePointType::BottomCenter, {450, 40}); }

}  // namespace lagoon
