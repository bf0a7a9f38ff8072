/*
 * Turns a prize into a dictionary of number texts and back, under four keys that both directions
 * must share; a square's index, place and validity are not stored.
 */
#include "features/lottery/RewardItem.h"

#include "foundation/text/ValueText.h"

namespace lagoon {

Dictionary getRewardItemInfo(const RewardItem& item) {
    return {{"code", StringFromIntValue(item.code)},
            {"count", StringFromIntValue(item.count)},
            {"value", StringFromIntValue(item.value)},
            {"weight", StringFromIntValue(item.weight)}};
}

RewardItem getRewardItem(const Dictionary& stored) {
    return {IntValueFromString(stored["code"]), IntValueFromString(stored["count"]),
            IntValueFromString(stored["value"]), IntValueFromString(stored["weight"])};
}

// Strictly less, as a sort requires: two squares of equal worth are not ordered either way.
bool sortRewardItemInfo(const RewardItemInfo& a, const RewardItemInfo& b) { return a.value < b.value; }

void logRewardItemInfo(const RewardItemInfo& info) {
    logDebug("index: %8d\t\tvalid: %8s\t\tcode: %8d\t\tweight: %8d\t\tvalue: %8d", info.index,
             info.valid ? "true" : "false", info.code, info.weight, info.value);
}

}  // namespace lagoon
