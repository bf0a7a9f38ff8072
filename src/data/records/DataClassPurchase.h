#pragma once

#include "data/InFlightMark.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// A completed purchase that the server has yet to hear of.
struct PurchaseRecord {
    std::string id;
    std::string time;
    std::string platform;
    std::string bill;
};

/// The queue of purchases to report, one at a time and a minute apart, and the counter that paces the
/// purchase prompt.
class DataClassPurchase {
public:
    /// A record is dropped at the failure after this many.
    static constexpr int MAX_ALLOW_FAIL_COUNT = 3;
    static constexpr int kPromptPeriod = 5;

    void load(const Dictionary& section);
    Dictionary wrapData();

    void appendOnePurchaseRecord(std::string_view bill, std::string_view platform);
    void uploadOnePurchaseRecord();
    void startUploadLoop() { uploadOnePurchaseRecord(); }

    int getOpenPurchaseNumber() const { return openPurchaseNumber_; }
    /// Starts again from 0 when the sum passes kPromptPeriod.
    void addOpenPurchaseNumber(int count);
    void retOpenPurchaseNumber() { openPurchaseNumber_ = kPromptPeriod; }

private:
    std::optional<PurchaseRecord> firstRecord() const;
    void removeRecord(const std::string& id);
    void countFailure(const std::string& id);

    int openPurchaseNumber_ = kPromptPeriod;
    Dictionary purchaseData_;
    InFlightMark uploading_;
    Owner retry_;
};

}  // namespace lagoon
