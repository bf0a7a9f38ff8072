/*
 * Sells props, energy and baits for diamonds, and exchanges diamonds for coins. A click fills
 * order_ and opens a dialog, the dialog changes the count through propNumChanged, and its
 * confirmation charges the order before goods are handed over. Bought goods enter the stock and
 * leave it again only if the battle accepts them. These steps share order_, so just one dialog may
 * work on it at a time.
 */
#include <algorithm>

#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/shop/ShopCell.h"
#include "economy/shop/ShopGoods.h"
#include "economy/ui/PanelParts.h"
#include "features/missions/DailyMission.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "platform/Analytics.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kNoticeDepth = 30;

DataManager& data() { return DataManager::sharedManager(); }

// Which of the dialog builder's backdrops goes with an item.
unsigned backdropOf(int code) {
    constexpr int kFirstOfPair = 3;
    if (isPropCode(code)) return 0;
    if (item::isBait(code)) return code - item::kFirstBait + 1;
    // Energy counts from kEnergy and the remaining codes from kGem, both starting at backdrop 3;
    // baits above start at 1 and props share 0.
    return kFirstOfPair + code - (item::isEnergy(code) ? item::kEnergy : item::kGem);
}

// How the diamond log names a purchase.
std::string_view usageOf(int code) {
    if (item::isBait(code)) return "buyBaits";
    return item::isEnergy(code) ? "buySpecialProps" : "buyProps";
}

}  // namespace

long PropShopLayer::getDiamonds() { return data().getUserDiamonds(); }

// Must run before addPropPages, which reads prices_ with [] and would otherwise insert and show a
// price of 0.
void PropShopLayer::setupProductPrice() {
    for (const ShopGood& good : shopGoods())
        prices_[good.code] = discountedPrice(good.basePrice, good.discountTenths);
}

void PropShopLayer::addPropPages() {
    int index = 0;
    for (const ShopGood& good : shopGoods()) {
        const Ref<ShopCell> cell = addCell(pages_.firstProps(), index++);
        // A good without an English key falls back to nameKey in other languages too.
        const bool useEnglishKey = !GameHelper::isChinese() && !good.englishNameKey.empty();
        cell->setName(text(useEnglishKey ? good.englishNameKey : good.nameKey));
        const auto picture = Sprite::create(good.picture);
        if (isCannonUpgrade(PropType{good.code})) picture->setScale(0.8f);
        cell->setGoods(picture);
        cell->setDiamondPrice(std::to_string(prices_[good.code]));
        cell->addBuyButton(text("buy_product"), good.code, [this, code = good.code] { clickGood(code); });
        goodCells_[good.code] = cell;
    }
}

std::optional<PropQuantity> PropShopLayer::propNumChanged(int delta) {
    // The count stays at 1 or more: a delta of -1 on a count of 1 leaves 1. confirmOrder later
    // reads the count from order_, so what the player set last is what is charged.
    order_.count = std::max(order_.count + delta, 1);
    return PropQuantity{order_.count, order_.unitPrice};
}

bool PropShopLayer::beginOrder(int code, int unitPrice) {
    // A second click must not overwrite order_ while a dialog is still selling it. An open tip
    // counts as a dialog as well.
    if (dialog_) return false;
    GameHelper::playButtonSound();
    order_ = {.code = code, .unitPrice = unitPrice};
    return true;
}

void PropShopLayer::showOrder(const OrderTexts& texts, unsigned backdrop, bool canUse,
                              std::function<void(bool)> confirm) {
    const auto confirmed = [this, confirm = std::move(confirm)](MenuItem& pressed) {
        // Read before closing, because closing removes the dialog from the scene. Closing in turn
        // comes before confirm, which may open a tip of its own that a later close would take
        // down.
        const bool useNow = pressed.parent()->tag() == UICustomLayerBuilder::kBuyAndUseMenuTag;
        closeAlertLayer();
        confirm(useNow);
    };
    showDialog(UICustomLayerBuilder::alertLayerForProps(
        texts.name, texts.description, texts.price, backdrop, confirmed, [this] { closeAlertLayer(); }, this,
        canUse ? UICustomLayerType::BuyAndUse : UICustomLayerType::Buy));
}

PropShopLayer::OrderTexts PropShopLayer::textsOfOrder() const {
    const DialogKeys keys = dialogKeysOf(order_.code);
    return {text(keys.name), text(keys.info), GameHelper::formatStringByKey(keys.price, order_.unitPrice)};
}

bool PropShopLayer::conflictsNow(int code) {
    return PropController::sharedController().propMutexCheck(PropType{code}, false).has_value();
}

// Charges nothing yet. A good that conflicts with what is running is offered with Buy alone, so
// that it can only go into the stock.
void PropShopLayer::clickGood(int code) {
    if (!beginOrder(code, prices_[code])) return;
    if (isPropCode(code)) platform::Analytics::event("clicked_prop", formatText("点击-%d", code));
    showOrder(textsOfOrder(), backdropOf(code), !conflictsNow(code),
              [this](bool useNow) { confirmOrder(useNow); });
}

void PropShopLayer::confirmOrder(bool useNow) {
    // With a unit price of 5 and a count of 3, chargeOrder takes 15 diamonds and stockAndUse
    // receives 3 pieces. If the charge fails, nothing is logged or stocked.
    const auto [code, count, unitPrice] = order_;
    if (!chargeOrder(usageOf(code))) return;
    if (!item::isBait(code)) platform::Analytics::buy(item::analyticsName(code), count, unitPrice);
    if (useNow && item::isEnergy(code)) platform::Analytics::use(item::analyticsName(code), count, unitPrice);
    stockAndUse({code, count}, useNow);
}

bool PropShopLayer::chargeOrder(std::string_view usage) {
    const long cost = order_.cost();
    if (getDiamonds() < cost) {
        clickBuyDiamond();
        return false;
    }
    // The delegate is tested first, so without one the diamonds stay untouched. handToBattle uses
    // delegate_ without a test of its own and depends on this one having passed.
    if (!delegate_ || !data().offsetUserDiamonds(-cost)) return false;
    // An order counts as one purchase towards the mission, whatever its count.
    DailyMission::getInstance().dailyMissionMadeProgress(DailyMission::MissionType::Purchase, 1);
    GameHelper::postUpdateDiamondNote();
    data().user.addDiamondUsage(true, static_cast<int>(cost), usage, std::to_string(order_.code),
                                Dictionary::none());
    return true;
}

// The goods go through the stock, so whatever the battle does not take is still the player's.
void PropShopLayer::stockAndUse(ItemCount goods, bool useNow) {
    data().prop.addPropsWithType(goods.code, goods.count);
    // The battle is asked only when the player chose to use the goods. If 3 baits are refused, all
    // 3 remain in the stock.
    if (useNow && handToBattle(goods)) data().prop.removePropsWithType(goods.code, goods.count, true);
}

// The answer tells stockAndUse whether to take the goods out again. The cost is passed as 0
// because chargeOrder has already taken the diamonds.
bool PropShopLayer::handToBattle(ItemCount goods) {
    const auto [code, count] = goods;
    if (isPropCode(code)) return delegate_->willChangeProp(PropType{code}, count, 0, true);
    if (item::isEnergy(code))
        return delegate_->propShopDidBuyEnergy(static_cast<float>(item::energyOf(code) * count), 0, true);
    // Codes of no known kind are refused, which leaves them in the stock.
    if (!item::isBait(code)) return false;
    if (PropController::sharedController().canLoadBait(code))
        return delegate_->changeBaitSucceeded(code, count, 0, true);
    showTips(text("propTooMuchAlert_bait"));
    return false;
}

void PropShopLayer::clickBuyDiamond() {
    dismissDialog();
    insufficentDiamond();
}

// Neither exchange has a price list yet.

void PropShopLayer::clickCoinMenu(int coins) {
    // For coins, the order's code holds the number of coins; clickChangeCoinMenu hands it to the
    // delegate as such.
    if (!beginOrder(coins, 0)) return;
    showDialog(UICustomLayerBuilder::alertLayerForCoins(
        GameHelper::formatStringByKey("diamondToGold", order_.unitPrice, coins), true,
        [this] { clickChangeCoinMenu(); }, [this] { closeAlertLayer(); }, this, UICustomLayerType::Buy));
}

void PropShopLayer::clickChangeCoinMenu() {
    closeAlertLayer();
    if (!chargeOrder("buyCoins")) return;
    const int cost = static_cast<int>(order_.cost());
    delegate_->changeCoinSucceeded(order_.code, order_.count, cost);
    platform::Analytics::buy("diamond_to_coin", order_.code, cost);
}

void PropShopLayer::clickGemMenu(int code) {
    if (beginOrder(code, 0)) showOrder(textsOfOrder(), backdropOf(code), false, [](bool) {});
}

void PropShopLayer::enableProductMenu(int code, bool enabled) {
    // Looked up with find, since [] would insert an empty cell for an unknown code.
    if (const auto cell = goodCells_.find(code); cell != goodCells_.end()) cell->second->setEnabled(enabled);
}

void PropShopLayer::disablePropAndBait() {
    // A repeated call must not stack a second set of notices.
    if (std::exchange(propsDisabled_, true)) return;
    for (const ShopGood& good : shopGoods()) enableProductMenu(good.code, false);
    for (int page = 1; page <= pages_.last(); ++page) {
        const auto notice = GameHelper::showBlackWithArrow(text("change_in_game_scene"), 160, 12,
                                                           GameHelper::ArrowSide::Below, false);
        // Hung in the container so that each notice moves with its page: the one for page 2 sits
        // two page widths to the right. Its depth puts it above the cells, which are added at 1.
        container_->addChild(notice, GameHelper::getCenter() + Vec2{page * pageWidth(), 0}, kNoticeDepth);
    }
}

}  // namespace lagoon
