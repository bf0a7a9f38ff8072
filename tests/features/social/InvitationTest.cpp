/*
 * Covers invitation codes from typing to payment: the format check, the submission to the server,
 * and the gifts that the screen then hands out one by one. Gifts wait in the player's data, either
 * from a server reply or put there by setGiftArray(), and takeGift() collects the one on show
 * before the next can appear.
 */
#include "features/social/GiftCodeLayer.h"
#include "features/social/InvitationGift.h"
#include "foundation/codes/CardCode.h"
#include "foundation/helper/GameHelper.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

TEST(GiftCode, HasSixToTenDigitsOrCharactersFromCapitalAToSmallZ) {
    // The underscore lies between capital Z and small a in ASCII, so the single range from A to z
    // takes it in.
    for (const char* good : {"abC123", "ab_123", "0123456789"})
        EXPECT_TRUE(isWellFormedGiftCode(good)) << good;
    // The last one is nine bytes long in UTF-8, a length that would do, so it has to fail on its
    // characters.
    for (const char* bad : {"", "abc12", "abc-123", "abc 123", "01234567890", "鱼鱼鱼"})
        EXPECT_FALSE(isWellFormedGiftCode(bad)) << bad;
}

class Invitation : public ServerTest {
protected:
    void open() {
        Director::shared().runningScene()->addChild(GiftCodeLayer::create(GameSubLayerTag::Share, {}, true));
        driver().wait(0.5f);
    }

    void submit(std::string_view code) {
        GameHelper::hideMessage();
        driver().tap(*driver().first<EditBox>());
        driver().type(std::string(code) + "\n");
        driver().tap("invite_submit");
        settle();
    }

    void takeGift() {
        driver().tap("achievement_get");
        // The button goes at once, which prevents a second tap on the same gift. The wait gives
        // the next gift time to come up.
        EXPECT_FALSE(driver().sees("achievement_get"));
        driver().wait(1.1f);
    }
};

TEST_F(Invitation, TheGiftsOfSubmittedCodesComeOneAtATime) {
    signUp();
    server.answer("submit_code.php",
                  {R"({"data":{"gift":[{"gift_type":101,"param":0},{"gift_type":121,"param":75}]}})"});
    const long coins = data.getUserCoins();
    open();
    submit("abc");
    EXPECT_TRUE(shows("gift_code_invite_code_incorrect"));
    // The refused "abc" is still in the field, so typing "123" completes it to "abc123". That is
    // also the only code the server sees.
    submit("123");
    EXPECT_TRUE(shows("gift_code_invite_code_submitted"));
    EXPECT_EQ(driver().first<EditBox>()->text(), "");
    EXPECT_THAT(queries("submit_code.php"), testing::ElementsAre("fh_id=4711&gift_code=abc123"));

    driver().wait(5);
    EXPECT_TRUE(shows("gift_code_send_and_reward"));
    takeGift();
    EXPECT_TRUE(driver().sees("On the house: 75 coins"));
    takeGift();
    EXPECT_FALSE(driver().sees("achievement_get"));
    // Type 101 pays 200 and type 121 pays its param of 75.
    EXPECT_EQ(data.getUserCoins(), coins + 275);
    EXPECT_EQ(driver().probe("badges"), 1);
}

TEST_F(Invitation, EachTypePaysItsDueAndLeavesTheSaveFile) {
    struct Case {
        const char *type, *param;
        int coins, card;
    };
    // An entry that has nothing to do with the waiting gifts. It must be the only key left after
    // each round.
    data.giftCodeInfo.set("reward_gfit", json(R"({"0":{"status":1}})"));
    open();
    // Only type 121 takes its amount from param, and then only if it is above zero. The unknown
    // 999 pays nothing in spite of its 50.
    for (const Case& gift : {Case{"110", "0", 500, -1},
                             {"121", "0", 0, -1},
                             {"121", "-5", 0, -1},
                             {"204", "0", 200, kEnergyCard},
                             {"308", "0", 200, kBadgeCard},
                             {"999", "50", 0, -1}}) {
        SCOPED_TRACE(gift.type);
        const long coins = data.getUserCoins();
        data.setGiftArray(Array::of({Dictionary{{"gift_type", gift.type}, {"param", gift.param}}}));
        driver().first<GiftCodeLayer>()->checkedGiftTemp();
        takeGift();
        EXPECT_EQ(data.getUserCoins() - coins, gift.coins);
        // Asking for the card does not use it up, so three reads agree; -1 means none. The card of
        // one case must not linger: 999 follows the badge card and expects -1.
        for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(data.prop.getATempCard(), gift.card);
        EXPECT_THAT(data.giftCodeInfo.keys(), testing::ElementsAre("reward_gfit"));
    }
}

TEST_F(Invitation, TheRulesCloseBeforeTheScreenDoes) {
    open();
    driver().tap("invite_detail");
    EXPECT_TRUE(shows("gift_code_detail_rules_top"));
    driver().tap("close");
    EXPECT_FALSE(shows("gift_code_detail_rules_top"));
    driver().tap("close");
    driver().wait(0.5f);
    EXPECT_FALSE(driver().first<GiftCodeLayer>());
}

}  // namespace
}  // namespace lagoon
