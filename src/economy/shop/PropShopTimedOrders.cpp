/*
 * Turns a tap on a timed good into an order dialog, and a confirmed dialog into delivered goods.
 * Both menus pass through openTimedOrder, which begins the order and shows the dialog. The confirm
 * callback holds its own copy of the good, so what is delivered is the offer as it stood when the
 * dialog opened. Delivery charges first, and a failed charge ends it before anything is handed
 * out.
 */
#include "data/DataManager.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/shop/TimedGood.h"
#include "economy/ui/PanelParts.h"
#include "foundation/text/ValueText.h"
#include "platform/Analytics.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kReportedCoinPrice = 10;

DataManager& data() { return DataManager::sharedManager(); }

// Both bounds are exclusive: 501 to 599 pass, 500 and 600 don't.
bool isEnergyRange(int code) { return code > 500 && code < 600; }

// Codes for which the dialog doesn't offer use on the spot.
bool isOnlyKept(int code) {
    return item::isGem(code) || code == item::kCoins || code == item::kDiamonds || code == item::kBulletBag ||
           code == item::kGemPack;
}

}  // namespace

void PropShopLayer::openTimedOrder(const TimedGood& good, const OrderTexts& texts,
                                   std::function<void(bool)> confirm) {
    // A bundle without content is ordered under code 0.
    const int first = good.content.empty() ? 0 : good.content.front().code;
    if (!beginOrder(first, good.price)) return;
    // Only a bundle of a single kind can be used at once, as the dialog's one answer would
    // otherwise have to cover several items.
    const bool canUse = good.content.size() == 1 && !isOnlyKept(first) && !conflictsNow(first);
    showOrder(texts, 0, canUse, std::move(confirm));
}

void PropShopLayer::clickTimerMenu(const TimedGood& good) {
    openTimedOrder(good, {good.name, good.description, good.priceLine()},
                   [this, good](bool useNow) { clickChangeTimerMenu(good, useNow); });
}

void PropShopLayer::clickChangeTimerMenu(const TimedGood& good, bool useNow) {
    const int units = order_.count;
    if (!chargeOrder("buyProps")) return;
    for (const auto [code, count] : good.content) {
        if (code == item::kCoins) {
            // The delegate takes the count and the units apart, so they are not multiplied here as
            // they are for the other items.
            delegate_->changeCoinSucceeded(count, units, 0);
            platform::Analytics::buy(item::analyticsName(code), units, kReportedCoinPrice);
        } else if (code == item::kBulletBag) {
            data().user.offsetBulletBags(count * units);
        } else if (code == item::kEngineOil) {
            // The stored figure is text and gets replaced, so the new total is worked out first: 3
            // owned and 2 units of 2 each store "7".
            const int owned = data().prop.countForDeactivatedProp(code);
            data().prop.getUnactivatedInfo().set(code, StringFromIntValue(owned + count * units));
        } else if (isPropCode(code) || item::isBait(code) || isEnergyRange(code)) {
            stockAndUse({code, count * units}, useNow);
        }
    }
}

// The discount goods keep the server's first description in every language, and no blank before the unit.
void PropShopLayer::clickDisMenu(int index) {
    const Array stored = data().storeInfo["disData"]["list"].array();
    // The list may have changed since the index was given out, so it is checked against what is
    // stored now.
    if (index < 0 || index >= std::ssize(stored)) return;
    const TimedGood good = TimedGood::from(stored[index]);
    const std::string unit = good.shownInDiamonds ? text("diam") : byLanguage("RMB", "$");
    openTimedOrder(good, {good.name, stored[index]["desc"].text(), formatText("%d%s", good.price, unit)},
                   [this, good](bool) { clickChangedisMenu(good); });
}

void PropShopLayer::clickChangedisMenu(const TimedGood& good) {
    if (!chargeOrder("buyProps")) return;
    for (const auto [code, count] : good.content) {
        if (code == item::kCoins) {
            delegate_->changeCoinSucceeded(count, order_.count, 0);
        } else {
            data().prop.addPropsWithType(code, count * order_.count);
        }
    }
}

}  // namespace lagoon
