/*
 * Builds a list with an offer header on top and one plan row per entry beneath, and remembers
 * where it was scrolled. Header and rows sit in the same container and so move together. Buttons
 * only pass a plan id or an entry to handlers_, or ask for a recharge, while scrolling writes
 * through scrollOffset_ to a value owned by the caller, which lets a rebuilt page open at the same
 * place.
 */
#include "features/rewards/pages/GrowPlanPage.h"

#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kLeastVipLevel = 2;
constexpr int kPlanBought = 1;
constexpr Size kHeaderSize{340, 147};
constexpr float kHeaderPitch = 150;
constexpr float kRowPitch = 58;
constexpr float kRowHeight = 54;
constexpr float kOfferY = 24;

}  // namespace

GrowPlanPage::GrowPlanPage(const ActivityInfo& info, std::optional<Vec2>& scrollOffset, Handlers handlers)
    : scrollOffset_(scrollOffset), handlers_(std::move(handlers)) {
    // Without entries the page stays blank: there is no header and no offer, and scrollOffset_ is
    // left untouched.
    if (info.entries().empty()) return;

    // top is the height of the rows alone, and the header goes above it. Three entries give 174, a
    // content height of 324, the header's centre at 249 and rows at 145, 87 and 29.
    float top = kRowPitch * info.entries().size();
    const auto list = addList(top + kHeaderPitch);
    Node& rows = *list->container();
    rows.addChild(makeHeader(info), {rows.width() / 2, top + kHeaderPitch / 2});
    for (const ActivityEntry& entry : info.entries()) {
        rows.addChild(makePlanRow(entry), {rows.width() / 2, top - kRowPitch / 2});
        top -= kRowPitch;
    }

    // addList has already scrolled to the top, and a saved offset overrides that. The delegate is
    // set last, so neither move can overwrite the saved value before it is used.
    if (scrollOffset_) list->setContentOffset(*scrollOffset_);
    list->setDelegate(this);
}

Ref<Node> GrowPlanPage::makeHeader(const ActivityInfo& info) {
    auto header = NineSlice::create("Transparent-board.png", Insets::all(10), kHeaderSize);
    const float x = header->width() / 2;
    header->addChild(Sprite::create(GameHelper::localize("yunying_gp.png")), {x, 122});
    header->addChild(Label::create(GameHelper::getStringByKey("grow_plan_limit"), "Arial", 11, kGold),
                     {x, 94});
    header->addChild(Label::create(GameHelper::getStringByKey("grow_plan_desc"), "Arial", 11, Size{300, 0}),
                     {x, 66});
    if (info.number("status") != kPlanBought) addOffer(*header, info.number("sid"));
    return header;
}

// At VIP level 2 or more the buy button stands alone in the middle. Below that it is disabled and
// moved right, to 238 of 340, to make room for a recharge button at 102.
void GrowPlanPage::addOffer(Node& header, int planId) {
    const bool mayBuy = DataManager::sharedManager().getVipLevel() >= kLeastVipLevel;
    const auto buy = wideButton(110, [this, planId] { handlers_.buy(planId); });
    const auto price = Label::create(GameHelper::getStringByKey(mayBuy ? "buy_2000" : "only_need_2000"),
                                     "Arial", 12, color::kBlack);
    buy->addChild(makeRow({price, makeSprite("diamond_l.png", 0.8f)}), buy->center(), 1);
    addActionButton(header, buy, {header.width() * (mayBuy ? 0.5f : 0.7f), kOfferY}, mayBuy);
    if (mayBuy) return;

    const auto recharge = wideButton(110, handlers_.recharge);
    addCaption(*recharge, GameHelper::getStringByKey("recharge_to_vip2"), 12, color::kBlack);
    addActionButton(header, recharge, {header.width() * 0.3f, kOfferY});
}

Ref<Node> GrowPlanPage::makePlanRow(const ActivityEntry& entry) {
    constexpr float kY = kRowHeight / 2;
    auto row = parchment({kRowWidth, kRowHeight});

    row->addChild(Sprite::create("versus_module5_3.png"), {13, kY});
    row->addChild(Sprite::create("versus_module5_3.png"), {121, kY})->setFlipX(true);
    const auto plate = row->addChild(makeStretched("single_versus_module5.png", 100), {67, kY});
    addCaption(*plate, GameHelper::formatStringByKey("grow_plan_item", entry.number("sub_type")), 11,
               color::kWhite);

    // Only the first item of the content is read, and its count is taken as diamonds; the entry
    // must hold at least one item.
    const int diamonds = GiftItem::from(entry.content()[0].dictionary()).count;
    const auto amount =
        Label::create(GameHelper::formatStringByKey("product_name_diamond", diamonds), "Arial", 12, kInk);
    row->addChild(makeRow({Sprite::create("diamond_l.png"), amount}), {192, kY});

    addActionButton(*row, receiveButton("ChallengeBoardToReceive", [this, entry] { handlers_.claim(entry); }),
                    {293, kY}, entry.isClaimable());
    return row;
}

}  // namespace lagoon
