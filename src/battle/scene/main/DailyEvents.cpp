/*
 * Handles what depends on the day and the hour: daily resets, the ranking tip, the challenge
 * hours, waiting prizes and the notices of finished missions. Resets compare a stored moment with
 * today, and the tips compare the minute of the day with fixed or loaded times. Prize counts come
 * from server replies and go to the top layer as badges. Buildings that the player has not
 * unlocked are skipped before any request is sent.
 */
#include <algorithm>

#include "battle/bars/GameTopLayer.h"
#include "battle/scene/DayChange.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "engine/io/KeyValueStore.h"
#include "features/missions/DailyMission.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/device/UMengParameterLoader.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;

constexpr int kDefaultWheelDraws = 10;
constexpr int kRankingTipLeadMinutes = 30;
constexpr float kRankingTipWidth = 80;
constexpr float kRankingTipSeconds = 10;

/// Answers whether the moment stored under `key` was before today, and if so stores the present one.
bool rollsOver(std::string_view key) {
    KeyValueStore& store = KeyValueStore::shared();
    if (!isBeforeToday(static_cast<UnixTime>(store.getReal(key)))) return false;
    // The new stamp makes later calls on the same day answer false, so each reset needs a key of
    // its own or the first would use up the change for the others.
    store.setInt(key, Clock::now());
    return true;
}

// Counts from midnight: 11:30 is 690.
constexpr int minuteOfDay(int hour, int minute) { return hour * 60 + minute; }

bool isNowBetween(int fromMinute, int untilMinute) {
    const LocalTime now = Clock::toLocal(Clock::now());
    const int minute = minuteOfDay(now.hour, now.minute);
    // The first minute belongs to the span and the last doesn't; the start must be before the end,
    // as a span across midnight would match nothing.
    return minute >= fromMinute && minute < untilMinute;
}

// The minutes 690 to 809 and 1200 to 1319, so 13:30 and 22:00 are already outside.
bool isChallengeHour() {
    return isNowBetween(minuteOfDay(11, 30), minuteOfDay(13, 30)) ||
           isNowBetween(minuteOfDay(20, 0), minuteOfDay(22, 0));
}

bool isRankingGiftNear() {
    const int due = minuteOfDay(UMengParameterLoader::loadInt("rank_everyday_gift_time_h"),
                                UMengParameterLoader::loadInt("rank_everyday_gift_time_m"));
    // With a gift due at 21:00 this holds from 20:30 up to and including 20:58.
    return isNowBetween(due - kRankingTipLeadMinutes, due - 1);
}

// A missing status means there is no prize; a status of 0 is one still to be fetched.
bool isUnclaimed(const Value& status) { return !status.isNone() && IntValueFromString(status) == 0; }

bool holdsChallengeGift(const ServerReply& reply) {
    return isUnclaimed(reply.data()["self_ranking"]["reward_status"]);
}

}  // namespace

// The two resets have separate stamps, so one can happen without the other.
void MainGameScene::updataNewDay() {
    DataManager& data = DataManager::sharedManager();
    if (rollsOver("kDailyMissionNowTime")) data.dailyMission.resetDailyMissionData();
    if (rollsOver("kLuckBoxForBadgeNowTime")) {
        KeyValueStore& store = KeyValueStore::shared();
        const int draws = store.getInt("draw_badge_max_counts");
        // A stored maximum of 0 counts as unset and gives 10 draws.
        store.setInt("draw_badge_surplus_counts", draws != 0 ? draws : kDefaultWheelDraws);
        data.userDefault.setValueForKey("showAutomaticFight", false);
    }
}

void MainGameScene::updataTimeAndShowTips() {
    if (isRankingGiftNear()) showTipByBuildingTag(Tag::Ranking);
    if (!GameHelper::canUnlockBuilding(Tag::ChallengeRanking)) return;
    DataClassUserDefault& store = DataManager::sharedManager().userDefault;
    if (isChallengeHour()) {
        topLayer_->playMenuParticleWithTag(Tag::ChallengeRanking, 0,
                                           !store.getBoolValueForKey("has_challenge"));
    } else {
        // Cleared outside the hours, so that the next span starts as not yet challenged.
        store.setValueForKey("has_challenge", false);
    }
}

// Tips exist for the ranking building alone; others return at once, as does a device without a
// connection.
void MainGameScene::showTipByBuildingTag(GameSubLayerTag building) {
    if (building != Tag::Ranking || !GameHelper::canUnlockBuilding(building) ||
        !ReachabilityAdapater::isReachable())
        return;
    removeChildByTag(SceneTag::kBuildingTip);
    std::string names;
    for (const Value& gift : DataManager::sharedManager().giftNumberWirhRanking()["dic"].array()) {
        // Joins the names with commas and none in front: "A,B". With no names there is no tip.
        names += (names.empty() ? "" : ",") + gift.text();
    }
    if (names.empty()) return;

    const std::string text = GameHelper::formatStringByKey(
        "mingrenguan_refresh", names, UMengParameterLoader::load("rank_everyday_gift_time"));
    const auto tip = GameHelper::showBlackAndWhiteText(text, kRankingTipWidth, true, kRankingTipSeconds);
    // Lowered by half its height plus 20, so a taller tip doesn't reach up over the button: one 60
    // high lies 50 below.
    addChild(tip, GameTopLayer::getTopRightMenuPosition(building) - Vec2{0, tip->height() / 2 + 20},
             SceneDepth::kRankingTip, SceneTag::kRankingTip);
}

// There are two challenges, and a prize may wait in either.
void MainGameScene::showChallengeGiftNumber() {
    if (!GameHelper::canUnlockBuilding(Tag::ChallengeRanking)) return;
    // The second request starts when the first has answered, and its handler keeps a copy of the
    // first reply so both can be judged together. If either reply is not legal, the badge stays as
    // it was.
    HttpManager::sharedManager().getChallengeRanks(
        0, guard([this](const std::string& firstText) {
            const ServerReply first(firstText);
            if (!first.isLegal()) return;
            HttpManager::sharedManager().getChallengeRanks(
                1, guard([this, first](const std::string& secondText) {
                    const ServerReply second(secondText);
                    if (second.isLegal())
                        topLayer_->showChallengeGiftNumber(holdsChallengeGift(first) ||
                                                           holdsChallengeGift(second));
                }));
        }));
}

void MainGameScene::showFightGiftNumber() {
    if (!GameHelper::canUnlockBuilding(Tag::Versus)) return;
    HttpManager::sharedManager().updateGetSpecialRewards(guard([this](const std::string& text) {
        const ServerReply reply(text);
        if (!reply.isLegal()) return GameHelper::showMessage(GameHelper::getStringByKey("sever_error"));
        const auto waiting =
            static_cast<int>(std::ranges::count_if(reply.data(), [](const Dictionary::Entry& gift) {
                // The signature sits among the gifts in the reply and must not be counted as one.
                return gift.key != "fh_signature" && isUnclaimed(gift.value["status"]);
            }));
        // Stored as well as shown, so the number can be read again without a new request.
        DataManager::sharedManager().userDefault.setValueForKey("kFightGiftNumber", waiting);
        topLayer_->showFightGiftNumber(waiting);
    }));
}

void MainGameScene::dailyMissionFinished(const Value& type) {
    // One notice at a time: a mission finished while another notice is up gets none.
    if (childByTag(SceneTag::kMissionNotice) || DataManager::sharedManager().dailyMission.isNoRemind())
        return;
    const auto mission = static_cast<DailyMission::MissionType>(IntValueFromString(type));
    const Ref<Node> notice = DailyMission::getInstance().displayMissionFinishNotice(mission);
    // Without a notice there must be no finger either.
    if (!notice) return;
    addChild(notice, SceneDepth::kNotice, SceneTag::kMissionNotice);
    if (const Ref<MenuItem> button = topLayer_->getMenuItemWithTag(Tag::DailyMission)) {
        const auto finger = GameHelper::fingerSpriteAtPosition(button->worldPosition());
        // The finger has the same tag as the notice, so that both are found when the tip closes.
        addChild(finger, SceneDepth::kNotice, SceneTag::kMissionNotice)->setRotation(180);
    }
}

// Removes in a loop because the notice and its finger share one tag; it ends when no child with
// that tag is left.
void MainGameScene::dailyMissionFinishTipClosed() {
    while (const Ref<Node> piece = childByTag(SceneTag::kMissionNotice)) piece->removeFromParent();
}

}  // namespace lagoon
