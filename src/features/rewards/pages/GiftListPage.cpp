/*
 * Turns the unclaimed entries of one activity into a scrolling list of gift rows, built once in
 * the constructor. Each row takes its cells from the entry's content, its condition from sub_type
 * and its button state from whether the entry can be claimed; a tap hands the entry to onClaim_.
 * The kind of activity also decides how many rows show, where icons are looked up and whether the
 * sign-in header is added.
 */
#include "features/rewards/pages/GiftListPage.h"

#include "data/gifts/GiftItem.h"
#include "economy/props/PropController.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

constexpr float kRowHeight = 71.5f;
constexpr float kRowPitch = 74.5f;
// Applies to the accumulated charge alone; the other activities list every unclaimed entry.
constexpr std::size_t kMostChargeRows = 4;

constexpr Size kCellSize{78, 65};
constexpr Size kWellSize{78, 50};
constexpr float kFirstCellX = 43;
constexpr float kCellPitch = 80;
constexpr float kIconSize = 36;

constexpr float kRightColumnX = 289;
constexpr Size kConditionSize{84, 22};

// A level gift asks the prop controller first and falls through to the common pictures when that
// gives an empty name. The other activities start at the gem and coin pictures.
std::string iconOf(const GiftItem& item, ActivityType activity) {
    if (activity == ActivityType::LevelGift) {
        std::string listed = PropController::getPropIcon(item.kind, item.code);
        if (!listed.empty()) return listed;
    }
    if (item.code == GiftItem::kGem) return "gem_shelf.png";
    if (item.code == GiftItem::kCoins) return "reward_coinbg.png";
    return GameHelper::propNamneWithTypeAndNumber(item.kind, item.code);
}

Ref<Node> rewardCell(const GiftItem& item, ActivityType activity) {
    auto cell = NineSlice::create("yunying_h1.png", Insets::all(10), kCellSize);
    const auto well =
        cell->addChild(NineSlice::create("versus_jlbg.png", Insets::all(10), kWellSize), kWellSize.center());

    const std::string name = PropController::getPropProperty(
        item.kind, item.code, item.kind == "card" ? "cardName" : "propName", false);
    // The well fills the lower 50 of the cell's 65 points, so the name is centred at 57.5, in the
    // strip above it.
    cell->addChild(Label::create(name, "Arial", GameHelper::isChinese() ? 12 : 10),
                   {kCellSize.width / 2, (kCellSize.height + kWellSize.height) / 2})
        ->shrinkToFit(kCellSize.width - 6);

    well->addChild(Sprite::create(iconOf(item, activity)), well->at(0.5f, 0.61f))
        ->shrinkToFit(kIconSize, kIconSize);
    const auto count =
        GameHelper::createAtlasLabel(std::to_string(item.count), "addCoin_2.png", 30, 34, '0', 12);
    well->addChild(count, well->at(0.5f, 0.03f))->setAnchor(anchor::kBottom);
    return cell;
}

}  // namespace

GiftListPage::GiftListPage(ActivityType activity, const ActivityInfo& info, EntryHandler onClaim)
    : activity_(activity), onClaim_(std::move(onClaim)) {
    std::vector<ActivityEntry> entries = info.unclaimed();
    if (activity == ActivityType::Charge && entries.size() > kMostChargeRows) entries.resize(kMostChargeRows);

    // Rows are placed from the top down while y grows upwards, so top starts at the full height:
    // two entries give 149, with row centres at 111.75 and 37.25.
    float top = kRowPitch * entries.size();
    Node& rows = *addList(top)->container();
    for (const ActivityEntry& entry : entries) {
        rows.addChild(makeGiftRow(entry), {rows.width() / 2, top - kRowPitch / 2});
        top -= kRowPitch;
    }
    if (activity == ActivityType::Sign) addSignHeader(info.number("sign_times"));
}

Ref<Node> GiftListPage::makeGiftRow(const ActivityEntry& entry) {
    auto row = parchment({kRowWidth, kRowHeight});
    float x = kFirstCellX;
    // Cells are centred at 43, 123 and 203, so a third one ends at 242, just short of the
    // condition plate, which begins at 247.
    for (const GiftItem& item : giftItems(entry.content())) {
        row->addChild(rewardCell(item, activity_), {x, kRowHeight / 2});
        x += kCellPitch;
    }
    row->addChild(makeCondition(entry), {kRightColumnX, 53});
    // The handler holds its own copy of the entry, because the list it came from is local to the
    // constructor.
    addActionButton(*row, receiveButton("ChallengeBoardToReceive", [this, entry] { onClaim_(entry); }),
                    {kRightColumnX, 21}, entry.isClaimable());
    return row;
}

Ref<Node> GiftListPage::makeCondition(const ActivityEntry& entry) const {
    // sub_type is the number to reach; the activity picks the sentence it is put in and the plate
    // it is shown on.
    const int threshold = entry.number("sub_type");
    if (activity_ == ActivityType::Charge) {
        auto plate = NineSlice::create("versus_module3.png", Insets::all(6), kConditionSize);
        addCaption(*plate, GameHelper::formatStringByKey("accumulative", threshold), 11, {223, 0, 0},
                   "Helvetica-Bold");
        return plate;
    }
    auto plate = NineSlice::create("versus_module5.png", Insets::all(8), kConditionSize);
    const auto key = activity_ == ActivityType::Sign ? "sign_label" : "set_level";
    addCaption(*plate, GameHelper::formatStringByKey(key, threshold), 12, kGold);
    return plate;
}

// The header goes on the page and not in the list's container, so it stays put while the rows
// scroll.
void GiftListPage::addSignHeader(int daysSigned) {
    constexpr float kY = 98;
    for (float x : {380, 573}) addSprite("versus_tielian_yun.png", x, 82, 1, 0, *this);
    addSprite("versus_jiantou.png", 372, kY, 0.3f, 0, *this, 0.7f);
    addSprite("versus_jiantou.png", 582, kY, 0.3f, 180, *this, 0.7f);
    const auto plate = addSprite("yunying_jiantou.png", 477, kY, 0.6f, 0, *this);
    addLabelTTF(GameHelper::formatStringByKey("allready_sign", daysSigned), 477, kY, "Arial",
                GameHelper::isChinese() ? 14 : 13, color::kWhite, *this)
        ->shrinkToFit(plate->boundingBox().size.width - 12);
}

}  // namespace lagoon
