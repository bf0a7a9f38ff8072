/*
 * Keeps a queue of diamond changes in diamondUsage_, each record under a rising id written as
 * text. A new record is announced to GameHelper by its id alone, and the other methods look up,
 * count failures for or remove a record by that same id.
 */
#include "data/StoredNumbers.h"
#include "data/records/DataClassUser.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {

void DataClassUser::addDiamondUsage(bool isReduce, int amount, std::string_view type, std::string_view data,
                                    const Dictionary& purchaseInfo) {
    if (amount < 1) return;
    const Dictionary record{
        {"diamond", StringFromIntValue(amount)},   {"is_reduce", StringFromBoolValue(isReduce)},
        {"type", type.empty() ? "no_type" : type}, {"data", data.empty() ? "no_data" : data},
        {"time", std::to_string(Clock::now())},    {"current_diamond", std::to_string(diamonds_)}};
    for (const std::string_view field : kPurchaseFields) record.set(field, purchaseInfo[field]);
    // The id is raised and the record stored before the commit below, which is given only the id.
    diamondUsage_.set(std::to_string(++usageId_), record);
    GameHelper::commitDiamondUsageData(usageId_);
}

long DataClassUser::getAnyDiamondUsageId() const { return anyNumericKey(diamondUsage_); }

Dictionary DataClassUser::getDiamondUsageDataById(long id) const {
    return diamondUsage_[std::to_string(id)].dictionary();
}

void DataClassUser::removeOneDiamondUsageData(long id) { diamondUsage_.remove(std::to_string(id)); }

int DataClassUser::increaseFailCount(long id) {
    const Dictionary record = getDiamondUsageDataById(id);
    // A record that is gone answers the largest int, which reaches whatever limit a caller
    // compares it with.
    return record ? addToCount(record, "fail_count", 1) : std::numeric_limits<int>::max();
}

bool DataClassUser::isDiamondUsageDataEmpty() const { return diamondUsage_.empty(); }

bool DataClassUser::checkBeforeUploadGameInfo() {
    if (isDiamondUsageDataEmpty()) return false;
    // Raised first, so that whatever the commit runs already finds it set.
    gameInfoUploadPending_ = true;
    commitDiamondUsageData();
    return true;
}

}  // namespace lagoon
