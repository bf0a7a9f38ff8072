#pragma once

#include <map>

#include "data/InFlightMark.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// Reports to the server every gain of coins other than a catch. A change waits in the save file until
/// the server has taken it, and the queue is worked off one record every five seconds. A record already on
/// its way is not sent again before its reply, however slow the server.
class CoinInfoUploader {
public:
    enum class CoinInfoType {
        NewPlayer = 1,
        FirstGame = 2,
        Purchase = 6,
        MissionReward = 7,
        LowCoinRelief = 8,
        FreeCoins = 9,
        Confirmed = 10,
        LuckyBox = 11,
        BadgesSold = 12,
        UnlockTide = 14,
        UnlockShark = 15,
        UnlockTorpedo = 19,
        UnlockBigNet = 20,
    };

    static CoinInfoUploader& getInstance();

    /// Records a change and starts its upload. Amounts of 0 or less are ignored.
    void appendCoinInfo(CoinInfoType kind, int amount);
    void uploadCoinInfo(long recordId);
    /// Uploads any one record or, when none is left, the statistics that were waiting for them.
    void uploadCoinInfo();
    /// Starts on the waiting records, and answers whether there are any.
    bool checkBeforeUploadGameInfo();

private:
    friend class Immortal<CoinInfoUploader>;

    CoinInfoUploader() = default;

    void didUpload(long recordId, const std::string& reply);

    bool gameInfoPending_ = false;
    /// By record id. A mark whose request was dropped unsent has fallen by itself.
    std::map<long, InFlightMark> inFlight_;
    Owner owner_;
};

}  // namespace lagoon
