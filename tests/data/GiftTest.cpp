/*
 * Follows gifts from their item codes to the stores they fill, and from the same items to the
 * prompt that shows them. Saving and showing are separate: saveGiftData() changes the player's
 * data, while the prompt only displays. The other tests cover the coins that accrue while the
 * player is away, the pictures of the items and the layout of many items on one plate.
 */
#include "data/gifts/GiftItem.h"
#include "data/gifts/GiftLayout.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "platform/Analytics.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

class Gifts : public PlayerTest {
protected:
    /// Shows a prompt over a button that counts its presses.
    Ref<Node> prompt(const std::vector<GiftItem>& items, bool closable) {
        Scene& scene = *Director::shared().runningScene();
        // The button goes into the scene before the prompt does, so that it lies underneath and a
        // press that leaks through is counted.
        addButton(scene, MenuItem::create("use_bg.png", "", [this] { ++pressesBelow; }), kButtonBelow);
        // The tag 42 matters: the notification of a closed prompt carries it as its value.
        const auto node = scene.addChild(
            GameHelper::showGiftWithArrary(giftList(items), nullptr, "For you", closable), 1, 42);
        driver().wait(0.6f);
        return node;
    }

    static constexpr Vec2 kButtonBelow{60, 40};
    int pressesBelow = 0;
};

TEST_F(Gifts, EachCodeReachesItsStore) {
    const auto& coinNotes = watch(notice::kCoinDidChange);
    GameHelper::saveGiftData(giftList({GiftItem::coins(300),
                                       GiftItem::diamonds(5),
                                       {1003, 2, "other"},
                                       {1004, 7, "other"},
                                       {0, 1, "prop"},
                                       {501, 2, "special_prop"},
                                       {305, 3, "bait"},
                                       {304, 1, "card"},
                                       {603, 9, "badge"},
                                       {1202, 0, "other"}}),
                             "test");
    // Counted before the restart, so that notifications from loading cannot mix in.
    EXPECT_EQ(coinNotes.size(), 1u);
    restart();

    // The player starts with 200 coins and 10 diamonds, hence 500 and 15. The amount is not used
    // everywhere: nine of badge 603 count as one, and code 1202 unlocks its weapon even with an
    // amount of 0.
    EXPECT_EQ(data.getUserCoins(), 500);
    EXPECT_EQ(data.getUserDiamonds(), 15);
    EXPECT_EQ(data.user.getDiamondUsageDataById(2)["current_diamond"].text(), "15");
    EXPECT_EQ(data.user.getBulletBags(), 2);
    EXPECT_EQ(data.getEXP(), 7);
    EXPECT_EQ(JsonParser::stringFromInfo(data.prop.getUnactivatedInfo()), R"({"0":"1","305":"3","501":"2"})"
                                                                          "\n");
    EXPECT_EQ(data.prop.getATempCard(), 304);
    EXPECT_EQ(data.badgeInfo["badgesCount"]["badge_3"].text(), "1");
    EXPECT_TRUE(data.isSuperWeaponAvailable(SuperWeaponType::BigNet));

    // Without a reason as second argument the diamonds leave no usage record, so there is none
    // with the number 3.
    GameHelper::saveGiftData(giftList({GiftItem::diamonds(5)}));
    EXPECT_FALSE(data.user.getDiamondUsageDataById(3)) << "logged without a reason";
}

TEST_F(Gifts, OtherCodesGrantNothingAndOnlyCannonsGoUnreported) {
    // Comparing the whole save as text catches a change in any store, not just in the expected
    // ones.
    const auto before = JsonParser::stringFromInfo(data.wrapGameData());
    int records = 0;
    platform::Analytics::setListener([&](const std::string&) { ++records; });
    for (const int code : {-1, 450, 700, 1000, 1005, 1007, 1300})
        GameHelper::saveGiftData(giftList({{code, 1, "other"}}));
    // Neither the stray text nor the cannon adds a record, so the count stays at the seven codes
    // above.
    GameHelper::saveGiftData(Array::of({"not an item", GiftItem{1001, 1, "newWeapon"}.toDictionary()}));
    // The listener refers to a local variable, so it has to be taken out before the test returns.
    platform::Analytics::setListener({});
    EXPECT_EQ(JsonParser::stringFromInfo(data.wrapGameData()), before);
    EXPECT_EQ(records, 7);
}

TEST_F(Gifts, FreeCoinsAccrueByTheHourUpToTwoHundred) {
    EXPECT_TRUE(data.offsetUserCoins(-200));
    EXPECT_EQ(getCoinsWillGive(), 0) << "never played before";
    // Whole hours are worth 33 coins each and the gift stops at a balance of 200. From 0 coins,
    // 5.9 hours count as 5 and give 165, while the sixth hour fills up to 200 instead of 198. From
    // 150 coins, two hours give 50 instead of 66. A clock set back gives nothing.
    const struct {
        int coins;
        double hoursAway;
        int due;
    } cases[]{{150, 0.9, 0}, {150, 1, 33}, {150, 2, 50}, {0, 5.9, 165},
              {0, 6, 200},   {199, 10, 1}, {500, 10, 0}, {0, -3, 0}};
    for (const auto& [coins, hoursAway, due] : cases) {
        data.user.setCoins(coins);
        data.user.setExitTime(Clock::now() - static_cast<long>(hoursAway * 3600));
        EXPECT_EQ(getCoinsWillGive(), due) << coins << " coins, " << hoursAway << " h";
    }
}

TEST_F(Gifts, EveryItemPictureIsInASheetThatStaysLoaded) {
    std::set<std::string> pictures;
    for (const char* kind : {"card", "special_prop", "prop", "bait", "gem", "other", "title", "badge"}) {
        for (int code = 0; code < 1300; ++code)
            pictures.insert(GameHelper::propNamneWithTypeAndNumber(kind, code));
    }
    // Codes without a picture answer an empty name. The set drops repeated names, so 66 is the
    // number of different pictures and has to change when one is added.
    pictures.erase("");
    EXPECT_EQ(pictures.size(), 66u);
    for (const std::string& picture : pictures) EXPECT_TRUE(SpriteFrames::find(picture)) << picture;
    EXPECT_EQ(GameHelper::propNamneWithTypeAndNumber("newWeapon", 1401), "cannon_7.png");
    EXPECT_EQ(GameHelper::propNamneWithTypeAndNumber("newWeapon", 1407), "cannon_41.png");
}

TEST_F(Gifts, AClosablePromptBlocksTheScreenUntilItsButtonIsPressed) {
    const auto& closings = watch(notice::kGiftPromptClosed);
    prompt({GiftItem::coins(300), {1004, 70, "other"}, {1, 0, "prop"}}, true);
    // The prompt itself grants nothing: the 300 coins it shows are not added to the 200.
    EXPECT_EQ(data.getUserCoins(), 200);
    for (const char* shown : {"For you", "300", "70", "sword_use"})
        EXPECT_TRUE(driver().sees(shown)) << shown;
    // An amount of 0 is left out, though the item's name is shown.
    EXPECT_FALSE(driver().sees("0"));
    // Far longer than a prompt without a button stays, to prove that this one waits for its
    // button.
    driver().wait(5);
    driver().tap(kButtonBelow);
    EXPECT_EQ(pressesBelow, 0);

    driver().tap("close");
    EXPECT_THAT(closings, testing::ElementsAre(Value("42")));
    driver().tap(kButtonBelow);
    EXPECT_EQ(pressesBelow, 1);
}

TEST_F(Gifts, APhoneCreditPromptHasItsOwnWordsAndThisOneGoesByItself) {
    const auto& closings = watch(notice::kGiftPromptClosed);
    const Ref<Node> node = prompt({{GiftItem::kPhoneCredit, 10, "customPhone"}}, false);
    EXPECT_TRUE(shows("canAwardTip") && driver().sees("10元话费"));
    // The amount appears within the sentence and not as a label of its own; sees() therefore has
    // to match whole texts.
    EXPECT_FALSE(driver().sees("For you") || driver().sees("10"));
    // With the wait in prompt() this makes 3.3 seconds. The reference keeps the node alive after
    // its removal, so that its parent can still be asked for.
    driver().wait(2.7f);
    EXPECT_FALSE(node->parent());
    EXPECT_TRUE(closings.empty());
}

TEST(GiftLayout, ManyItemsStayOnThePlateWithoutOverlapping) {
    for (int count = 7; count <= 40; ++count) {
        const GiftLayout layout = GiftLayout::forCount(count);
        ASSERT_EQ(std::ssize(layout.slots), count);
        // Slightly smaller than the item, so that neighbours which share an edge do not count as
        // overlapping through rounding.
        const float side = GiftLayout::kItemWidth * layout.scale - 0.01f;
        for (const Vec2& slot : layout.slots) {
            const Rect box = Rect::around(slot, {side, side});
            // Two opposite corners are enough, since the plate and the box are both upright
            // rectangles.
            EXPECT_TRUE(GiftLayout::kPlate.contains(box.at(0, 0)) &&
                        GiftLayout::kPlate.contains(box.at(1, 1)));
            const auto touches = [&](Vec2 other) {
                return box.intersects(Rect::around(other, {side, side}));
            };
            // The box is compared with its own slot too, so the count is 1 when nothing else
            // touches it.
            EXPECT_EQ(std::ranges::count_if(layout.slots, touches), 1);
        }
    }
}

}  // namespace
}  // namespace lagoon
