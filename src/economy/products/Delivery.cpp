/*
 * Turns a paid product into goods in the player's save. `deliver` finds the group that the index
 * falls into and hands the order to that group's function. Those functions change the balances,
 * unlocks or flags held by `DataManager` or the key-value store, post notifications for screens
 * that may be open, and tell the player through a gift prompt or a message. The prompts need a
 * running scene; the goods are booked whether or not there is one.
 */
#include "economy/products/Delivery.h"

#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "economy/props/ItemCode.h"
#include "economy/weapons/WeaponSystemController.h"
#include "engine/io/KeyValueStore.h"
#include "features/missions/DailyMission.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"
#include "net/CoinInfoUploader.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr int kGiftPromptDepth = 3;
constexpr int kPurchaseBonusSource = 5;

DataManager& data() { return DataManager::sharedManager(); }

// Purchases of coins, super weapons and cannons count under the default type; the new player gift
// passes `GetReward` instead.
void advanceMission(DailyMission::MissionType type = DailyMission::MissionType::Purchase) {
    DailyMission::getInstance().dailyMissionMadeProgress(type, 1);
}

// Only shows the gift. The caller books the amount itself, so returning early without a scene
// loses the prompt and not the goods.
void showGift(const GiftItem& gift, const std::string& text) {
    const Ref<Scene> scene = Director::shared().runningScene();
    if (!scene) return;
    const auto title = Label::create(GameHelper::getStringByKey("coinDeliveredTitle"), "Arial", 12);
    scene->addChild(GameHelper::showGiftWithArrary(giftList({gift}), title, text, true), kGiftPromptDepth);
}

void showSuccess(const Delivery& paid, const std::string& addition = {}) {
    if (!Director::shared().runningScene()) return;
    GameHelper::showMessage(
        GameHelper::formatStringByKey("purchase_product_succeeded", paid.product.name, addition));
}

// The second sentence appears only for a positive extra: 100 and 20 give both sentences, 100 and 0
// just the first.
std::string amountText(std::string_view key, int amount, std::string_view extraKey, int extra) {
    return GameHelper::formatStringByKey(key, amount) +
           (extra > 0 ? GameHelper::formatStringByKey(extraKey, extra) : "");
}

// The reward panel gives the first pack a second time, so it has to know what that was.
void noteFirstPurchase(int amount, bool isDiamonds) {
    // The stored amount doubles as the flag: zero means that no first pack has been noted, and
    // once a pack's amount is there, later packs return here.
    if (data().getFirstPurchaseMade() != 0) return;
    data().setFirstPurchaseMade(amount);
    data().setFirstPurchaseisDiamond(isDiamonds);
    // The key tells the listener the currency, since the value is a bare amount.
    postNotification(notice::kFirstPurchaseMade,
                     Dictionary{{isDiamonds ? "purchase" : "purchaseCoins", StringFromIntValue(amount)}});
}

// Copies just the four fields that identify the order. An advert's reward has no purchase info and
// so yields no order.
Dictionary orderOf(const Dictionary& purchaseInfo) {
    if (!purchaseInfo) return Dictionary::none();
    Dictionary order;
    for (const char* key : {"platform", "order_id", "order_type", "trade_id"})
        order.set(key, purchaseInfo[key]);
    return order;
}

void deliverDiamonds(const Delivery& paid) {
    // The quantity multiplies the pack, while the extra is added once per order: 3 packs of 100
    // with an extra of 20 come to 320.
    const int amount = paid.product.num * paid.quantity;
    const int extra = paid.product.extraData;
    // Diamonds earned by an advert must not use up the first purchase.
    if (paid.index != product::kAdvertDiamonds) noteFirstPurchase(amount, true);
    showGift(GiftItem::diamonds(amount + extra),
             amountText("diamondDelivered2", amount, "diamondDelivered_extra", extra));
    data().offsetUserDiamonds(amount + extra);
    GameHelper::postUpdateDiamondNote();
    // The usage log gets two entries, the paid amount with its order and the extra as a reward
    // without one, though the balance was raised by both in one step.
    data().user.addDiamondUsage(false, amount, "purchase", {}, orderOf(paid.purchaseInfo));
    data().user.addDiamondUsage(false, extra, "purchase_reward", {}, Dictionary::none());
    // The test also keeps the division below from meeting a zero. A price of 6 with an extra of 60
    // reports 0.1 for each diamond.
    if (extra > 0) {
        platform::Analytics::bonus(item::analyticsName(item::kDiamonds), extra,
                                   double{paid.product.price} / extra, kPurchaseBonusSource);
    }
}

// Shared by coin packs and half-price coins. The balance changes before the note goes out, so a
// listener that reads it then finds the new amount.
void creditCoins(int coins, const std::string& text) {
    data().offsetUserCoins(coins);
    GameHelper::postUpdateCoinNote();
    showGift(GiftItem::coins(coins), text);
}

void deliverCoins(const Delivery& paid) {
    // `quantity` is not read here: one order brings one pack.
    const int amount = paid.product.num;
    const int extra = paid.product.extraData;
    advanceMission();
    noteFirstPurchase(amount, false);
    CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::Purchase, extra);
    creditCoins(amount + extra, amountText("coinDelivered2", amount, "coinDelivered_extra", extra));
}

// The draw is kept until a lottery has played it: the panel that asked may be gone by now.
void deliverDraw(const Delivery&) {
    // Counted before the notification, so that a lottery which is open finds the draw when it
    // hears of it.
    data().luckyDraw.addPaidDraw();
    postNotification(notice::kLuckyBoxPurchased);
}

void deliverSuperWeapon(const Delivery& paid) {
    // Super weapons are numbered from 1: index 21 gives 1 and index 24 gives 4. This is the
    // reverse of `product::ofSuperWeapon` and has to change with it.
    const int number = paid.index - product::kFirstSuperWeapon + 1;
    advanceMission();
    data().setSuperWeaponAvailable(SuperWeaponType{number});
    postNotification(notice::kSuperWeaponUnlocked, Dictionary{{"type", StringFromIntValue(number)}});
    showSuccess(paid, GameHelper::getStringByKey("other_gift"));
}

void deliverCannon(const Delivery& paid) {
    const WeaponCode code = WeaponSystemController::getCodeByProductIndex(paid.index);
    advanceMission();
    WeaponSystemController::requestWeapon(code);
    data().newWeapon.setNewWeaponUnlockWithCode(code);
    // Carries the product index as text, not the weapon code.
    postNotification(notice::kWeaponPurchaseSucceeded, StringFromIntValue(paid.index));
    showSuccess(paid);
}

void deliverNewPlayerGift(const Delivery& paid) {
    // The gift is given once per save. The flag set further down makes a second delivery stop
    // here, before anything is stored or announced.
    if (data().getIsPurchaseNewUserGift()) return;
    const Array gifts = giftList({GiftItem::diamonds(1000),
                                  {toInt(PropType::Sword), 8, "prop"},
                                  {item::kFirstBait, 2, "bait"},
                                  {toInt(PropType::CannonLevel8), 3, "prop"}});
    GameHelper::saveGiftData(gifts, "newPlayerGift");
    postNotification(notice::kNewUserGiftPurchased, Dictionary{{"purchase", gifts}});
    data().setIsPurchaseNewUserGift(true);
    advanceMission(DailyMission::MissionType::GetReward);
    showSuccess(paid);
}

void deliverPrivilegeCard(const Delivery& paid) {
    // Cards count from 1 as well: index 32 is card 1, 33 is card 2 and 34 is card 3.
    data().runActivity.purchasedSpecialRight(paid.index - product::kFirstPrivilegeCard + 1);
    postNotification(notice::kSpecialRightPurchased);
    showSuccess(paid);
}

void deliverSpecialOffer(const Delivery& paid) {
    postNotification(notice::kSpecialOfferPurchased);
    showSuccess(paid);
}

void deliverHalfPriceCoins(const Delivery& paid) {
    // Only `num` is credited, and the prompt names that same amount; an extra in the row plays no
    // part.
    creditCoins(paid.product.num, GameHelper::formatStringByKey("coinDelivered", paid.product.num));
}

void deliverAdvertRemoval(const Delivery& paid) {
    KeyValueStore::shared().setBool(GameHelper::kAdvertsRemovedKey, true);
    showSuccess(paid);
}

// A group runs up to the first product of the one listed before it.
struct Group {
    ProductIndex first;
    void (*deliver)(const Delivery&);
};
// Must stay sorted from the highest start to the lowest, because `deliver` takes the first match.
// If the diamonds, which start at 0, stood first, they would swallow every product.
constexpr std::array kGroups{
    Group{product::kRemoveAdverts, deliverAdvertRemoval},
    Group{product::kHalfPriceCoins, deliverHalfPriceCoins},
    Group{product::kSpecialOffer, deliverSpecialOffer},
    Group{product::kFirstPrivilegeCard, deliverPrivilegeCard},
    Group{product::kNewPlayerGift, deliverNewPlayerGift},
    Group{product::kFirstCannon, deliverCannon},
    Group{product::kFirstSuperWeapon, deliverSuperWeapon},
    Group{product::kFirstDraw, deliverDraw},
    Group{product::kFirstCoins, deliverCoins},
    Group{product::kFirstDiamonds, deliverDiamonds},
};

}  // namespace

void deliver(const Delivery& delivery) {
    // Index 28 fails the starts 37, 36, 35, 32 and 31 and stops at 25, the cannons. A negative
    // index matches no group and nothing happens. An index past the table would land in the first
    // group, so the caller has to check the range beforehand, as `didReceiveProduct` does.
    for (const Group& group : kGroups) {
        if (delivery.index >= group.first) return group.deliver(delivery);
    }
}

}  // namespace lagoon
