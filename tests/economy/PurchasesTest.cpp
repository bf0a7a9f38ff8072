/*
 * Plays purchases from the order to the credited goods. An order goes out through BuyOptionsLayer
 * or the purchase manager as a buyProduct call on the recorded activity, the test answers with
 * purchaseFinished, and the goods are credited while the driver runs on. Most tests take a
 * snapshot of the player's belongings before and compare it afterwards, so unwanted gains show up
 * as well as missing ones. Goods that leave no trace there are counted by their notifications. The
 * last test feeds store and server replies straight into a product table.
 */
#include "EconomyTest.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/products/PurchaseManager.h"
#include "economy/weapons/WeaponForSale.h"
#include "engine/io/KeyValueStore.h"

namespace lagoon {
namespace {

class PurchasesTest : public EconomyTest {
protected:
    void SetUp() override {
        battle();
        activity();
    }

    static PurchaseManager& store() { return PurchaseManager::sharedManager(); }

    void answer(std::string_view storeId, std::string_view code) {
        store().purchaseFinished(storeId, "trade", code, "");
        // The answer needs running time to take effect, so the checks may only follow this wait.
        driver().wait(0.2f);
    }
};

// All that a product can change, as "what amount" for whatever is not zero.
std::map<std::string, long> belongings() {
    DataManager& data = DataManager::sharedManager();
    std::map<std::string, long> owned{
        {"coins", data.getUserCoins()},
        {"diamonds", data.getUserDiamonds()},
        {"no adverts", KeyValueStore::shared().getBool(GameHelper::kAdvertsRemovedKey)}};
    for (const int weapon : {1, 2, 3, 4, 1423, 1413, 1419, 1420, 1410, 1416}) {
        // A weapon is entered as 0 or 1, so buying it shows up as a gain of exactly 1.
        owned[formatText("weapon %d", weapon)] = WeaponForSale{weapon}.isOwned();
    }
    for (const auto& [code, count] : data.prop.getUnactivatedInfo())
        owned["item " + code] = IntValueFromString(count);
    return owned;
}

using Gains = std::map<std::string, long>;

// The snapshot is taken by value because looking up a missing name inserts it with 0. An item that
// the player did not have before therefore counts in full.
Gains gainsSince(std::map<std::string, long> before) {
    Gains gains;
    for (const auto& [what, amount] : belongings()) {
        if (amount != before[what]) gains[what] = amount - before[what];
    }
    return gains;
}

TEST_F(PurchasesTest, EachProductCreditsExactlyItsGoods) {
    // The position in this list is the product index, so the groups must be added in product
    // order: 7 of diamonds, 5 of coins, 9 draws, 10 weapons, 1 gift, 3 cards and 3 single
    // products. That makes 38, with the first coins at index 7 and the first weapon at 21.
    std::vector<Gains> expected;
    for (const long amount : {500, 1100, 1700, 2300, 2900, 3500, 20})
        expected.push_back({{"diamonds", amount}});
    for (const long amount : {24000, 48000, 72000, 96000, 500}) expected.push_back({{"coins", amount}});
    expected.insert(expected.end(), 9, {{"draw", 1}});
    for (const int weapon : {1, 2, 3, 4, 1423, 1413, 1419, 1420, 1410, 1416}) {
        expected.push_back({{formatText("weapon %d", weapon), 1}});
    }
    expected.push_back({{"diamonds", 1000}, {"item 1", 8}, {"item 301", 2}, {"item 9", 3}});
    expected.insert(expected.end(), 3, {{"card", 1}});
    expected.insert(expected.end(), {Gains{{"offer", 1}}, Gains{{"coins", 60000}}, Gains{{"no adverts", 1}}});
    ASSERT_EQ(expected.size(), 38u);

    // On an empty stage, because the battle adds a gift of coins to each super weapon.
    emptyStage();
    // These three kinds do not appear among the belongings, so their posts are counted instead.
    const std::map<std::string, std::vector<Value>*> announced{
        {"draw", &listenTo(notice::kLuckyBoxPurchased)},
        {"card", &listenTo(notice::kSpecialRightPurchased)},
        {"offer", &listenTo(notice::kSpecialOfferPurchased)}};
    auto& finished = listenTo(notice::kFinishPurchaseMade);
    for (ProductIndex index = 0; index < product::kCount; ++index) {
        const auto before = belongings();
        BuyOptionsLayer::create(index);
        // One order is sent per round, so call number index belongs to this product. The store id
        // is taken from the order itself, which also proves that the order went out.
        answer(std::get<std::string>(activity().callsOf("buyProduct").at(index).arguments[0]), "1");
        Gains gains = gainsSince(before);
        for (const auto& [what, posts] : announced) {
            // Emptying the list while counting it keeps this post from being credited to the next
            // product as well.
            if (!posts->empty()) gains[what] = std::ssize(std::exchange(*posts, {}));
        }
        EXPECT_EQ(gains, expected[index]) << "product " << index;
    }
    EXPECT_EQ(finished.size(), 38u);

    const auto before = belongings();
    // The loop has already paid for the gift once, so a second payment must add nothing.
    answer(store().getProductID(product::kNewPlayerGift), "1");
    EXPECT_THAT(gainsSince(before), IsEmpty());
}

TEST_F(PurchasesTest, AnOrderPausesTheGameAndAnythingButAPaymentCreditsNothing) {
    const auto before = belongings();
    const std::string coins = store().getProductID(product::kFirstCoins);
    // The three answers are a known product with code 0, an unknown product with the paying code
    // 1, and a known product with code -1. The game has to resume after each of them, even when
    // the answer names another product than the one ordered, but only -1 shows a failure message.
    for (const auto& [storeId, code] : {std::pair{coins, "0"}, {"no.such.product", "1"}, {coins, "-1"}}) {
        BuyOptionsLayer::create(product::kFirstCoins);
        EXPECT_TRUE(Director::shared().isPaused());
        answer(storeId, code);
        EXPECT_FALSE(Director::shared().isPaused());
        EXPECT_EQ(driver().sees("Purchase failed"), code == std::string("-1"));
    }
    // Delivery is also tried directly with no product at all, past the check of the store id.
    store().didReceiveProduct(product::kNone, 1, Dictionary::none());
    EXPECT_THAT(gainsSince(before), IsEmpty());
    // A payment for something that is no product is still reported, so that it can be looked into.
    std::vector<std::string> reported;
    for (const auto& [id, record] : data().purchase.wrapData()["k_data"].dictionary())
        reported.push_back(record["k_bill"].text());
    EXPECT_THAT(reported, ElementsAre("no.such.product"));
    EXPECT_FALSE(data().userDefault.getBoolValueForKey(PurchaseManager::kHasPaidKey));
}

TEST_F(PurchasesTest, WhatCannotBeOrderedLeavesTheGameRunning) {
    // kCount is one past the last index. The order is turned down with a null layer and one logged
    // problem.
    EXPECT_EQ(BuyOptionsLayer::create(product::kCount), nullptr);
    EXPECT_EQ(Log::takeProblems().size(), 1u);
    // The game resumes when an answer comes in. Without the activity's method there can be no
    // answer, so pausing would leave the game stuck.
    activity().missing.insert("buyProduct");
    BuyOptionsLayer::create(0);
    EXPECT_FALSE(Director::shared().isPaused());
}

TEST_F(PurchasesTest, PaidGoodsOutliveAChangeOfSceneAndAreSavedAtOnce) {
    store().purchaseFinished(store().getProductID(0), "trade", "1", "store");
    // The scene is replaced between the payment and its delivery, so the delivery must not hang on
    // the scene that was running when the answer came.
    Director::shared().runScene(make<Scene>());
    driver().wait(0.2f);
    // Reading the player again discards whatever was only in memory, so the 500 diamonds count
    // only if they were saved with the delivery.
    data().intializeData("0");
    EXPECT_EQ(data().getUserDiamonds(), DataClassUser::kStartingDiamonds + 500);
}

TEST_F(PurchasesTest, TheActivityGetsTheOrderInFull) {
    using Arguments = std::vector<platform::ActivityValue>;
    // The price is that of the whole order: three times 1.99 gives 5.97. The method is sent as a
    // number, 5 for Telecom, in the same place where the order below carries 1.
    store().makePurchase(1, 3, "about", PaymentMethod::Telecom);
    EXPECT_EQ(activity().callsOf("buyProduct").back().arguments,
              (Arguments{"com.gp_lagoonvoyagerquest_c3.002", 3, "", "5.97", "100 diamonds", "about", 5,
                         "5329810"}));
    BuyOptionsLayer::create(1, true);
    EXPECT_EQ(activity().callsOf("buyProduct").back().arguments[6], platform::ActivityValue(1));
}

TEST_F(PurchasesTest, OnlyDiamondsComeInQuantitiesAndAdvertDiamondsAreNoFirstPurchase) {
    const auto before = belongings();
    // This has to run first, while no purchase has been made, to show that the 20 diamonds from an
    // advert do not count as one.
    store().didReceiveProductForAds(1);
    EXPECT_EQ(data().getFirstPurchaseMade(), 0);
    store().didReceiveProduct(0, 3, Dictionary::none());
    store().didReceiveProduct(product::kFirstCoins, 3, Dictionary::none());
    // The diamonds are 20 from the advert plus 3 times 500. The coins stay at a single 24000
    // although 3 were asked for, and they leave the recorded first purchase at 1500 diamonds.
    EXPECT_EQ(gainsSince(before), (Gains{{"diamonds", 1520}, {"coins", 24000}}));
    EXPECT_EQ(data().getFirstPurchaseMade(), 1500);
    EXPECT_TRUE(data().getFirstPurchaseisDiamond());
}

TEST(ProductTable, TakesWhatTheStoreAndTheServerSay) {
    ProductTable table;
    table.didReceiveSkuDetails(R"([
        {"productId": "com.gp_lagoonvoyagerquest_c3.001", "price_amount": "1.29", "title": "Gems", "description": "d"},
        {"productId": "com.gp_lagoonvoyagerquest_c3.002", "price_amount": 2.49}, {"productId": "other", "title": "x"}])");
    EXPECT_FLOAT_EQ(table.getProductPrice(0), 1.29f);
    EXPECT_EQ(table.getProductName(0), "Gems");
    EXPECT_EQ(table.getProductDesc(0), "d");
    // The second entry has its price as a number and no title or description, and the product
    // keeps the table's own price and name. The unknown id is passed over.
    EXPECT_FLOAT_EQ(table.getProductPrice(1), 1.99f);
    EXPECT_EQ(table.getProductName(1), "100 diamonds");

    // Server ids start at 1, so id 8 lands at index 7, and 99 is skipped. The list replaces the
    // table instead of being merged into it, so product 0, which it does not name, has a count of
    // 0.
    table.replaceProducts(Array::of({Dictionary{{"id", "8"}, {"num", "5"}}, Dictionary{{"id", "99"}}}));
    EXPECT_EQ(table.getProductCount(7), 5);
    EXPECT_EQ(table.getProductCount(0), 0);
}

}  // namespace
}  // namespace lagoon
