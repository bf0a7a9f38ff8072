/*
 * Changes the player's records through the data manager, restarts, and checks what was read back.
 * Most tests follow that order, so a value has to pass through the save and not merely stay in
 * memory. Some add a jump of the clock for counts that belong to a day, and some watch
 * notifications, which they check before the restart. Stored values are mostly texts, which is why
 * the checks compare texts or turn lists into numbers first.
 */
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/codes/Notifications.h"
#include "foundation/text/ValueText.h"
#include "platform/Settings.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using Records = PlayerTest;

constexpr int kDay = 86400;

// Without a field name the entries themselves are read; with one, that field of each entry.
std::vector<int> numbers(const Array& list, std::string_view field = {}) {
    std::vector<int> found;
    for (const Value& entry : list) found.push_back(IntValueFromString(field.empty() ? entry : entry[field]));
    return found;
}

TEST_F(Records, PropsNeverGoBelowZeroAndOnlyGainsAreNew) {
    data.prop.addPropsWithType(5, 2);
    // A removal beyond the stock fails and takes nothing. With false as last argument the call
    // only answers whether there are enough, so the two props are still there for the next line,
    // which takes one.
    EXPECT_FALSE(data.prop.removePropsWithType(5, 3, true));
    EXPECT_TRUE(data.prop.removePropsWithType(5, 2, false));
    EXPECT_TRUE(data.prop.removePropsWithType(5, 1, true));
    data.prop.addPropsWithType(6, -3);
    // The value comes first and the key second: "30" is found under "2" below.
    data.prop.setUsePropDataWithKey("30", "2");
    data.prop.setUsePropCacheDataWithKey("9", "3");
    data.prop.setUsePropCacheDataWithKey({}, "3");
    restart();

    EXPECT_EQ(data.prop.countForDeactivatedProp(5), 1);
    EXPECT_EQ(data.prop.countForDeactivatedProp(6), 0);
    // Still 2 after one was used, as this counts what was gained and not what is left.
    EXPECT_EQ(data.prop.propNewAdd, 2);
    EXPECT_TRUE(data.prop.propNewAddInfo.empty());
    EXPECT_EQ(data.prop.getUsePropsData()["2"].text(), "30");
    EXPECT_TRUE(data.prop.getUsePropsCacheData().empty());
}

TEST_F(Records, CardsReachTheDiskAtOnceAndGoWithTheirLast) {
    restart();  // The empty card store has now been through the file.
    for (const int code : {103, 103, 104, 901}) data.prop.addCard(code);
    data.prop.removeCard(104);
    data.prop.addCardInTemp(201, 2);
    // Loads the file again over the live data. Whatever the calls above had not written by
    // themselves would be lost here.
    data.intializeData("0");  // as after a crash, without a last save

    EXPECT_EQ(data.prop.cardCount(103), 2);
    // Counts different cards and not copies: the two of 103 make 1, and 901 falls under the
    // special ones.
    EXPECT_EQ(data.prop.cardCountForNormal(), 1);
    EXPECT_EQ(data.prop.cardCountForSpecial(), 1);
    // Reading a temporary card also takes it, so the third call finds none and answers -1.
    for (const int code : {201, 201, -1}) EXPECT_EQ(data.prop.getATempCard(), code);
}

TEST_F(Records, SettingsAndTheTypedStore) {
    using enum ConfigBoolType;
    const auto& titles = watch(notice::kHomeSettingMenuTitle);
    data.config.setMusicVolume(1);
    data.config.setEffectVolume(1.5f);
    data.config.setBoolForType(IconTitle, true);
    data.config.setBoolForType(RemindLotto, false);
    // One notification for two changed settings: the reminder does not concern the titles of the
    // menu.
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]["hidden"].text(), "1");

    data.userDefault.setValueForKey("text", "1234abc");
    data.userDefault.setValueForKey("flag", false);
    data.userDefault.setValueForKey("time", 1768392000.25);
    restart();

    EXPECT_EQ(data.config.getMusicVolume(), 1);
    // The 1.5 set above is not kept, nor cut down to 1.
    EXPECT_EQ(data.config.getEffectVolume(), 0.5f);
    for (const auto type : {InterfaceDes, IconTitle, RemindActivity})
        EXPECT_TRUE(data.config.getBoolForType(type));
    for (const auto type : {ScreenShot, RemindLotto}) EXPECT_FALSE(data.config.getBoolForType(type));
    // A text is read as a number up to its first character that is not a digit. The second
    // argument is the answer for a missing key, not for a text with a strange end.
    EXPECT_EQ(data.userDefault.getLongValueForKey("text", 7), 1234);
    EXPECT_EQ(data.userDefault.getLongValueForKey("absent", 7), 7);
    EXPECT_FALSE(data.userDefault.getBoolValueForKey("flag", true));
    // The fraction .25 is exact in binary, so the values can be compared for equality; a text with
    // too few digits would lose it on the way to the disk.
    EXPECT_EQ(data.userDefault.getDoubleValueForKey("time"), 1768392000.25);
}

TEST_F(Records, AHalfDrawnBoxAndItsPrizesSurviveARestart) {
    DataClassLuckyDraw& draw = data.luckyDraw;
    for (int box = 0; box <= 10; ++box) EXPECT_EQ(draw.addGoldenBox({box, 2.5f}, 1), box);
    // Boxes 3 and 10 stay. As texts, "10" sorts before "3", so a next code taken from the last key
    // in text order would be 4 and not the 11 expected below.
    for (const int box : {0, 1, 2, 4, 5, 6, 7, 8, 9}) draw.removeGoldenBox(box);
    // Remembered to compare after the restart: what a box opens as must be settled and not drawn
    // anew on every call.
    const int opens = draw.getGoldenBoxType(3);
    draw.markGoldenBoxOpenning(3, true);
    draw.addGoldenBoxDrawCountAndRound(3, 4, 2);
    draw.setGoldenBoxCurrentItems(3, Array::of({"7", "8"}));
    // An empty list does not replace the items, so 7 and 8 are expected below.
    draw.setGoldenBoxCurrentItems(3, Array());
    draw.addReceivedItem(3, true, {{"code", "7"}});
    // There is no box 99, and the call must not mark box 3 instead.
    draw.useVIPRight(99);
    // The two gains add up to 100 in the holder but stay apart in the list of coins, where the 0
    // leaves no entry.
    for (const int count : {50, 0, 50}) draw.addRewardsIntoHolder(1001, count);
    draw.addTodayOpenBoxCount();
    restart();

    const BoxInfo box = DataClassLuckyDraw::boxInfo(draw.getGoldenBoxInfo(3));
    EXPECT_EQ(box.position, Vec2(3, 2.5f));
    EXPECT_TRUE(box.isOpening && box.drawCount == 4 && box.drawRound == 2 && !box.isVIPUsed);
    for (int again = 0; again < 20; ++again) EXPECT_EQ(draw.getGoldenBoxType(3), opens);
    EXPECT_THAT(numbers(draw.getGoldenBoxCurrentItems(3)), ElementsAre(7, 8));
    EXPECT_THAT(numbers(draw.getAllReceivedItem(3, true), "code"), ElementsAre(7));
    EXPECT_EQ(draw.addGoldenBox({}, 1), 11);
    EXPECT_EQ(draw.getRewardsInHolder()[1001].text(), "100");
    EXPECT_THAT(numbers(draw.getRewardsCoinsArray()), ElementsAre(50, 50));
    // The day is the key, with the month padded by a space and not by a zero: 2026, then " 1",
    // then "14". Changing the format would lose the count of a save made earlier the same day.
    EXPECT_EQ(draw.wrapLuckyDrawInfo()["box_draw_count_info"]["2026 114"].text(), "1");
    driver().jumpClock(kDay);
    EXPECT_EQ(draw.getTodayOpenBoxCount(), 0);
}

TEST_F(Records, TheLevelUpBoxIsMadeOnDemandAndEachNextOneIsALevelHigher) {
    DataClassLuckyDraw& draw = data.luckyDraw;
    // No box has been asked for yet, so this call has to make one before it can mark it.
    draw.markLevelupBoxOpenning(true);
    draw.setLevelupBoxCurrentItems(Array::of({"1"}));
    restart();
    BoxInfo box = DataClassLuckyDraw::boxInfo(draw.getLevelupBoxInfo());
    EXPECT_TRUE(box.uniqueCode == 0 && box.level == -1 && box.isOpening);

    // The removed box had level -1, so the next one, made by the call below, has level 0 and
    // starts without the mark or the items of the last.
    draw.removeLevelupBox();
    box = DataClassLuckyDraw::boxInfo(draw.getLevelupBoxInfo());
    EXPECT_TRUE(box.level == 0 && !box.isOpening);
    EXPECT_FALSE(draw.getLevelupBoxCurrentItems());
}

TEST_F(Records, PointsOpenDailyChestsAndANewDayShutsThem) {
    const auto& sparkles = watch(notice::kShowBuildParticle);
    const auto status = [&](int chest) {
        return data.dailyMission.getRewardData()["awards"].dictionary()[chest]["status"].text();
    };
    // 45 points are enough for the first two chests and not for the third. Statuses are -1 for
    // shut, 0 for open and 1 for received.
    data.dailyMission.setAllPoint(45);
    data.dailyMission.setRewardHaveGetStatus(1);
    // The sparkle stays on while the second chest still waits, and goes off once that is received
    // too.
    EXPECT_EQ(sparkles.back()["enable"].text(), "1");
    // Writes into the record itself and not into a copy, as the size after the restart shows.
    data.dailyMission.getProgressData().set("1", Dictionary{{"k_progress", "9"}});
    restart();
    // The outer parentheses are needed: the macro would otherwise take the commas between the
    // braces for separators of its arguments.
    EXPECT_THAT((std::array{status(1), status(2), status(3)}), ElementsAre("1", "0", "-1"));
    EXPECT_EQ(data.dailyMission.getProgressData().size(), 1);
    data.dailyMission.setRewardHaveGetStatus(2);
    EXPECT_EQ(sparkles.back()["enable"].text(), "0");

    data.dailyMission.resetDailyMissionData();
    EXPECT_EQ(data.dailyMission.getAllPoint(), 0);
    EXPECT_EQ(status(1), "-1");
    EXPECT_TRUE(data.dailyMission.getProgressData().empty());
}

TEST_F(Records, TimedMissionsAreCountedByDateAndAClockSetBackGainsNone) {
    data.mission.increaseTodayMissionCount();
    // A date of its own, apart from the one that belongs to the count: the new day below must
    // leave it at 99.
    data.mission.lastDate = 99;
    restart();
    // The count was made on the 14th. On the 13th it still stands, so setting the clock back wins
    // no further missions; two days on it is the 15th and the count starts again at 0.
    driver().jumpClock(-kDay);
    EXPECT_EQ(data.mission.getTodayMissionCount(), 1);
    driver().jumpClock(2 * kDay);
    EXPECT_EQ(data.mission.getTodayMissionCount(), 0);
    EXPECT_EQ(data.mission.todayMissionDate, 20260115);
    EXPECT_EQ(data.mission.lastDate, 99);
}

TEST_F(Records, FreeCannonsComeWithTheirLevelAndOthersAreBought) {
    const auto& unlocks = watch("enableButton");
    DataClassNewWeapon& weapons = data.newWeapon;
    data.user.setLevel(7);
    EXPECT_EQ(weapons.getMaxWeaponCannon(), WeaponCode::Basic);
    weapons.setNewWeaponUnlockWithCode(WeaponCode::Venom);
    // A repeated unlock must not list the cannon twice: the unlocked list below holds four
    // different codes.
    weapons.setNewWeaponUnlockWithCode(WeaponCode::Venom);
    weapons.setNewWeaponUnlockWithCode(WeaponCode::Candy);
    weapons.updataAllWeaponUnlock();
    weapons.setLastWeaponType(WeaponCode::Twin);
    EXPECT_EQ(unlocks.size(), 4u);
    restart();

    // The order is checked too, and the unlocked list has its own: 1419 stands before 1426 among
    // all cannons but after it here.
    EXPECT_THAT(numbers(weapons.getUnLockWeaponArray(), "code"), ElementsAre(1401, 1426, 1408, 1419));
    EXPECT_THAT(numbers(weapons.getNewWeaponData(), "code"),
                ElementsAre(1401, 1423, 1413, 1420, 1410, 1416, 1419, 1407, 1426, 1408));
    EXPECT_EQ(weapons.getLastWeaponType(), WeaponCode::Twin);
    EXPECT_EQ(weapons.getWeaponTypeForProp(), WeaponCode::None);
}

TEST_F(Records, UnreadableModelFilesLeaveAPlayableGameThatMendsWhenTheyReturn) {
    // A reference to the setting itself, so the wrong key stays in force until the second restart
    // puts the right one back.
    std::string& modelKey = platform::Settings::current().modelKey;
    const std::string rightKey = std::exchange(modelKey, "not the key of the model files");
    // The save is removed as part of the restart. Removed before it, the file would be written
    // again by the run that is ending.
    restart([&] { Files::remove(identity.getGameFileFullPath("0")); });
    data.runActivity.increaseSignDays();
    EXPECT_THAT(numbers(data.newWeapon.getUnLockWeaponArray(), "code"), ElementsAre(1401));
    EXPECT_TRUE(json(data.runActivity.getActivityInfo(ActivityType::Sign))["data"].isDictionary());
    EXPECT_EQ(data.dailyMission.getAllPoint(), 0);
    EXPECT_THAT(Log::takeProblems(), testing::Contains(testing::HasSubstr("encrypted_new_weapon")));

    // The run that ends here saves its nearly empty lists. Loading has to fill them from the model
    // files again instead of keeping them as they are.
    restart([&] { modelKey = rightKey; });
    EXPECT_EQ(data.newWeapon.getNewWeaponData().size(), 10);
    EXPECT_EQ(json(data.runActivity.getActivityInfo(ActivityType::Sign))["data"]["list"].array().size(), 7);
    EXPECT_EQ(data.dailyMission.getAllListData()["list"].dictionary().size(), 8);
    EXPECT_FALSE(data.dailyMission.getRewardData()["awards"].dictionary().empty());
}

TEST_F(Records, DrainedQueuesKeepCountingAfterARestart) {
    // Takes out the record with the number 1, which empties the queue. The next one still gets 2,
    // so a number that was already used does not come back.
    data.coinInfo.removeCoinInfo(1);
    data.broadcast.setHistoryData({{"news", "5"}});
    restart();
    EXPECT_FALSE(data.coinInfo.hasRecordsToUpload());
    EXPECT_EQ(data.coinInfo.addCoinInfo(7, 30), 2);
    EXPECT_EQ(data.coinInfo.increaseFailedTime(2), 1);
    data.purchase.appendOnePurchaseRecord("bill", "store");
    restart();
    // The failure counted before the restart is kept with its record.
    EXPECT_EQ(data.coinInfo.getFailedTime(data.coinInfo.getAnyCoinInfoID()), 1);
    EXPECT_EQ(data.purchase.wrapData()["k_data"]["1"]["k_bill"].text(), "bill");
    EXPECT_EQ(data.broadcast.getHistoryData()["news"].text(), "5");
}

TEST_F(Records, StatusAndCountersSurviveARestart) {
    EXPECT_TRUE(data.setSublayerOpened(7));
    data.unLockBackGround(2);
    data.setTutorialTemp("100%d", 4);
    // The unknown field is dropped, so the size checked below stays at 9, and a progress of 25 is
    // read back as 0.25.
    data.setVipDataWithDic({{"level_up_progress", "25"}, {"stray", "1"}});
    data.addBuildingToUnlockQueueByTag(9);
    // An entry that is not a dictionary is skipped, and the other is filed under its gift type.
    data.setGiftArray(Array::of({Dictionary{{"gift_type", "121"}}, "not a gift"}));
    data.addAllFishScoreWithType(3, 40);
    // Asking also counts: a key is granted twice, and the refusal holds after the restart. The
    // guide on the next line is granted three times, twice now and once in the next run.
    for (const bool expected : {true, true, false}) EXPECT_EQ(data.getMarkTimesForKey("x", 2), expected);
    for (const bool expected : {true, true}) EXPECT_EQ(data.shouldShowUserGuide(1), expected);
    EXPECT_FALSE(data.isShowPurchaseLayer());
    restart();

    EXPECT_FALSE(data.setSublayerOpened(7));
    EXPECT_FALSE(data.isSublayerOpened(8));
    EXPECT_TRUE(data.isUnlockBackGround(0) && !data.isUnlockBackGround(1) && data.isUnlockBackGround(2));
    // Answers a number in spite of its name: 30 for background 3.
    EXPECT_EQ(data.isUnlockBackGroundLevel(3), 30);
    EXPECT_EQ(data.getTutorialTemp("100%d"), 4);
    EXPECT_EQ(data.getVipLevelUpProgress(), 0.25f);
    EXPECT_EQ(data.vipInfo.size(), 9);
    EXPECT_EQ(data.firstTagOfCanUnlockBuilding(), 9);
    EXPECT_THAT(data.giftCodeInfo.keys(), ElementsAre("121"));
    EXPECT_EQ(data.getAllFishScoreWithType(3), 40);
    EXPECT_FALSE(data.getMarkTimesForKey("x", 2));
    for (const bool expected : {true, false}) EXPECT_EQ(data.shouldShowUserGuide(1), expected);
    EXPECT_TRUE(data.isShowPurchaseLayer());
}

TEST_F(Records, BadgesAreCountedAndExchangesGainWorth) {
    restart();  // The empty collection has now been through the file.
    data.addOneBadgeCollect(3, true);
    data.addOneBadgeCollect(3, true);
    // The 2 stored for item_2 shows as 6 in the second of the ten places below, so the names count
    // from 1 and the worth is not the stored number.
    data.badgeChangeInfo.set("item_2", "2");
    restart();
    EXPECT_EQ(data.badgeInfo["badgesCount"]["badge_3"].text(), "2");
    // Two badges of one kind make a single entry in the collection, while the count and the number
    // of new ones are both 2.
    EXPECT_EQ(data.badgeInfo["data"].array().size(), 1);
    EXPECT_EQ(data.getNewAddBadge(), 2);
    EXPECT_THAT(numbers(data.valueOfBadgeChangedItem()), ElementsAre(0, 6, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(Records, TheWheelHasEightBadgesAndTheFirstOfTheDayIsCheaper) {
    KeyValueStore::shared().setInt("draw_badge_surplus_counts", 10);
    const Dictionary wheel = data.getBadgeLotteryData();
    const std::vector<int> badges = numbers(wheel["badge"].array(), "name");
    // Stops here on a wrong size, because front() and back() below must not be called on an empty
    // list.
    ASSERT_EQ(badges.size(), 8u);
    // Looks for a neighbour that is not larger than the one before. Finding none proves that the
    // badges rise and that none appears twice.
    EXPECT_EQ(std::ranges::adjacent_find(badges, std::greater_equal()), badges.end());
    EXPECT_TRUE(badges.front() >= 601 && badges.back() <= 616);
    EXPECT_THAT(numbers(wheel["selected"].array()), testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // With 10 in the counter the first draw is free and the second costs 10. At 9 the free one is
    // gone and the prices begin with 10.
    EXPECT_THAT(numbers(wheel["diamond"].array()), ElementsAre(0, 10, 20, 20, 20, 20, 20, 20));

    KeyValueStore::shared().setInt("draw_badge_surplus_counts", 9);
    EXPECT_EQ(numbers(data.getBadgeLotteryData()["diamond"].array())[0], 10);
}

}  // namespace
}  // namespace lagoon
