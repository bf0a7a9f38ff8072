/*
 * Queues coin changes under growing ids, each with its type, amount, time and failure count stored
 * as text. The last id is kept in the same section as the records, so numbering goes on after a
 * reload and a removed id is not handed out again. The readers and the failure count all reach a
 * record through stored(), and have an answer ready for an id that is gone.
 */
#include "data/records/DataClassCoinInfo.h"

#include "data/StoredNumbers.h"

namespace lagoon {
namespace {

constexpr std::string_view kLastId = "k_id";
constexpr std::string_view kRecords = "k_data";
constexpr std::string_view kFailures = "k_data_failed_time";

}  // namespace

void DataClassCoinInfo::load(const Dictionary& section) {
    data_ = section ? section : Dictionary{{kLastId, "0"}};
    data_.ensureDictionary(kRecords);
}

long DataClassCoinInfo::addCoinInfo(int type, int amount) {
    // Counted up before use, so in a new section the first id is 1 and DEFAULT_INFO_ID stays free
    // to mean no record.
    const long id = LongValueFromString(data_[kLastId], DEFAULT_INFO_ID) + 1;
    data_.set(kLastId, std::to_string(id));
    const Dictionary record{{kFailures, "0"},
                            {"k_data_time", std::to_string(Clock::now())},
                            {"k_data_type", StringFromIntValue(type)},
                            {"k_data_value", StringFromIntValue(amount)}};
    data_.ensureDictionary(kRecords).set(std::to_string(id), record);
    return id;
}

void DataClassCoinInfo::removeCoinInfo(long id) {
    data_.ensureDictionary(kRecords).remove(std::to_string(id));
}

Dictionary DataClassCoinInfo::stored(long id) const {
    return data_[kRecords][std::to_string(id)].dictionary();
}

std::optional<CoinInfoRecord> DataClassCoinInfo::getCoinInfo(long id) const {
    const Dictionary record = stored(id);
    if (!record) return std::nullopt;
    return CoinInfoRecord{.type = IntValueFromString(record["k_data_type"]),
                          .value = IntValueFromString(record["k_data_value"]),
                          .failures = IntValueFromString(record[kFailures]),
                          .time = LongValueFromString(record["k_data_time"], 0)};
}

long DataClassCoinInfo::getAnyCoinInfoID() const { return anyNumericKey(data_[kRecords].dictionary()); }

bool DataClassCoinInfo::hasRecordsToUpload() const { return !data_[kRecords].dictionary().empty(); }

int DataClassCoinInfo::getFailedTime(long id) const { return IntValueFromString(stored(id)[kFailures]); }

int DataClassCoinInfo::increaseFailedTime(long id) {
    const Dictionary record = stored(id);
    // The record shares its contents with data_, so the raised count is kept there; a missing
    // record is not created.
    return record ? addToCount(record, kFailures, 1) : 0;
}

}  // namespace lagoon
