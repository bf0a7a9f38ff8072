/*
 * Keeps the lucky boxes, their draw counts, the prizes waiting to be shown and the draws already
 * paid for, all in the one dictionary drawInfo_. Battle boxes lie in a table per type, keyed by
 * unique code, while the level-up box is a single entry that stands for a range of levels still to
 * be served. The dictionaries found by code are the stored ones, so the small setters write
 * straight into the save data. A paid draw goes from the pool to a box by claimPaidDraw() and is
 * spent by takePaidDraw(); removing a box first returns what it has left.
 */
#include "data/records/DataClassLuckyDraw.h"

#include "data/StoredNumbers.h"
#include "data/gifts/GiftItem.h"

namespace lagoon {
namespace {

/// By box type, from 1.
constexpr std::array<std::string_view, 3> kBoxTables{"golden_box_info", "diamond_box_info", "gem_box_info"};
constexpr int kGolden = 1, kDiamond = 2, kGem = 3;
constexpr int kOpensLottery = 3, kOpensWheel = 4;
constexpr int kLotteryPercent = 33;

constexpr std::string_view kLevelupBox = "levelup_box_info";
constexpr std::string_view kLevelInfo = "level_info";
constexpr std::string_view kDayCounts = "box_draw_count_info";
constexpr std::string_view kRewards = "rewards_holder";
constexpr std::string_view kCoinRewards = "kRewardsCoinsArray";
constexpr std::string_view kCloseUnasked = "close_without_confirm";
constexpr std::string_view kLoseVipUnasked = "lose_vip_right_without_confirm";
// In the section, the pool; in a box, its own.
constexpr std::string_view kPaidDraws = "paid_draws";
constexpr std::string_view kPaidSpins = "paid_spins";
// Golden box codes start from 0, so -1 cannot meet one of them in boxOf().
constexpr int kLevelupBoxCode = -1;

std::string todayKey() {
    const LocalTime today = Clock::toLocal(Clock::now());
    // Single digits are padded with a space, not a zero: month 3 becomes " 3". Reader and writer
    // of the day counts share this key, so a new format would make today's count start again.
    return formatText("%4d%2d%2d", today.year, today.month, today.day);
}

// These three accept a box that is none.

void setFlag(const Dictionary& box, std::string_view flag, bool value) {
    if (box) box.set(flag, StringFromBoolValue(value));
}

// Replaces both numbers; nothing is added to the old ones.
void setDraws(const Dictionary& box, int count, int round) {
    if (!box) return;
    box.set("draw_count", StringFromIntValue(count));
    box.set("draw_round", StringFromIntValue(round));
}

void setCurrentItems(const Dictionary& box, const Array& items) {
    // An empty list leaves the earlier items in place. The deep copy keeps later changes to the
    // caller's items out of the stored box.
    if (box && !items.empty()) box.set("current_items", items.deepCopy());
}

}  // namespace

void DataClassLuckyDraw::load(const Dictionary& section) {
    drawInfo_ = orEmpty(section);
    for (const std::string_view table : kBoxTables) drawInfo_.ensureDictionary(table);
    // A level-up box must exist from here on, since setLevelupBoxCurrentItems() and
    // addReceivedItem() use levelupBox(), which does not make one.
    if (!levelupBox()) setLevelupBoxInfo(boxInfo(BoxInfo()));
    // In a new save, -1 means that no level has been queued yet; addLevelupBox() tests for it.
    if (!section) drawInfo_.set(kLevelInfo, Dictionary{{"start_level", "-1"}, {"final_level", "-1"}});
}

Dictionary DataClassLuckyDraw::boxInfo(const BoxInfo& box) {
    // The keys, odd spelling included, must match those read by the other boxInfo() and written by
    // setFlag() and setDraws(). A renamed key would lose that field in existing saves.
    return {{"unique_code", StringFromIntValue(box.uniqueCode)},
            {"type", StringFromIntValue(box.type)},
            {"boxType", StringFromIntValue(box.boxType)},
            {"level", StringFromIntValue(box.level)},
            {"position", StringFromPoint(box.position)},
            {"draw_count", StringFromIntValue(box.drawCount)},
            {"draw_round", StringFromIntValue(box.drawRound)},
            {"is_openning", StringFromBoolValue(box.isOpening)},
            {"is_vip_used", StringFromBoolValue(box.isVIPUsed)}};
}

BoxInfo DataClassLuckyDraw::boxInfo(const Dictionary& stored) {
    if (!stored) return {};
    return {.uniqueCode = IntValueFromString(stored["unique_code"]),
            .type = IntValueFromString(stored["type"]),
            .boxType = IntValueFromString(stored["boxType"]),
            .level = IntValueFromString(stored["level"]),
            .position = PointFromString(stored["position"]),
            .drawCount = IntValueFromString(stored["draw_count"]),
            .drawRound = IntValueFromString(stored["draw_round"]),
            .isOpening = BoolValueFromString(stored["is_openning"], false),
            .isVIPUsed = BoolValueFromString(stored["is_vip_used"], false)};
}

int DataClassLuckyDraw::randomBoxType() {
    // Rolls 0 to 32 give the lottery, the rest give the wheel.
    return Random::below(100) < kLotteryPercent ? kOpensLottery : kOpensWheel;
}

Dictionary DataClassLuckyDraw::getBoxInfoReference(int type) const {
    // Types count from 1 and the tables from 0, so type 2 reads place 1. A type other than 1 or 2,
    // such as 0 or 7, falls to the gem table.
    return drawInfo_.ensureDictionary(kBoxTables[(type == kGolden || type == kDiamond ? type : kGem) - 1]);
}

int DataClassLuckyDraw::addGoldenBox(Vec2 position, int type) {
    const Dictionary boxes = getBoxInfoReference(kGolden);
    int code = 0;
    // The new code is one above the highest in the golden table: 0 and 3 give 4, and an empty
    // table gives 0. Once the highest box is removed, its code can be given out again.
    for (const std::string& key : boxes.keys()) code = std::max(code, IntValueFromString(key) + 1);
    boxes.set(code, boxInfo(BoxInfo{.uniqueCode = code, .type = type, .position = position}));
    return code;
}

void DataClassLuckyDraw::removeGoldenBox(int code) {
    // The unspent draws are stored inside the box, so they must be returned before the box goes.
    returnPaidDraws(getGoldenBoxInfo(code));
    getBoxInfoReference(kGolden).remove(std::to_string(code));
}

Dictionary DataClassLuckyDraw::getGoldenBoxInfo(int code) const {
    return getBoxInfoReference(kGolden)[code].dictionary();
}

Array DataClassLuckyDraw::getAllGoldenBoxInfo() const {
    Array boxes;
    for (const int type : {kGolden, kDiamond, kGem}) {
        for (const auto& [code, box] : getBoxInfoReference(type)) boxes.append(box);
    }
    return boxes;
}

// The tables are searched in the order golden, diamond, gem, and the first that holds the code
// wins. 0 means that none does.
int DataClassLuckyDraw::getBoxTypeFromUniqueCode(int code) const {
    for (const int type : {kGolden, kDiamond, kGem}) {
        if (!getBoxInfoReference(type)[code].isNone()) return type;
    }
    return 0;
}

int DataClassLuckyDraw::getGoldenBoxType(int code) {
    const Dictionary box = getGoldenBoxInfo(code);
    // A stored 0 means that the type has not been drawn yet. The result is written back at once,
    // so asking again cannot roll a different game.
    if (box && boxInfo(box).boxType == 0) box.set("boxType", StringFromIntValue(randomBoxType()));
    return boxInfo(box).boxType;
}

void DataClassLuckyDraw::useVIPRight(int code) { setFlag(getGoldenBoxInfo(code), "is_vip_used", true); }

bool DataClassLuckyDraw::isVIPRightUsed(int code) const {
    const Dictionary box = getGoldenBoxInfo(code);
    // A missing box counts as used, so no VIP right is offered for it.
    return !box || boxInfo(box).isVIPUsed;
}

void DataClassLuckyDraw::addGoldenBoxDrawCountAndRound(int code, int count, int round) {
    setDraws(getGoldenBoxInfo(code), count, round);
}

void DataClassLuckyDraw::markGoldenBoxOpenning(int code, bool isOpening) {
    setFlag(getGoldenBoxInfo(code), "is_openning", isOpening);
}

Array DataClassLuckyDraw::getGoldenBoxCurrentItems(int code) const {
    return getGoldenBoxInfo(code)["current_items"].array();
}

void DataClassLuckyDraw::setGoldenBoxCurrentItems(int code, const Array& items) {
    setCurrentItems(getGoldenBoxInfo(code), items);
}

void DataClassLuckyDraw::addReceivedItem(int code, bool golden, const Dictionary& item) {
    if (const Dictionary box = golden ? getGoldenBoxInfo(code) : levelupBox())
        box.ensureArray("received_item").append(item);
}

Array DataClassLuckyDraw::getAllReceivedItem(int code, bool golden) const {
    return (golden ? getGoldenBoxInfo(code) : levelupBox())["received_item"].array();
}

Dictionary DataClassLuckyDraw::levelupBox() const { return drawInfo_[kLevelupBox].dictionary(); }

Dictionary DataClassLuckyDraw::ensureLevelupBox() {
    if (!levelupBox()) setLevelupBoxInfo(boxInfo(BoxInfo()));
    const Dictionary box = levelupBox();
    // A blank box becomes a real one at its first use: it gets code 0 and the first level still
    // waiting. With a start_level of 5 it becomes the box for level 5.
    if (boxInfo(box).uniqueCode == BoxInfo::kNoBox) {
        box.set("unique_code", "0");
        box.set("level", StringFromIntValue(IntValueFromString(drawInfo_[kLevelInfo]["start_level"])));
    }
    return box;
}

// The caller gets a deep copy, so its changes reach the save only through setLevelupBoxInfo().
Dictionary DataClassLuckyDraw::getLevelupBoxInfo() { return ensureLevelupBox().deepCopy(); }

void DataClassLuckyDraw::setLevelupBoxInfo(const Dictionary& box) { drawInfo_.set(kLevelupBox, box); }

void DataClassLuckyDraw::markLevelupBoxOpenning(bool isOpening) {
    setFlag(ensureLevelupBox(), "is_openning", isOpening);
}

void DataClassLuckyDraw::addLevelupBoxDrawCount(int count, int round) {
    setDraws(ensureLevelupBox(), count, round);
}

Array DataClassLuckyDraw::getLevelupBoxCurrentItems() const { return levelupBox()["current_items"].array(); }

void DataClassLuckyDraw::setLevelupBoxCurrentItems(const Array& items) {
    setCurrentItems(levelupBox(), items);
}

void DataClassLuckyDraw::addLevelupBox(int level) {
    const Dictionary levels = drawInfo_.ensureDictionary(kLevelInfo);
    // Levels from start_level to final_level are waiting for their box. From -1 and -1, level 5
    // gives 5 to 5 and level 6 then gives 5 to 6. Level 6 again changes nothing, so a level
    // reported twice earns one box.
    if (level <= IntValueFromString(levels["final_level"])) return;
    if (IntValueFromString(levels["start_level"]) == -1) levels.set("start_level", StringFromIntValue(level));
    levels.set("final_level", StringFromIntValue(level));
}

void DataClassLuckyDraw::removeLevelupBox() {
    returnPaidDraws(levelupBox());
    setLevelupBoxInfo(boxInfo(BoxInfo()));
    // The blank box will take its level from start_level, so that moves on to the next one: 5 to 6
    // becomes 6 to 6. Once start_level is above final_level, the range is empty.
    addToCount(drawInfo_.ensureDictionary(kLevelInfo), "start_level", 1);
}

int DataClassLuckyDraw::getTodayOpenBoxCount() const {
    return IntValueFromString(drawInfo_[kDayCounts][todayKey()]);
}

void DataClassLuckyDraw::addTodayOpenBoxCount() {
    // Each day has its own entry, so the count begins at 0 on a new day without a reset.
    addToCount(drawInfo_.ensureDictionary(kDayCounts), todayKey(), 1);
}

bool DataClassLuckyDraw::isCloseWithoutConfirm() const {
    return BoolValueFromString(drawInfo_[kCloseUnasked], false);
}

void DataClassLuckyDraw::setCloseWithoutConfirm(bool skip) { setFlag(drawInfo_, kCloseUnasked, skip); }

bool DataClassLuckyDraw::isLoseVIPRightWithoutConfirm() const {
    return BoolValueFromString(drawInfo_[kLoseVipUnasked], false);
}

void DataClassLuckyDraw::setLoseVIPRightWithoutConfirm(bool skip) {
    setFlag(drawInfo_, kLoseVipUnasked, skip);
}

void DataClassLuckyDraw::addRewardsIntoHolder(int code, int count) {
    if (count <= 0) return;
    addToCount(drawInfo_.ensureDictionary(kRewards), std::to_string(code), count);
    // Coins are kept twice, as a sum and prize by prize. Wins of 100 and 250 leave 350 in the
    // holder and both amounts in the list.
    if (code == GiftItem::kCoins) drawInfo_.ensureArray(kCoinRewards).append(StringFromIntValue(count));
}

Dictionary DataClassLuckyDraw::getRewardsInHolder() const {
    return drawInfo_.ensureDictionary(kRewards).copy();
}

Array DataClassLuckyDraw::getRewardsCoinsArray() const { return drawInfo_.ensureArray(kCoinRewards).copy(); }

// Sum and coin list are emptied together, as they describe the same prizes. Copies handed out
// earlier by the getters keep their contents.
void DataClassLuckyDraw::cleanRewardInHodler() {
    drawInfo_.set(kRewards, Dictionary());
    drawInfo_.set(kCoinRewards, Array());
}

Dictionary DataClassLuckyDraw::boxOf(int code) const {
    return code == kLevelupBoxCode ? levelupBox() : getGoldenBoxInfo(code);
}

void DataClassLuckyDraw::returnPaidDraws(const Dictionary& box) {
    const int unspent = IntValueFromString(box[kPaidDraws]);
    // The box's own count is not lowered, so the caller must discard the box right afterwards or
    // the draws would count twice.
    if (unspent > 0) addToCount(drawInfo_, kPaidDraws, unspent);
}

void DataClassLuckyDraw::addPaidDraw() { addToCount(drawInfo_, kPaidDraws, 1); }

bool DataClassLuckyDraw::claimPaidDraw(int code) {
    const Dictionary box = boxOf(code);
    // Both the box and a waiting draw are checked before anything moves, so a missing box cannot
    // cost the pool a draw.
    if (!box || IntValueFromString(drawInfo_[kPaidDraws]) <= 0) return false;
    addToCount(drawInfo_, kPaidDraws, -1);
    addToCount(box, kPaidDraws, 1);
    return true;
}

int DataClassLuckyDraw::getPaidDraws(int code) const {
    // Claiming moves a draw without changing this sum: a pool of 2 and a box of 0 become 1 and 1,
    // still 2. A negative count is taken as 0 and cannot hide draws of the other store.
    return std::max(0, IntValueFromString(boxOf(code)[kPaidDraws])) +
           std::max(0, IntValueFromString(drawInfo_[kPaidDraws]));
}

bool DataClassLuckyDraw::takePaidDraw(int code) {
    // The order matters: the pool is open to any box, so the box's own draws go first. A box that
    // does not exist is skipped and the pool is still tried.
    for (const Dictionary& store : {boxOf(code), drawInfo_}) {
        if (store && IntValueFromString(store[kPaidDraws]) > 0) {
            addToCount(store, kPaidDraws, -1);
            return true;
        }
    }
    return false;
}

void DataClassLuckyDraw::addPaidSpin() { addToCount(drawInfo_, kPaidSpins, 1); }

int DataClassLuckyDraw::getPaidSpins() const {
    return std::max(0, IntValueFromString(drawInfo_[kPaidSpins]));
}

bool DataClassLuckyDraw::takePaidSpin() {
    if (getPaidSpins() == 0) return false;
    addToCount(drawInfo_, kPaidSpins, -1);
    return true;
}

}  // namespace lagoon
