#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A gain of coins that the server has yet to hear of.
struct CoinInfoRecord {
    int type = 0;  ///< A CoinInfoUploader::CoinInfoType.
    int value = 0;
    int failures = 0;
    long time = 0;
};

/// The queue of coin changes, by id. CoinInfoUploader fills and drains it.
class DataClassCoinInfo {
public:
    /// The id of no record.
    static constexpr long DEFAULT_INFO_ID = 0;

    void load(const Dictionary& section);
    Dictionary wrap() const { return data_; }

    long addCoinInfo(int type, int amount);
    void removeCoinInfo(long id);
    std::optional<CoinInfoRecord> getCoinInfo(long id) const;
    /// A pending id picked at random.
    long getAnyCoinInfoID() const;
    static bool isInfoIDValid(long id) { return id != DEFAULT_INFO_ID; }
    bool hasRecordsToUpload() const;
    int getFailedTime(long id) const;
    /// Answers the new count, or 0 for a record that is gone.
    int increaseFailedTime(long id);

private:
    Dictionary stored(long id) const;

    Dictionary data_;
};

}  // namespace lagoon
