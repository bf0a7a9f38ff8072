/*
 * Checks the player's own record: what survives a restart, how balances, levels and energy are
 * bounded, and how days are counted. Most tests call the record directly or through the data
 * manager and read the result back at once. Those about time move a test clock that starts at
 * noon, so the hours in them count from there. The account tests look into the key-value store
 * instead, where entries carry the user's ID in their names.
 */
#include "engine/io/KeyValueStore.h"
#include "foundation/helper/GameHelper.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

constexpr int kHour = 3600;

class UserRecord : public PlayerTest {
protected:
    // Bound once and still read after restart(), so a restart has to refill this object, not
    // replace it.
    DataClassUser& user = data.user;
};

TEST_F(UserRecord, EveryFieldSurvivesARestart) {
    // Values are compared as text, so energy is written with six decimals. The name holds a quote,
    // a backslash and a line break to test the escaping.
    const Dictionary saved = json(R"({
        "gameSeconds": "1", "onlinegameSeconds": "0", "fortuneWheelEnabled": "1", "addBulletNum": "2",
        "openBagCount": "3", "fishID": "id", "userKey": "key", "userName": "\"海\\\n", "time": "4", "level": "5",
        "coins": "6000000000", "diamonds": "7", "energy": "37.500000", "extraEnergy": "0.250000", "exp": "8",
        "fishCount": "9", "fishGoldCount": "10", "fishCoins": "11", "bulletBags": "12", "serverNumber": "13",
        "loginTime": "14", "exitTime": "15", "loginDays": "16", "giftCode": "code", "usageId": "17",
        "deviceInfoUploaded": "1", "deviceInfoSkipTime": "18"})");
    // Loads a copy, because the original is changed below and serves as the expectation.
    user.load(saved.copy());
    user.addCompensationData("sorry");
    user.addCoinsForSingleBullet(90);
    user.addDiamondUsage(true, 4, "", "", {{"platform", "store"}, {"other", "x"}});
    data.addOnlineTime(30);
    // The diamond record above took the next number, 17 + 1, and is looked up under 18 later. The
    // 30 online seconds are not expected back: onlinegameSeconds stays "0".
    saved.set("usageId", "18");
    restart();

    const Dictionary wrapped = user.wrapUserInfo();
    for (const auto& [key, value] : saved) EXPECT_EQ(wrapped[key].text(), value.text()) << key;
    EXPECT_EQ(user.getCompensationData()[0]["date"].text(), "20260114120000");
    EXPECT_EQ(user.maxIncome(), 90);
    // Of the two extra members only "platform" is kept, and the empty type turns into "no_type".
    const Dictionary usage = user.getDiamondUsageDataById(18);
    EXPECT_THAT(usage.keys(), testing::UnorderedElementsAre("diamond", "is_reduce", "type", "data", "time",
                                                            "current_diamond", "platform"));
    EXPECT_EQ(usage["type"].text(), "no_type");
    EXPECT_EQ(usage["current_diamond"].text(), "7");
}

TEST_F(UserRecord, BalancesNeitherOverdrawNorWrap) {
    // A new player has 200 coins and 10 diamonds, so each of these is one too many. The smallest
    // long has no positive counterpart, so a check that negates the amount would overflow.
    EXPECT_FALSE(data.offsetUserCoins(-201));
    EXPECT_FALSE(data.offsetUserDiamonds(-11));
    EXPECT_FALSE(data.offsetUserCoins(std::numeric_limits<long>::min()));
    EXPECT_TRUE(data.offsetUserCoins(-200));
    EXPECT_EQ(data.getUserCoins(), 0);

    data.offsetUserDiamonds(std::numeric_limits<long>::max());
    EXPECT_EQ(data.getUserDiamonds(), std::numeric_limits<long>::max());
    // The sum of 4,000,000,000 stops at the largest int, 2,147,483,647. The -5 must change
    // nothing, or the result would be five lower.
    for (const int coins : {2'000'000'000, 2'000'000'000, -5}) data.addFishCoins(coins);
    EXPECT_EQ(user.fishCoins, std::numeric_limits<int>::max());
}

TEST_F(UserRecord, LevelsCostExperienceAndRaiseTheMultiple) {
    user.setLevel(5);
    // One point short keeps level 5. The next point completes the price, which is then deducted,
    // leaving 0.
    user.addEXP(GameHelper::expNeededAtLevel(5) - 1);
    user.levelUpgrade();
    EXPECT_EQ(user.getLevel(), 5);
    user.addEXP(1);
    user.levelUpgrade();
    EXPECT_EQ(user.getLevel(), 6);
    EXPECT_EQ(user.getEXP(), 0);

    // Levels between two steps keep the lower multiple: 3 still gives 2, and 7 still gives 5.
    const std::map<int, int> multiples{{1, 1},   {2, 2},   {3, 2},   {4, 5},    {7, 5},    {10, 10},
                                       {13, 20}, {16, 30}, {18, 50}, {22, 100}, {23, 1000}};
    for (const auto& [level, multiple] : multiples) {
        user.setLevel(level);
        EXPECT_EQ(user.getMaxMultiple(), multiple) << level;
    }
}

TEST_F(UserRecord, EnergyIsCappedByTheBestWeaponAndBoughtEnergyGoesFirst) {
    // Without a super weapon the cap is 0. With the net, 80 is credited as 40, and the next 80
    // stops at 50. The manager's figure leaves out the 10 extra, while the record's includes it:
    // 50 + 10 = 60.
    data.addEnergy(10);
    EXPECT_EQ(user.getEnergy(), 0);
    data.setSuperWeaponAvailable(SuperWeaponType::BigNet);
    data.addEnergy(80);
    EXPECT_EQ(data.getEnergy(), 40);
    data.addEnergy(80);
    data.addExtraEnergy(10);
    EXPECT_EQ(data.getEnergy(), 50);
    EXPECT_EQ(user.getEnergy(), 60);

    data.removeEnergy(5);
    EXPECT_EQ(data.getExtraEnergy(), 5);
    // The 5 extra left go first, and the other 20 come off the 50, leaving 30.
    data.removeEnergy(25);
    EXPECT_EQ(data.getExtraEnergy(), 0);
    EXPECT_EQ(data.getEnergy(), 30);
}

TEST_F(UserRecord, TheBestShotCountsUntilTenTheNextMorning) {
    for (const int coins : {40, 90, 60}) {
        user.addCoinsForSingleBullet(coins);
        driver().jumpClock(1);
    }
    // From noon this leads to about 9:30 the next day, when the 90 still counts. One hour more
    // passes ten o'clock.
    driver().jumpClock(21.5 * kHour);
    EXPECT_EQ(user.maxIncome(), 90);
    driver().jumpClock(kHour);
    EXPECT_EQ(user.maxIncome(), 0);

    // Old days do not pile up in the save.
    user.addCoinsForSingleBullet(5);
    EXPECT_EQ(user.wrapUserInfo()["singleBulletIncomeInfo"].dictionary().size(), 1);
}

TEST_F(UserRecord, LoginDaysCountConsecutiveDates) {
    const long noon = Clock::now();
    // Hours after noon: 11 is the same date, 13 is one o'clock the next day, 40 the day after.
    // Going back to 30 resets the count, 61 falls on the third day and gives 1, and 120 comes
    // after a skipped date.
    const std::pair<int, int> daysAfterHours[]{{0, 0}, {11, 0}, {13, 1}, {40, 2}, {30, 0}, {61, 1}, {120, 0}};
    for (const auto& [hours, days] : daysAfterHours) {
        user.updateLoginTime(noon + hours * kHour);
        EXPECT_EQ(user.getLoginDays(), days) << hours;
    }
}

TEST_F(UserRecord, TheAccountIsKeptForEachUserAndItsKeyNeverInClear) {
    data.setFishID("42");
    data.setUserKey("top secret");
    // Only the leading digits are kept.
    data.setUploadTime("1234abc");
    KeyValueStore& store = KeyValueStore::shared();
    EXPECT_EQ(store.getText("fish_id_0"), "42");
    EXPECT_EQ(store.getText("0_uploade_time"), "1234");
    EXPECT_EQ(DataManager::tripleDecrypt("cfcd208495d565ef66e7dff9f98764da", store.getText("user_key_0")),
              "top secret");
    EXPECT_EQ(data.getUserKey(), "top secret");

    // Text that cannot be decrypted reads as no key at all.
    store.setText("user_key_0", "damaged");
    EXPECT_EQ(data.getUserKey(), "");
    identity.setFetionUserID("77");
    EXPECT_FALSE(data.hasAccount());
}

TEST_F(UserRecord, TheFirstDeviceIdStays) {
    KeyValueStore::shared().remove("uniqueID");
    // The first 16 bytes are kept as 32 hex digits: '0' becomes 30 and the last byte ff. The rest
    // is cut off.
    data.setDeviceUniqueID("0123456789abcde\xff and more");
    data.setDeviceUniqueID("another identifier");
    EXPECT_EQ(data.getDeviceUniqueID(), "303132333435363738396162636465ff");
}

}  // namespace
}  // namespace lagoon
