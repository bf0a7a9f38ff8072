/*
 * Drives the prop shop through its buttons and checks balance, stock and battle effects. Most
 * tests open the shop on a named page with a known number of diamonds, order through a good's
 * dialog and compare what was charged with what arrived. Bought goods either go into the stock or
 * are used at once, and props used at once start only when the shop closes. Goods sent by the
 * server come by two ways, the timed list and the discount menu, which share the ordering but
 * differ in their texts.
 */
#include "EconomyTest.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/shop/ShopCell.h"
#include "economy/shop/ShopGoods.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "foundation/dialogs/UICustomLayerAlertLayer.h"
#include "foundation/text/JsonParser.h"

namespace lagoon {
namespace {

class ShopTest : public EconomyTest {
protected:
    void openShop(std::string_view page, long diamonds = 1000) {
        battle();
        data().user.setDiamonds(diamonds);
        open(GameSubLayerTag::PropShop, Dictionary{{"page", page}});
    }

    PropShopLayer& shop() { return *driver().first<PropShopLayer>(); }
    std::size_t dialogs() { return driver().all<UICustomLayerAlertLayer>().size(); }

    void order(std::string_view good, int count, std::string_view button) {
        press(good);
        // The dialog starts at one unit, so plus is pressed once less than the wanted count.
        for (int more = 1; more < count; ++more) press("public_plus");
        press(button);
    }

    void receiveTimedGoods(std::string_view list) {
        // The server's time is fixed at 1000, so remaining times can be worked out from a good's
        // intime.
        shop().didReceiveTimedGoods(formatText(R"({"data": {"timestamp": 1000, "list": [%s]}})", list));
        driver().step();
    }
};

TEST(ShopRules, DiscountsRoundUpAndLevelGiftsTakeNoRoom) {
    // The second number is the tenths still to be paid: 9 tenths of 25 are 22.5, rounded up to 23,
    // and 10 tenths leave the price alone.
    EXPECT_EQ(discountedPrice(25, 9), 23);
    EXPECT_EQ(discountedPrice(60, 10), 60);
    EXPECT_EQ(ShopPages::weaponPagesFor(11, 3), 1);
    EXPECT_EQ(ShopPages::weaponPagesFor(11, 4), 2);
}

TEST_F(ShopTest, TabsArrowsAndSwipesTurnThePages) {
    // An unknown page name falls back to the first page.
    openShop("no such page");
    EXPECT_EQ(shop().currentPage(), 0);
    press(text("shop_bait"));
    EXPECT_EQ(shop().currentPage(), 4);
    const Vec2 left = GameHelper::myPos(290, 200);
    const Vec2 right = GameHelper::myPos(680, 200);
    // From page 4 the first two swipes reach the last page, 6, and the third must stay there.
    for (int swipe = 0; swipe < 3; ++swipe) driver().drag(right, left);
    EXPECT_EQ(shop().currentPage(), 6);
    press("ranking_top_r");  // Only the arrow back is left.
    EXPECT_EQ(shop().currentPage(), 5);
    press("top_close");
    EXPECT_TRUE(GameSubLayerManager::sharedManager().empty());
}

TEST_F(ShopTest, BuyingStocksTheGoodsAndAShortBalanceLosesNothing) {
    // Two units cost 160, which leaves 59 of the 219. That is too little for the whale bait, so
    // nothing is charged, stocked or loaded, and the shop turns to its diamond page.
    openShop("prop", 219);
    order("superenergy_shelf", 2, "buydia");
    EXPECT_EQ(stockOf(502), 2);
    EXPECT_TRUE(driver().sees("59"));

    order("whalebait_shelf", 1, "buy_use");
    EXPECT_EQ(data().getUserDiamonds(), 59);
    EXPECT_EQ(stockOf(304), 0);
    EXPECT_EQ(props().baitInUse(), 0u);
    EXPECT_EQ(shop().currentPage(), shop().pages().diamonds());
}

TEST_F(ShopTest, GoodsUsedAtOnceReachTheBattleAndLeaveNoStock) {
    openShop("prop");
    order("energy_shelf", 3, "buy_use");
    // Three units give 75 energy, 25 from each.
    EXPECT_FLOAT_EQ(data().getExtraEnergy(), 75);
    order("pause_shelf", 1, "buy_use");
    EXPECT_EQ(data().getUserDiamonds(), 1000 - 60 - 20);
    EXPECT_EQ(stockOf(501) + stockOf(2), 0);
    EXPECT_TRUE(driver().sees(text("prop_shop_use_prop")));
    press("achievement_close");

    // While Pause is loaded, the dialog of the speed-up does not offer to use it at once.
    press("speedup_shelf");
    EXPECT_FALSE(driver().sees("buy_use"));
    press("achievement_close");
    // Pause is loaded but not yet enabled, so its time does not run while the player is still
    // shopping. Closing the shop starts it.
    EXPECT_FALSE(props().isPropEnabled(PropType::Pause));
    press("top_close");
    EXPECT_TRUE(props().isPropEnabled(PropType::Pause));
}

TEST_F(ShopTest, ASeventhKindOfBaitStaysInTheStock) {
    openShop("prop");
    // Baits 302 to 307 fill the six places, so the shark bait, 301, would be a seventh kind. It
    // has been paid for and must go into the stock instead of being lost.
    for (int bait = 302; bait <= 307; ++bait) props().loadBait(bait, 1, false);
    order("sharkbait_shelf", 1, "buy_use");
    EXPECT_EQ(stockOf(301), 1);
    EXPECT_TRUE(driver().sees(text("propTooMuchAlert_bait")));
}

TEST_F(ShopTest, TheUseTipReplacesAnOpenDialogAndCanBeSilencedFromItsFourthShowing) {
    openShop("prop");
    // A dialog is already open before the first tip, so a count of one shows that the tip took its
    // place and was not laid on top.
    press("sword_shelf");
    for (int showing = 1; showing <= 4; ++showing) {
        props().load(PropType::DoubleScore, 1, false);
        driver().step();
        EXPECT_EQ(dialogs(), 1u);
        // The switch that silences the tip is offered at the fourth showing and not before. Once
        // it is pressed, a further load opens no dialog.
        EXPECT_EQ(driver().sees("badge_change_hookbg"), showing == 4);
    }
    press("badge_change_hookbg");
    press("achievement_close");
    props().load(PropType::DoubleScore, 1, false);
    EXPECT_EQ(dialogs(), 0u);
}

TEST_F(ShopTest, AnAdvertCanBeWatchedOnceInThirtySeconds) {
    openShop("coin");
    activity();
    press("play_ad_button");
    // The second press falls into the waiting time and must not reach the activity.
    press("play_ad_button");
    ASSERT_EQ(activity().callsOf("showUnityAds").size(), 1u);
    EXPECT_EQ(activity().callsOf("showUnityAds")[0].arguments[0], platform::ActivityValue(2));
    EXPECT_FALSE(driver().sees("Free"));
    // The clock jumps 29 seconds and the driver then runs for one more, which completes the
    // thirty.
    driver().jumpClock(29);
    driver().wait(1);
    EXPECT_TRUE(driver().sees("Free"));
    press("play_ad_button");
    EXPECT_EQ(activity().callsOf("showUnityAds").size(), 2u);
}

TEST_F(ShopTest, ABundleIsChargedOnceAndCreditedForEveryUnit) {
    constexpr std::string_view kBundle = R"({"gid": "7", "name_en": "Bundle", "price": "30", "intime": 91060,
        "content": [{"name": "1001", "num": "500"}, {"name": "301", "num": "2"}]})";
    openShop("diamond");
    const long coins = data().getUserCoins();
    receiveTimedGoods(kBundle);
    // 91060 less the server's 1000 leaves 90060 seconds, which is one day, one hour and one
    // minute.
    EXPECT_TRUE(driver().sees("1d 1h left"));
    order("shuang", 2, "buydia");
    // Two bundles at 30 cost 60, and their contents are doubled: 1000 coins and 4 baits.
    EXPECT_EQ(data().getUserDiamonds(), 940);
    EXPECT_EQ(data().getUserCoins(), coins + 1000);
    EXPECT_EQ(stockOf(301), 4);

    data().storeInfo.set("disData", JsonParser::infoFromString(formatText(R"({"list": [%s]})", kBundle)));
    shop().clickDisMenu(0);
    // The dialog is already open, so the first press meant for the good is itself a plus. With the
    // one from the loop that makes three units, for 90 diamonds and 6 baits.
    order("public_plus", 2, "buydia");
    EXPECT_EQ(data().getUserDiamonds(), 940 - 90);
    EXPECT_EQ(stockOf(301), 4 + 6);
}

TEST_F(ShopTest, ADiscountGoodShowsTheServersOwnDescriptionAndAPriceWithoutABlank) {
    constexpr std::string_view kGood = R"({"gid": "8", "name_en": "Pack", "price": "40", "pay_type": "jewel",
        "desc": "甲", "desc_en": "A", "content": [{"name": "301", "num": "1"}]})";
    openShop("diamond");
    data().storeInfo.set("disData", JsonParser::infoFromString(formatText(R"({"list": [%s]})", kGood)));
    // The labels are read anew at each call because the second dialog is another one, with its own
    // texts.
    const auto dialogLines = [this] {
        std::vector<std::string> lines;
        for (const Ref<Label>& label : driver().all<Label>()) lines.push_back(label->text());
        return lines;
    };
    const std::string price = text("diamondToProp_price");
    shop().clickDisMenu(0);
    // The same good shows desc and "40" directly followed by the currency when it comes from the
    // discount menu, but desc_en and a blank after the price when it comes from the timed list.
    EXPECT_THAT(dialogLines(), testing::AllOf(Contains(testing::EndsWith("甲")),
                                              testing::Not(Contains(testing::EndsWith("A"))),
                                              Contains(price + "40" + text("diam"))));
    press("achievement_close");

    receiveTimedGoods(kGood);
    press("shuang");
    EXPECT_THAT(dialogLines(),
                testing::AllOf(Contains(testing::EndsWith("A")), Contains(price + "40 " + text("diam"))));
}

TEST_F(ShopTest, PicturesFindTheirGoodsAndStayInThePlayersFolder) {
    openShop("diamond");
    const std::string folder = Files::writableDirectory() + "inner/";
    const auto paint = [](const std::string& path) { return ImageFile::savePng(Image::blank(8, 8), path); };
    ASSERT_TRUE(paint(Files::writableDirectory() + "outside.png"));
    // From here on outside.png lies one folder above the player's own. The gid "../outside" would
    // lead to that existing picture, so its cell must keep the placeholder.
    ASSERT_TRUE(Files::setWritableDirectory(folder));
    receiveTimedGoods(
        R"({"gid": "a", "img": "http://127.0.0.1:1/a"}, {"gid": "b", "img": "http://127.0.0.1:1/b"},
                         {"gid": "../outside"})");
    ASSERT_TRUE(paint(folder + "b.png"));
    // The picture of the second good is reported as ready. Only the cell whose gid matches the
    // file may change; the first one goes on waiting.
    postNotification("addsprite1", folder + "b.png");

    std::vector<bool> hasPlaceholder;
    for (const Ref<ShopCell>& cell : driver().all<ShopCell>()) {
        hasPlaceholder.push_back(std::ranges::any_of(cell->children(), [](const Ref<Node>& child) {
            const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
            return sprite && sprite->pictureName() == "shuang.png";
        }));
    }
    // The timed goods stand in the first three cells, and the shop's other cells do not matter
    // here.
    hasPlaceholder.resize(3);
    EXPECT_THAT(hasPlaceholder, ElementsAre(true, false, true));
}

TEST_F(ShopTest, EveryDialogHasItsTexts) {
    loadPlayer();
    // These codes are added by hand to those of the shop's goods, so that their dialog texts are
    // checked too.
    std::vector<int> codes{0, 4, 5, 6, 7, 8, 14, 15, 16, 19, 401, 402, 403, 404};
    for (const ShopGood& good : shopGoods()) codes.push_back(good.code);
    for (const int code : codes) {
        const DialogKeys keys = dialogKeysOf(code);
        for (const std::string& key : {keys.name, keys.info, keys.price})
            EXPECT_TRUE(GameHelper::findStringByKey(key)) << key;
    }
}

}  // namespace
}  // namespace lagoon
