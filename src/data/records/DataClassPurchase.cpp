/*
 * Keeps the purchase queue in one dictionary that doubles as the saved section: records by id,
 * failure counts under the same ids, and the last id given out. Appending numbers and stores a
 * record and then starts an upload; a record leaves the queue together with its failure count. The
 * prompt counter lives in a separate field and joins the dictionary only in wrapData().
 */
#include "data/records/DataClassPurchase.h"

#include "data/StoredNumbers.h"

namespace lagoon {
namespace {

constexpr std::string_view kLastId = "k_last_id";
constexpr std::string_view kRecords = "k_data";
constexpr std::string_view kFailures = "k_failed_data";
constexpr std::string_view kPromptCounter = "k_OpenPurchase_Number";

}  // namespace

void DataClassPurchase::load(const Dictionary& section) {
    purchaseData_ = section ? section : Dictionary{{kLastId, "0"}};
    purchaseData_.ensureDictionary(kRecords);
    purchaseData_.ensureDictionary(kFailures);
    openPurchaseNumber_ = section ? IntValueFromString(section[kPromptCounter]) : kPromptPeriod;
}

Dictionary DataClassPurchase::wrapData() {
    purchaseData_.set(kPromptCounter, StringFromIntValue(openPurchaseNumber_));
    return purchaseData_;
}

void DataClassPurchase::appendOnePurchaseRecord(std::string_view bill, std::string_view platform) {
    // The last id is saved with the queue, so a number is not given out again after a reload.
    const int id = addToCount(purchaseData_, kLastId, 1);
    const Dictionary record{{"k_id", StringFromIntValue(id)},
                            {"k_time", std::to_string(Clock::now())},
                            {"k_platform", platform},
                            {"k_bill", bill}};
    purchaseData_.ensureDictionary(kRecords).set(id, record);
    uploadOnePurchaseRecord();
}

void DataClassPurchase::addOpenPurchaseNumber(int count) {
    openPurchaseNumber_ += count;
    // From 4, adding 1 gives 5, which stays; adding 1 more gives 6 and so 0. Any excess is
    // dropped, not carried over.
    if (openPurchaseNumber_ > kPromptPeriod) openPurchaseNumber_ = 0;
}

std::optional<PurchaseRecord> DataClassPurchase::firstRecord() const {
    const Dictionary records = purchaseData_[kRecords].dictionary();
    if (records.empty()) return std::nullopt;
    const auto& [id, record] = *records.begin();
    return PurchaseRecord{id, record["k_time"].text(), record["k_platform"].text(), record["k_bill"].text()};
}

void DataClassPurchase::removeRecord(const std::string& id) {
    purchaseData_.ensureDictionary(kRecords).remove(id);
    purchaseData_.ensureDictionary(kFailures).remove(id);
}

void DataClassPurchase::countFailure(const std::string& id) {
    // Failures 1 to 3 keep the record; the fourth makes the count 4 and removes both.
    if (addToCount(purchaseData_.ensureDictionary(kFailures), id, 1) > MAX_ALLOW_FAIL_COUNT) removeRecord(id);
}

}  // namespace lagoon
