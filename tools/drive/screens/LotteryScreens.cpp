/*
 * Shows the lucky draw box, the list of won prizes and the badge wheel in chosen states. For the
 * golden boxes openBox does the work: it sets the VIP level and the day's count, makes a box,
 * gives it its past draws and shows the layer for its code. The factories around it vary the
 * arguments or add a tap afterwards. The wheel screens build on each other, and paidFor runs a
 * whole screen first and then delivers an advert's product.
 */
#include <array>

#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "drive/Registry.h"
#include "economy/products/PurchaseManager.h"
#include "features/lottery/FortuneWheel.h"
#include "features/lottery/LuckyDrawBoxLayer.h"
#include "features/lottery/RewardedHistoryLayer.h"
#include "foundation/codes/FishType.h"

namespace lagoon {
namespace {

void present(Driver& driver, const Ref<Node>& layer) {
    Director::shared().runningScene()->addChild(layer, 1);
    driver.wait(0.5f);
}

void openBox(Driver& driver, LuckBoxType kind, int drawsMade = 0, int vipLevel = 0, int openedToday = 0) {
    driver.showScreen("battle");
    DataManager& data = DataManager::sharedManager();
    data.setVipDataWithDic({{"vip_level", std::to_string(vipLevel)}});
    for (int i = 0; i < openedToday; ++i) data.luckyDraw.addTodayOpenBoxCount();
    // addGoldenBox returns the code by which the box is known from here on. Its past draws are
    // recorded under that code before the layer is created, so that the layer opens with them.
    const int code = data.luckyDraw.addGoldenBox({}, FishKind::GoldShark);
    data.luckyDraw.addGoldenBoxDrawCountAndRound(code, drawsMade, drawsMade);
    present(driver, LuckyDrawBoxLayer::createForGolden(code, kind));
}

auto box(LuckBoxType kind, int drawsMade = 0) {
    return [=](Driver& driver) { openBox(driver, kind, drawsMade); };
}

// After ten boxes in a day, a box's first start costs coins, or spends the VIP right.
auto boxLateInTheDay(int vipLevel) {
    constexpr int kBoxesOpened = 10;
    return [=](Driver& driver) { openBox(driver, LuckBoxType::General, 0, vipLevel, kBoxesOpened); };
}

auto boxAfterTap(LuckBoxType kind, int drawsMade, int vipLevel, std::string_view button, float seconds) {
    return [=](Driver& driver) {
        openBox(driver, kind, drawsMade, vipLevel);
        driver.tap(button);
        // Comes on top of the 0.5 seconds in present. The same tap gives lottery-drawing after 1
        // second and lottery-drawn after 7.
        driver.wait(seconds);
    };
}

// A draw or a spin that was paid for while nothing could play it.
auto paidFor(void (*screen)(Driver&), AdvertPlace place) {
    return [=](Driver& driver) {
        screen(driver);
        // The product arrives only once the screen is up, with the advert's place as its number.
        PurchaseManager::sharedManager().didReceiveProductForAds(static_cast<int>(place));
        driver.wait(0.5f);
    };
}

void levelupBox(Driver& driver) {
    driver.showScreen("battle");
    present(driver, LuckyDrawBoxLayer::createForLevelup());
}

// One of each kind of picture, over and over.
auto history(int length, bool compensation) {
    return [=](Driver& driver) {
        constexpr std::array<std::pair<int, int>, 20> kPrizes{{
            {1001, 50}, {1001, 3000}, {1001, 19000}, {1002, 5},  {1002, 100}, {1002, 500}, {1004, 200},
            {1005, 3},  {1005, 300},  {1, 6},        {306, 6},   {502, 5},    {210, 1},    {105, 1},
            {601, 1},   {616, 1},     {1003, 2},     {1006, 10}, {1202, 1},   {1410, 1},
        }};
        const Array items;
        for (int i = 0; i < length; ++i) {
            // The list wraps round at 20: a length of 30 shows all the prizes and then the first
            // ten again, and 9 shows the first nine.
            const auto [code, count] = kPrizes[i % kPrizes.size()];
            // Compensation entries have the form of a gift, the others only a code and a count.
            // create gets the same flag, so the entries and the layer agree.
            items.append(compensation ? GiftItem{code, count, "other"}.toDictionary()
                                      : Dictionary{{kRewardedItemCode, code}, {kRewardedItemCount, count}});
        }
        driver.showScreen("battle");
        present(driver, RewardedHistoryLayer::create(items, compensation, compensation));
    };
}

void wheel(Driver& driver) {
    driver.showScreen("battle");

    present(driver, FortuneWheel::create(DataManager::sharedManager().getBadgeLotteryData()));
}

void wheelAfterSpin(Driver& driver) {
    wheel(driver);
    driver.tap("go_2");
    // For wheel-prepaid the product is delivered only after this wait, when the spin has had its
    // 10.5 seconds.
    driver.wait(10.5f);
}

const Screens kScreens{
    {"lottery-gold", box(LuckBoxType::Gold)},
    {"lottery-gold-paid", box(LuckBoxType::Gold, 3)},
    {"lottery-diamond", box(LuckBoxType::Diamond)},
    {"lottery-general", box(LuckBoxType::General, 1)},
    {"lottery-levelup", levelupBox},
    {"lottery-coins", boxLateInTheDay(0)},
    {"lottery-vip", boxLateInTheDay(5)},
    {"lottery-drawing", boxAfterTap(LuckBoxType::General, 0, 0, "anbg3", 1)},
    {"lottery-drawn", boxAfterTap(LuckBoxType::General, 0, 0, "anbg3", 7)},
    {"lottery-short", boxAfterTap(LuckBoxType::General, 9, 0, "anbg3", 0.5f)},
    {"lottery-lose-vip", boxAfterTap(LuckBoxType::General, 0, 5, "anbg3", 0.5f)},
    {"lottery-close", boxAfterTap(LuckBoxType::Gold, 0, 0, "close", 0.5f)},
    {"lottery-history", history(9, false)},
    {"lottery-history-pages", history(30, false)},
    {"lottery-compensation", history(4, true)},
    {"wheel", wheel},
    {"wheel-advert", wheelAfterSpin},
    {"lottery-gold-prepaid",
     paidFor([](Driver& driver) { openBox(driver, LuckBoxType::Gold, 3); }, AdvertPlace::Lottery)},
    {"wheel-prepaid", paidFor(wheelAfterSpin, AdvertPlace::BadgeWheel)},
};

}  // namespace
}  // namespace lagoon
