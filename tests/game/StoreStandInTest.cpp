/*
 * Checks what the store does with a purchase or an advert under each policy and through its own
 * sheet. A request pauses the game until its answer comes, and the coin balance then tells whether
 * it was paid.
 */
#include <filesystem>
#include <fstream>

#include "economy/products/PurchaseManager.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using StoreStandIn = GameTest;

constexpr int kStartingCoins = 10200;
constexpr int kCoinsInPack = 24000;

void buyCoins() {
    PurchaseManager::sharedManager().makePurchase(product::kFirstCoins, 1, "", PaymentMethod{});
}

TEST_F(StoreStandIn, EveryPolicyAnswersLaterAndOnlyApprovalPays) {
    Driver& game = battle();
    // All three run in one battle, so approval has to come last: the refusals leave 10200, and
    // approval makes it 34200.
    for (const auto& [policy, paid] : {std::pair{"cancel", 0}, {"fail", 0}, {"approve", kCoinsInPack}}) {
        platform::Settings::current().store = policy;
        buyCoins();
        EXPECT_TRUE(Director::shared().isPaused()) << policy;
        game.wait(1);
        EXPECT_FALSE(Director::shared().isPaused()) << policy;
        EXPECT_EQ(game.probe("coins"), kStartingCoins + paid) << policy;
    }
}

TEST_F(StoreStandIn, ApprovalIsOnlyTheDriversDefault) {
    const std::filesystem::path folder = testing::TempDir() + "store-policy";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // driver() is called.
    std::ofstream(folder / "settings.json") << R"({"store": "cancel"})";
    options.dataDirectory = folder.string();
    driver();
    EXPECT_EQ(platform::Settings::current().store, "cancel");
}

TEST_F(StoreStandIn, TheSheetTakesEveryTouchAndAsksAboutOneRequestAtATime) {
    driver().showScreen("store-purchase");
    buyCoins();
    driver().tap(Vec2{100, 250});
    driver().tap("store_cancel");
    driver().wait(1);
    EXPECT_EQ(driver().probe("coins"), kStartingCoins);

    // The sheet can still be confirmed after a cancel because a second request was waiting; only
    // that one pays.
    driver().tap("store_confirm");
    driver().wait(1);
    EXPECT_FALSE(driver().sees("store_board"));
    EXPECT_EQ(driver().probe("coins"), kStartingCoins + kCoinsInPack);
}

TEST_F(StoreStandIn, AnAdvertPaysOnlyWhenItIsWatchedToItsEnd) {
    driver().showScreen("store-advert");
    driver().wait(2);
    driver().tap("store_cancel");
    // Together with the 2 seconds before, this outlasts the 3.5 that earn the reward below, so a
    // late payment would show.
    driver().wait(3);
    EXPECT_EQ(driver().probe("coins"), kStartingCoins);

    driver().showScreen("store-advert");
    driver().wait(3.5f);
    EXPECT_GT(driver().probe("coins"), kStartingCoins);
    EXPECT_FALSE(Director::shared().isPaused());
}

}  // namespace
}  // namespace lagoon
