/*
 * Lists the privilege cards that can be shown, one row each, with what they pay and buttons to
 * receive or buy. An entry's sub type gives the card level, the level gives the store product, and
 * the product gives the price and daily amount. Ownership then decides the last line of text and
 * the buttons. Entries are filtered by isOnSale before a row is built, which the expiry text
 * relies on.
 */
#include "features/rewards/pages/SpecialRightPage.h"

#include "economy/products/PurchaseManager.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr int kDays = 30;
constexpr float kRowHeight = 80;
constexpr float kRowPitch = 83;
constexpr float kTextX = 82;
constexpr float kButtonX = 292;

// Any sub type other than level1 and level2 counts as level 3.
int levelOf(const ActivityEntry& card) {
    return card.subType() == "level1" ? 1 : card.subType() == "level2" ? 2 : 3;
}

bool isOwned(const ActivityEntry& card) { return card.status != ActivityStatus::NotReached; }

// Owned cards must pass this too. The dictionary test also covers expiryOf, which reads intime
// from goods_info; a product sold through Alipay is dropped while Alipay is disabled.
bool isOnSale(const ActivityEntry& card) {
    PurchaseManager& store = PurchaseManager::sharedManager();
    return card.fields["goods_info"].isDictionary() &&
           (!store.isAlipayProduct(SpecialRightPage::productOf(card)) || store.isAlipayEnabled());
}

std::string expiryOf(const ActivityEntry& card, const std::string& name) {
    const LocalTime end = Clock::toLocal(LongValueFromString(card.fields["goods_info"]["intime"]));
    // The arguments fill the text in order, so each language's string must expect its own date
    // order: year first in Chinese, day first elsewhere.
    return GameHelper::isChinese()
               ? GameHelper::formatStringByKey("privilege", name, end.year, end.month, end.day)
               : GameHelper::formatStringByKey("privilege", name, end.day, end.month, end.year);
}

Ref<Node> withDiamond(std::string_view text) {
    return makeRow({Label::create(text, "Arial", 11), makeSprite("diamond_l.png", 0.6f)});
}

}  // namespace

SpecialRightPage::SpecialRightPage(const ActivityInfo& info, EntryHandler onReceive,
                                   std::function<void(ProductIndex)> onBuy)
    : onReceive_(std::move(onReceive)), onBuy_(std::move(onBuy)) {
    // Starts half a pitch below the top edge. Three rows take 249 of the 250 points, and a skipped
    // card leaves no gap, because y moves only after a row is added.
    Vec2 place = area().at(0.5f, 1) - Vec2{0, kRowPitch / 2};
    for (const ActivityEntry& card : info.entries()) {
        if (!isOnSale(card)) continue;
        addChild(makeCardRow(card), place);
        place.y -= kRowPitch;
    }
}

ProductIndex SpecialRightPage::productOf(const ActivityEntry& card) {
    // The cards' products must be numbered consecutively by level: level 2 is the first one plus
    // 1.
    return product::kFirstPrivilegeCard + levelOf(card) - 1;
}

Ref<Node> SpecialRightPage::makeCardRow(const ActivityEntry& card) {
    const PurchaseManager& store = PurchaseManager::sharedManager();
    const int daily = store.getProductCount(productOf(card));
    const std::string name = GameHelper::getStringByKey(formatText("privilege_level%d", levelOf(card)));
    const std::string terms =
        isOwned(card)
            ? expiryOf(card, name)
            : GameHelper::formatStringByKey("special_right_price", store.getProductPrice(productOf(card)));

    auto row = NineSlice::create("versus_roombg.png", Insets::all(10), {kRowWidth, kRowHeight});
    row->addChild(Sprite::create(formatText("pass_%d.png", levelOf(card))), {42, kRowHeight / 2});

    // Lines start at 82 and shrink to 168, so they end by 250, left of the button column centred
    // at 292.
    const auto addLine = [&](Ref<Node> line, float y) {
        line->setAnchor(anchor::kLeft);
        row->addChild(line, {kTextX, y})->shrinkToFit(168);
    };
    addLine(Label::create(name, "Helvetica-Bold", 14, kGold), 61);
    // The total is the daily count over 30 days: 100 a day reads as 3000.
    addLine(makeRow({withDiamond(GameHelper::formatStringByKey("special_right_daily", daily)),
                     withDiamond(GameHelper::formatStringByKey("special_right_total", daily * kDays))},
                    10),
            39);
    addLine(Label::create(terms, "Arial", 11, Color{170, 225, 255}), 19);

    addButtons(*row, card);
    return row;
}

// An owned card has the receive button alone at mid-height, 40; otherwise that button drops to 23
// and a buy button goes above it at 56. Receiving is disabled only in the Received state.
void SpecialRightPage::addButtons(Node& row, const ActivityEntry& card) {
    // On a card that is not owned, it answers that the card must be bought first.
    addActionButton(row, receiveButton("receive_reward", [this, card] { onReceive_(card); }),
                    {kButtonX, isOwned(card) ? kRowHeight / 2 : 23}, card.status != ActivityStatus::Received);
    if (isOwned(card)) return;

    const auto buy = MenuItem::create("versus_fuchou.png", "versus_fuchou_cli.png",
                                      [this, product = productOf(card)] { onBuy_(product); });
    addCaption(*buy, GameHelper::getStringByKey("buy_product"), 12, color::kWhite, "Helvetica-Bold");
    addActionButton(row, buy, {kButtonX, 56});
}

}  // namespace lagoon
