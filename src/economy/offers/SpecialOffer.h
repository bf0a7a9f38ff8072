#pragma once

#include <string>
#include <string_view>

#include "data/InFlightMark.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The model of the special offer, a one-hour sale of diamonds. It learns whether an offer is running and
/// until when, and keeps the counters by which the battle decides when the next may appear. The battle scene
/// owns and drives it.
class SpecialOffer : public Owner {
public:
    /// Seconds left of the running offer. The offer's button counts it down or, without one, its panel.
    static inline int TIME_REMAINED = 0;
    /// Whether an offer announces itself with its panel rather than a button.
    static inline bool IS_OPEN_LAYER = true;
    /// Whether the offer's button is on screen.
    static inline bool _btnExist = false;
    /// With both of these set, the server's temporary offer runs for an hour of play.
    static inline bool s_bDebugSpecialOfferFlagOK = false;
    static inline bool s_bDebugSpecialOfferTimingOK = false;

    /// The key under which the offer info holds the text of the last reply.
    static constexpr int kReplyKey = 1;

    SpecialOffer();

    /// Asks whether an offer is running, and posts "SHOW_SPECIAL_OFFER" if so.
    void checkOfferStatus();
    /// Answers whether the reply lists a running offer.
    bool getOfferCallBack(const std::string& reply);
    Dictionary getOfferInfo() const { return offerInfo_; }
    /// The offer that an offer info speaks of: the one that runs, else the last listed. None without any.
    static Dictionary runningOfferOf(const Dictionary& offerInfo);

    /// True while no offer runs.
    bool getCanAppear() const { return canAppear_; }
    void setCanAppear(bool canAppear) { canAppear_ = canAppear; }
    bool checkTimeForAppear() const;
    /// Whether an offer still runs; notices when its time is up.
    bool checkIsExist();
    int getRemainTime() const;
    std::string getRemainTimeStr() const;
    static bool checkIsCharged();

    /// Asks the server to open an offer; false without a network.
    bool addSpecialOffer();
    void addSpecialOfferResponse(const std::string& reply);

    bool getIsDelayForLevelUp() const { return delayForLevelUp_; }
    void setIsDelayForLevelUp(bool delayed) { delayForLevelUp_ = delayed; }

    // Kept in the save file

    /// Whales caught towards the first offer.
    int getWhaleArrest() const { return whaleArrest_; }
    void addWhaleArrest();
    static int getAppearTimes();
    /// Counts an appearance.
    static void setAppearTimes();
    static bool purchased();
    static void setPurchased(bool purchased);
    static UnixTime getPastDueTime();
    static void setPastDueTime(UnixTime time);
    static int getRemainCount();
    static void setRemainCount(int count);
    /// When the player first paid; only the first call of the setter counts.
    static UnixTime getChargeTime();
    static void setChargeTime(UnixTime time);

private:
    static inline InFlightMark request_;

    Dictionary offerInfo_;
    int whaleArrest_ = 0;
    bool canAppear_ = true;
    bool delayForLevelUp_ = false;
};

}  // namespace lagoon
