/*
 * Keeps feedback, gifts and push-tag flags in separate dictionaries. Gifts are filed under their
 * own gift_type, and the ranking summary reads one of those entries back, so it has nothing to
 * list until setGiftArray() has stored that entry.
 */
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr int kRankings = 4;

/// Empty for a tag that is not recorded.
std::string_view pushTagKey(int tag) {
    switch (tag) {
        case 1: return "tag_open_async_fight";
        case 2: return "tag_notify_fighted_close";
        default: return {};
    }
}

}  // namespace

Value DataManager::getFeedbackData() const { return feedBackInfo["feedbackdata"]; }

void DataManager::setFeedbackData(const Value& feedback) { feedBackInfo.set("feedbackdata", feedback); }

void DataManager::setGiftArray(const Array& gifts) {
    for (const Value& gift : gifts) {
        // A later gift of the same type replaces the earlier one; a gift whose type is not text is
        // passed over.
        if (gift["gift_type"].isText()) giftCodeInfo.set(gift["gift_type"].text(), gift);
    }
}

void DataManager::removeGiftWithKey(std::string_view key) { giftCodeInfo.remove(key); }

Dictionary DataManager::giftNumberWirhRanking() const {
    Array lines;
    for (int ranking = 0; ranking < kRankings; ++ranking) {
        const Value gift = giftCodeInfo["reward_gfit"].dictionary()[ranking];
        // Only gifts with status 1 and a reward count: two such among the four rankings make
        // "number" "2".
        if (IntValueFromString(gift["status"]) != 1 || gift["reward"].isNone()) continue;
        lines.append(GameHelper::formatStringByKey("number_str", gift["rank"].text()));
    }
    return {{"dic", lines}, {"number", StringFromIntValue(lines.size())}};
}

bool DataManager::isUmengPushTagAdded(int tag) const {
    // An unrecorded tag counts as already added, and the setter ignores it.
    return pushTagKey(tag).empty() || BoolValueFromString(pushTagInfo[pushTagKey(tag)], false);
}

void DataManager::setUmengPushTagAdded(int tag, bool added) {
    if (!pushTagKey(tag).empty()) pushTagInfo.set(pushTagKey(tag), StringFromBoolValue(added));
}

}  // namespace lagoon
