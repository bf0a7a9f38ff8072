/*
 * Counts how often things happened and answers whether a limit is reached, and keeps a running
 * score for each fish type. The counts live in dictionaries of the DataManager, so they last as
 * long as the saved game.
 */
#include "data/DataManager.h"
#include "data/StoredNumbers.h"

namespace lagoon {
namespace {

constexpr int kGuideShowings = 3;
constexpr std::array<std::string_view, 4> kGuideKeys{"user_guide_for_sword", "user_guide_for_shark",
                                                     "user_guide_for_page", "user_guide_for_superweapon"};

std::string scoreKey(int fishType) { return formatText("fish_type_%d", fishType); }

}  // namespace

bool DataManager::getMarkTimesForKey(std::string_view name, int max) {
    // With a max of 3 the first three calls answer true; after that the count stays at 3.
    if (markTimesInfo.contains(name) && IntValueFromString(markTimesInfo[name]) >= max) return false;
    addToCount(markTimesInfo, name, 1);
    return true;
}

bool DataManager::shouldShowUserGuide(int guide) {
    if (!check(guide >= 0 && guide < std::ssize(kGuideKeys), "no such guide")) return false;
    // Counts first and compares then, so showings 1 to 3 pass and the fourth does not.
    return addToCount(userGuideInfo, kGuideKeys[guide], 1) <= kGuideShowings;
}

bool DataManager::isShowPurchaseLayer() {
    if (purchase.getOpenPurchaseNumber() < DataClassPurchase::kPromptPeriod) return true;
    purchase.addOpenPurchaseNumber(DataClassPurchase::kPromptPeriod);
    return false;
}

int DataManager::getAllFishScoreWithType(int fishType) const {
    return userDefault.getIntValueForKey(scoreKey(fishType));
}

void DataManager::addAllFishScoreWithType(int fishType, int score) {
    // The sum stops at the limit of the number instead of wrapping round.
    userDefault.setValueForKey(scoreKey(fishType), saturatedSum(getAllFishScoreWithType(fishType), score));
}

void DataManager::recoverAllFishScoreWithType(int fishType, int /*score*/) {
    userDefault.setValueForKey(scoreKey(fishType), 0);
}

}  // namespace lagoon
