/*
 * Plays the activities through their record and reads the outcome back from the JSON that the
 * record hands out. Most tests sign in, gain levels, pay or take offers, then compare a row of
 * status letters, a count or an expiry time. The clock is jumped rather than waited for, and a
 * restart() in between shows what outlives a run. The last test walks through the shipped gifts
 * instead and checks their data.
 */
#include "data/gifts/GiftItem.h"
#include "foundation/helper/GameHelper.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

using enum ActivityType;

constexpr int kDay = 86400;

class ActivityRecord : public PlayerTest {
protected:
    Dictionary info(ActivityType type) { return json(record.getActivityInfo(type))["data"].dictionary(); }
    Value item(ActivityType type, int index) { return info(type)["list"].array()[index]; }

    /// A letter for each item: - not reached, O open, R received, X expired.
    std::string statuses(ActivityType type) {
        std::string letters;
        // Statuses begin at -1, so adding 1 turns them into a place in the row of letters: -1
        // gives -, 0 gives O, 1 gives R and 2 gives X.
        for (const Value& entry : info(type)["list"].array())
            letters += "-ORX"[IntValueFromString(entry["status"]) + 1];
        return letters;
    }

    void reachLevel(int level) {
        data.user.setLevel(level);
        record.levelUp();
    }

    bool isGiven(std::string_view offer) {
        return json(record.addSpecialOffersGoods(offer))["success"].text() == "1";
    }

    // Stays bound to the same object across restart(), so a restart has to reload that object in
    // place.
    DataClassRunActivity& record = data.runActivity;
};

TEST_F(ActivityRecord, SigningInCountsDaysInARowAndPaysEachOnce) {
    restart();  // A first run that ended before any activity was read.
    record.increaseSignDays();
    record.increaseSignDays();
    EXPECT_EQ(statuses(Sign), "O------");
    EXPECT_EQ(giftItems(json(record.receiveActivityGift("sign", "1"))["data"]["content"].array()),
              giftItems(item(Sign, 0)["content"].array()));
    restart();
    // Day 1 is already received, day 2 is not reached yet and the third name does not exist. A
    // refusal is an empty text.
    for (const auto& [name, day] : {std::pair{"sign", "1"}, {"sign", "2"}, {"unknown", "1"}}) {
        EXPECT_EQ(record.receiveActivityGift(name, day), "") << name << day;
    }

    // The jumps add up. Counted from the first signing as day 0, day 1 makes two in a row, going
    // back to day 0 changes nothing, day 3 breaks the run to 0 and day 4 makes it 1. The total is
    // 4, as the return to day 0 is not counted twice.
    for (const auto& [daysLater, inARow] : {std::pair{1, "2"}, {-1, "2"}, {3, "0"}, {1, "1"}}) {
        driver().jumpClock(daysLater * kDay);
        record.increaseSignDays();
        EXPECT_EQ(info(Sign)["con_sign_times"].text(), inARow);
    }
    EXPECT_EQ(info(Sign)["sign_times"].text(), "4");
    EXPECT_EQ(statuses(Sign), "RO-----");
}

TEST_F(ActivityRecord, LevelsOpenGiftsAndEveryTenthOneABundleForAnHour) {
    reachLevel(15);
    EXPECT_EQ(statuses(LevelGift), "OOO-------");
    EXPECT_EQ(statuses(LevelLimit), "-------");
    reachLevel(20);
    EXPECT_EQ(record.checkActivityReceiveable(LevelLimit, Array::of({"1", "2", "99"})).size(), 1);
    // The hour includes its end: after exactly 3600 seconds a bundle can still be received, and
    // one second later the bundle of level 20 is refused and shows as X.
    driver().jumpClock(3600);
    EXPECT_NE(record.receiveGiftOfLevelLimit(10), "");
    driver().jumpClock(1);
    EXPECT_EQ(record.receiveGiftOfLevelLimit(20), "");
    reachLevel(30);
    EXPECT_EQ(statuses(LevelLimit), "RXO----");
}

TEST_F(ActivityRecord, PaymentsAddUp) {
    record.madePurchase(3);
    EXPECT_EQ(statuses(Charge), "O----");
    restart();
    record.madePurchase(7);
    EXPECT_EQ(statuses(Charge), "OOO--");
    EXPECT_EQ(info(Charge)["pay_count"].text(), "10.000000");
}

TEST_F(ActivityRecord, APrivilegeCardPaysDailyAndEveryPurchaseIsWorthThirtyDays) {
    // Counts from the start of today, so the time of day at which the card was bought does not
    // matter.
    const auto daysLeft = [&] {
        return (LongValueFromString(item(SpecialRight, 1)["goods_info"]["intime"]) -
                Clock::startOfDay(Clock::now())) /
               kDay;
    };
    record.purchasedSpecialRight(2);
    EXPECT_EQ(daysLeft(), 30);
    EXPECT_NE(record.receiveGiftOfSpecialRight(2), "");
    restart();
    EXPECT_EQ(statuses(SpecialRight), "-R-");
    driver().jumpClock(kDay);
    EXPECT_EQ(statuses(SpecialRight), "-O-");
    // One of the first 30 days is over, so 29 + 30 = 59 remain. After the card has run out, a
    // purchase counts from today again and gives a plain 30.
    record.purchasedSpecialRight(2);
    EXPECT_EQ(daysLeft(), 59);

    driver().jumpClock(100 * kDay);
    EXPECT_EQ(statuses(SpecialRight), "---");
    record.purchasedSpecialRight(2);
    EXPECT_EQ(daysLeft(), 30);
    EXPECT_EQ(statuses(SpecialRight), "-O-");
}

TEST_F(ActivityRecord, OffersAreGivenByTheirRulesAndRunOut) {
    EXPECT_FALSE(isGiven("all"));
    EXPECT_TRUE(isGiven("no_pay1"));
    EXPECT_TRUE(isGiven("no_pay_long"));
    restart();
    // A day later no_pay1 is still used up, while no_pay_long can be given again and gets a fresh
    // hour.
    driver().jumpClock(kDay);
    EXPECT_FALSE(isGiven("no_pay1"));
    EXPECT_TRUE(isGiven("no_pay_long"));
    EXPECT_EQ(LongValueFromString(record.getSpecialOffersExistGoods()["specialOffersno_pay_long"]["intime"]),
              Clock::now() + 3600);
    data.userDefault.setValueForKey("first_charge_by_money", true);
    EXPECT_FALSE(isGiven("no_pay2"));
    EXPECT_TRUE(isGiven("pay_user1"));

    // An offer saved as open reads -1 once its time has passed, with no further call to
    // checkSpecialOffersTime() in between.
    record.saveSpecialOfferInfo(
        formatText(R"({"data": {"list": [{"status": "0", "intime": "%d"}]}})", Clock::now() + 5));
    EXPECT_FALSE(record.checkSpecialOffersTime());
    driver().jumpClock(6);
    EXPECT_EQ(json(record.getSpecialOfferInfo())["data"]["list"].array()[0]["status"].text(), "-1");
}

TEST_F(ActivityRecord, EveryShippedGiftStartsShutCanBeToldApartAndHasAPicture) {
    std::vector<Array> gifts;
    for (const ActivityType type : {LevelLimit, Sign, GrowPlan, Charge, SpecialRight, LevelGift}) {
        std::set<std::string> subTypes;
        for (const Value& entry : info(type)["list"].array()) {
            EXPECT_EQ(entry["status"].text(), "-1");
            EXPECT_TRUE(subTypes.insert(entry["sub_type"].text()).second);
            EXPECT_LE(entry["content"].array().size(), 3);
            gifts.push_back(entry["content"].array());
        }
    }
    // The points of the missions together must reach the price of every chest, or a chest could
    // never be opened.
    int points = 0;
    for (const auto& [name, mission] : data.dailyMission.getAllListData()["list"].dictionary()) {
        points += IntValueFromString(mission["taskNum"]);
    }
    for (const auto& [index, chest] : data.dailyMission.getRewardData()["awards"].dictionary()) {
        EXPECT_LE(IntValueFromString(chest["expend"]), points);
        gifts.push_back(chest["award"].array());
    }

    // Guards the loop below, which would pass without checking anything if the gift data had
    // failed to load.
    ASSERT_GT(gifts.size(), 30u);
    for (const Array& gift : gifts) {
        EXPECT_FALSE(gift.empty());
        for (const GiftItem& part : giftItems(gift)) {
            EXPECT_GT(part.count, 0);
            EXPECT_TRUE(SpriteFrames::find(GameHelper::propNamneWithTypeAndNumber(part.kind, part.code)))
                << part.code;
        }
    }
}

}  // namespace
}  // namespace lagoon
