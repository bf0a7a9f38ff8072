/*
 * Builds the instalment panel for one cannon and keeps its figures up to date. The constructor
 * records the cannon, subscribes to kUpdateWeaponCharge, lays out the board and fills in the sums.
 * Later notices go through updateWeaponCharge to setChargeLabel, which replaces both texts and
 * moves the bar. The pay buttons end in sell, which opens the purchase dialog: at once for Alipay,
 * after a notice for the others.
 */
#include "economy/weapons/BuyWeaponLayer.h"

#include <algorithm>

#include "economy/products/BuyOptionsLayer.h"
#include "economy/products/PurchaseManager.h"
#include "economy/ui/PanelParts.h"
#include "economy/ui/PaymentBar.h"
#include "economy/weapons/WeaponCard.h"
#include "economy/weapons/WeaponForSale.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr Color kInk{69, 28, 10};
constexpr int kBalanceTag = 5;
constexpr int kAdviceTag = 6;
constexpr int kOrderDepth = 30;
// Time to read the notice before the store covers it.
constexpr float kNoticeSeconds = 2;

// Places are taken in this order: the first amount stands midway between the columns at 255 and
// 442, and the next four fill those columns.
constexpr auto kAmountPoints =
    std::to_array<Vec2>({{349, 350}, {442, 482}, {255, 416}, {442, 416}, {255, 482}});
constexpr Vec2 kAlipayPoint = kAmountPoints[1];

void addPayButton(Node& parent, std::string_view caption, Vec2 point, MenuItem::Handler pay) {
    addButton(parent, captioned(button("ym_rec", std::move(pay)), caption, {.size = 12, .color = kInk}),
              canvas(point.x, point.y));
}

// Each piece is anchored at its left and starts where the one before ended, which lets the sum
// have its own colour within one line. With a price of 100 and 30 paid, the red figure is 70.
Ref<Node> balanceLine(int price, int paid) {
    auto line = make<Node>();
    float x = 0;
    const auto append = [&](std::string_view words, Color color) {
        x += addText(*line, words, {.color = color, .anchor = anchor::kLeft}, {x, 0})->width();
    };
    if (paid == price) {
        append("您已获得此武器", kInk);
    } else {
        append("再充值", kInk);
        append(std::to_string(std::max(price - paid, 0)), color::kRed);
        append("元即可获得此武器", kInk);
    }
    return line;
}

}  // namespace

Ref<BuyWeaponLayer> BuyWeaponLayer::create(GameSubLayerTag tag, const Dictionary& info, bool record) {
    return make<BuyWeaponLayer>(tag, info, record);
}

BuyWeaponLayer::BuyWeaponLayer(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record), weapon_{IntValueFromString(info["weaponId"])} {
    // WeaponSystemController reads this after a payment, to know whose account to ask for and
    // which product to record as bought.
    s_nWeaponCode = weapon_;
    observe(notice::kUpdateWeaponCharge, [this](const Value& reply) { updateWeaponCharge(reply); });
    setUpDisplay(info["unitPrice"].array());
    // Must come after setUpDisplay, which creates the bar that setProgressVaule moves.
    setChargeLabel(IntValueFromString(info["price"]), IntValueFromString(info["consume"]));
}

std::string BuyWeaponLayer::weaponName() const { return WeaponForSale{static_cast<int>(weapon_)}.name(); }

void BuyWeaponLayer::setUpDisplay(const Array& amounts) {
    progress_ = addPaymentBoard(*this, "wqgm.png", [this] { closeClicked(); });
    const auto plate = addPicture(*this, "VIP_botton.png", fromCenter(262, 102));
    addText(*plate, "购买进度", {.size = 13, .color = kInk}, plate->center())
        ->shrinkToFit(plate->width() - 10);
    addBoard(*this, "Transparent-board.png", 10, {340, 140}, canvas(480, 404));
    addPicture(*this, "versus_coin1.png", canvas(206, 182));
    addPicture(*this, "versus_coin3.png", canvas(206, 218), 0.8f)->setFlipX(true);
    addCannon();
    addAmountButtons(amounts);
}

void BuyWeaponLayer::addCannon() {
    const Vec2 center = canvas(668, 394);
    addBoard(*this, "11.png", 5, {105, 115}, center);
    addPicture(*this, "tzs_scores_bg.png", center, 0.5f)->setOpacity(50);
    addChild(cannonPicture(weapon_, GameHelper::getCannonLevel(weapon_)), center + Vec2{0, 10});
    addPicture(*this, "versus_jiantou.png", canvas(744, 480), 0.3f, 1)->setRotation(180);
    addPicture(*this, "versus_jiantou.png", canvas(590, 480), 0.3f, 1);
    const auto plate = addBoard(*this, "versus_infobg.png", 10, {103, 24}, canvas(668, 480));
    addText(*plate, weaponName(), {.color = {84, 58, 28}}, plate->center());
}

void BuyWeaponLayer::addAmountButtons(const Array& amounts) {
    // With no amounts the Alipay button is left out too.
    if (amounts.empty()) return;
    // An amount beyond the fifth has no place and is dropped.
    for (int index = 0; index < std::min<int>(amounts.size(), kAmountPoints.size()); ++index) {
        addPayButton(*this, formatText("充值%d元", IntValueFromString(amounts[index])), kAmountPoints[index],
                     [this] { buyMenuClicked(); });
    }
    if (PurchaseManager::sharedManager().isAlipayEnabled()) {
        addPayButton(*this, "支付宝", kAlipayPoint, [this] { buyAlipayMenuClicked(); });
    }
}

// The notice carries the root of the server's reply, so the sums lie under "data", whereas the
// info given to the constructor has them at its top level. A reply that is no dictionary leaves
// the panel as it was.
void BuyWeaponLayer::updateWeaponCharge(const Value& reply) {
    if (!reply.isDictionary()) return;
    setChargeLabel(IntValueFromString(reply["data"]["price"]), IntValueFromString(reply["data"]["consume"]));
}

void BuyWeaponLayer::setChargeLabel(int price, int paid) {
    // This runs again for each charge notice, so the texts of the last run are found by tag and
    // removed; otherwise the new ones would be drawn over them.
    removeChildByTag(kBalanceTag);
    removeChildByTag(kAdviceTag);
    addChild(balanceLine(price, paid), canvas(300, 212), 0, kBalanceTag);
    const std::string advice = paid == price ? "快到武器界面点选此武器使用吧"
                                             : formatText("累计充值%d元即可获得%s", price, weaponName());
    addText(*this, advice, {.size = 12, .color = color::kYellow}, canvas(348, 294))->setTag(kAdviceTag);
    setProgressVaule(paid, price, true);
}

void BuyWeaponLayer::setProgressVaule(int paid, int price, bool animate) {
    // A price of 0 gives an empty bar instead of a division by zero. The casts keep the fraction:
    // 30 of 120 is 0.25, where integers would give 0.
    progress_->setFraction(price > 0 ? static_cast<float>(paid) / static_cast<float>(price) : 0, animate);
}

void BuyWeaponLayer::buyMenuClicked() {
    // Swallows further taps during the wait, each of which would otherwise open a dialog of its
    // own. The flag is cleared once sell has run.
    if (std::exchange(busy_, true)) return;
    GameHelper::showMessage("武器充值计费使用了金钻购买计费，充值金额会累积，请放心购买!");
    after(kNoticeSeconds, [this] {
        sell(false);
        busy_ = false;
    });
}

void BuyWeaponLayer::sell(bool alipay) {
    const ProductIndex index = WeaponSystemController::getProductIndexByCode(weapon_);
    // The dialog may not be created, and then nothing is added.
    if (const auto order = BuyOptionsLayer::create(index, alipay)) addChild(order, kOrderDepth);
}

void BuyWeaponLayer::closeClicked() {
    GameHelper::playButtonSound();
    hide();
}

}  // namespace lagoon
