/*
 * Tracks the special offer between the server, the save file and the screen. checkOfferStatus
 * fetches the list, and getOfferCallBack keeps the raw text, works out canAppear_ and
 * TIME_REMAINED from it and posts the notification when an offer runs. addSpecialOffer asks for a
 * new offer, then checks the status again and counts the appearance. The counters are static and
 * live in the user defaults, so they outlast the object, while canAppear_ starts as true in each
 * new one until a reply or a setter changes it.
 */
#include "economy/offers/SpecialOffer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/offers/OfferSchedule.h"
#include "economy/products/PurchaseManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

constexpr int kOfferSeconds = 3600;
constexpr int kOffersAfterPayment = 4;
constexpr int kTemporaryOfferId = 10024;
constexpr std::string_view kTemporaryOfferStartKey = "debug_special_offer_game_time";

// The numbers are the server's. A cast from any int is valid here, so a status outside 0 to 2 can
// turn up and has to be tested for.
enum class Status { Running = 0, Bought = 1, Expired = 2 };

DataClassUserDefault& store() { return DataManager::sharedManager().userDefault; }

// A stored number, with a second entry that says whether it was ever written.
struct Counter {
    std::string_view marker;
    std::string_view key;
    long initial = 0;

    bool isSet() const { return store().getBoolValueForKey(marker); }

    void set(long value) const {
        store().setValueForKey(marker, true);
        store().setValueForKey(key, value);
    }

    // The first read writes the initial value and the marker, so reading alone makes isSet true.
    // Code that needs to know whether a value was ever stored must ask isSet before calling get.
    long get() const {
        if (!isSet()) set(initial);
        return store().getLongValueForKey(key);
    }
};

constexpr Counter kWhales{"SetSpecialArrest", "SpecialWhaleArrest"};
constexpr Counter kAppearances{"isHasSaveAppearTimes", "specialAppearTimes"};
constexpr Counter kPurchased{"isHasSavePurchased", "purchased"};
constexpr Counter kPastDueTime{"isHasSaveDueTime", "pastDueTime"};
// A new player starts with 6 offers left; the other counters start at 0.
constexpr Counter kRemaining{"isHasSaveRemain", "remainCount", 6};
constexpr Counter kFirstPayment{"isHasSaveChargeTime", "firstChargeTime"};

struct Listing {
    Status status;
    UnixTime end;
};

// The temporary offer runs for an hour of play from its first sighting, whatever the server says of it.
Listing temporaryListing() {
    const long played = DataManager::sharedManager().user.gameSeconds;
    const long firstSeen = store().getLongValueForKey(kTemporaryOfferStartKey, played);
    store().setValueForKey(kTemporaryOfferStartKey, firstSeen);
    // Only play time uses up the hour. If the offer was first seen at 500 played seconds and the
    // player now stands at 1400, 900 are gone and the end lies 2699 s ahead of the clock. Time
    // spent away moves the end along with it.
    return {Status::Running, std::max<UnixTime>(Clock::now() + kOfferSeconds - 1 + firstSeen - played, 0)};
}

Listing listingOf(const Value& offer) {
    const bool testing =
        SpecialOffer::s_bDebugSpecialOfferFlagOK && SpecialOffer::s_bDebugSpecialOfferTimingOK;
    if (testing && IntValueFromString(offer["gid"]) == kTemporaryOfferId) return temporaryListing();
    return {Status{IntValueFromString(offer["status"])}, LongValueFromString(offer["intime"])};
}

// The group of players whose offer this one should get.
std::string_view playerGroup() {
    // By how often the offer has appeared to a player who never paid; the last is for those who have.
    static constexpr std::string_view typeArr[]{"no_pay1", "no_pay2", "no_pay3", "no_pay_long", "pay_user1"};
    constexpr int kPaying = std::ssize(typeArr) - 1;
    if (SpecialOffer::checkIsCharged()) return typeArr[kPaying];
    // No appearance gives "no_pay1", two give "no_pay3", and three or more stay at "no_pay_long".
    // The clamp stops short of the last entry, which belongs to paying players.
    return typeArr[std::clamp<int>(SpecialOffer::getAppearTimes(), 0, kPaying - 1)];
}

}  // namespace

// isSet is asked first so that building the object does not write the counter.
SpecialOffer::SpecialOffer() : whaleArrest_(kWhales.isSet() ? static_cast<int>(kWhales.get()) : 0) {}

void SpecialOffer::checkOfferStatus() {
    if (!DataManager::sharedManager().isFinishedTutorial() || !ReachabilityAdapater::isReachable()) return;
    // The mark is static, so one request at a time is out for all instances.
    if (request_.isSet()) return;
    HttpManager::sharedManager().getActivityInfo(
        "specialOffers", guard([this, ticket = request_.set()](const std::string& reply) {
            // Cleared before the reply is handled, so that whatever the notification sets off may
            // ask again.
            request_.clear();
            getOfferCallBack(reply);
        }));
}

bool SpecialOffer::getOfferCallBack(const std::string& text) {
    // Stored before the reply is judged, so the offer info holds even an illegal reply, while
    // canAppear_ and the times keep their earlier values.
    offerInfo_.set(kReplyKey, text);
    const ServerReply reply(text);
    if (!reply.isLegal()) {
        GameHelper::showMessage(GameHelper::getStringByKey("sever_error"));
        return false;
    }
    bool running = false;
    UnixTime end = 0;
    for (const Value& offer : reply.data()["list"].array()) {
        const Listing listing = listingOf(offer);
        // The end comes from the last entry with a known status, or from the running one, where
        // the loop stops. With an expired entry ending at 1000 followed by a running one ending at
        // 5000, the result is 5000.
        if (listing.status >= Status::Running && listing.status <= Status::Expired) end = listing.end;
        running = listing.status == Status::Running;
        if (running) break;
    }
    // A zero end means that no entry gave a usable time, and the countdown and saved due time stay
    // as they were. An expired offer makes TIME_REMAINED negative, which getRemainTime reports as
    // 0.
    if (end != 0) {
        TIME_REMAINED = static_cast<int>(end - Clock::now());
        setPastDueTime(end);
    }
    canAppear_ = !running;
    if (running) {
        // The purchase mark belongs to one offer, so a running one starts without it.
        setPurchased(false);
        postNotification(notice::kShowSpecialOffer);
    }
    return running;
}

Dictionary SpecialOffer::runningOfferOf(const Dictionary& offerInfo) {
    const Array list = ServerReply(offerInfo[kReplyKey].text()).data()["list"].array();
    const auto running = std::ranges::find_if(list, [](const Value& offer) {
        return Status{IntValueFromString(offer["status"])} == Status::Running;
    });
    return (running != list.end() ? *running : list[list.size() - 1]).dictionary();
}

// A running offer or a used-up allowance rules out the next one before the waiting times are
// looked at.
bool SpecialOffer::checkTimeForAppear() const {
    if (!canAppear_ || getRemainCount() <= 0) return false;
    return isOfferDue({.appearances = getAppearTimes(),
                       .hasPaid = store().getBoolValueForKey(PurchaseManager::kHasPaidKey),
                       .firstPaymentTime = getChargeTime(),
                       .lastOfferEnd = getPastDueTime()},
                      Clock::now());
}

bool SpecialOffer::checkIsExist() {
    // Nothing here counts the seconds down; the button or the panel does. This call is what turns
    // a spent countdown into canAppear_, so it has to be made for the end to be noticed.
    if (TIME_REMAINED <= 0) canAppear_ = true;
    return !canAppear_;
}

int SpecialOffer::getRemainTime() const { return canAppear_ ? 0 : std::max(TIME_REMAINED, 0); }

std::string SpecialOffer::getRemainTimeStr() const { return countdownText(getRemainTime()); }

// Takes any VIP level or progress as a sign of payment. checkTimeForAppear reads the saved payment
// flag instead.
bool SpecialOffer::checkIsCharged() {
    const DataManager& data = DataManager::sharedManager();
    return data.getVipLevelUpProgress() > 0 || data.getVipLevel() > 0;
}

bool SpecialOffer::addSpecialOffer() {
    if (!ReachabilityAdapater::isReachable()) return false;
    // The group is picked before the appearance is counted, so a player's first offer is asked for
    // with a count of 0. True means that the request was sent, not that the server agreed.
    HttpManager::sharedManager().addSpecialOffer(playerGroup(), guard([this](const std::string& text) {
                                                     const ServerReply reply(text);
                                                     if (!reply.isLegal() || !reply.reportsNoError()) return;
                                                     canAppear_ = false;
                                                     checkOfferStatus();
                                                     setAppearTimes();
                                                 }));
    return true;
}

void SpecialOffer::addSpecialOfferResponse(const std::string& reply) {
    if (ServerReply(reply).reportsNoError()) canAppear_ = false;
}

void SpecialOffer::addWhaleArrest() { kWhales.set(++whaleArrest_); }

int SpecialOffer::getAppearTimes() { return static_cast<int>(kAppearances.get()); }

void SpecialOffer::setAppearTimes() {
    kAppearances.set(getAppearTimes() + 1);
    // A provisional end, one hour from now. A later legal reply with an end time replaces it with
    // the server's in getOfferCallBack.
    setPastDueTime(Clock::now() + kOfferSeconds);
    setPurchased(false);
    setRemainCount(getRemainCount() - 1);
}

bool SpecialOffer::purchased() { return kPurchased.get() != 0; }

void SpecialOffer::setPurchased(bool purchased) { kPurchased.set(purchased); }

UnixTime SpecialOffer::getPastDueTime() { return kPastDueTime.get(); }

void SpecialOffer::setPastDueTime(UnixTime time) { kPastDueTime.set(time); }

int SpecialOffer::getRemainCount() { return static_cast<int>(kRemaining.get()); }

void SpecialOffer::setRemainCount(int count) { kRemaining.set(count); }

// Reads the key directly, because get would set the marker and setChargeTime would then take the
// payment as already noted.
UnixTime SpecialOffer::getChargeTime() { return store().getLongValueForKey(kFirstPayment.key); }

void SpecialOffer::setChargeTime(UnixTime time) {
    if (kFirstPayment.isSet()) return;
    kFirstPayment.set(time);
    // The first payment replaces the allowance whatever was left of it: a player with 1 of 6
    // remaining has 4 again.
    setRemainCount(kOffersAfterPayment);
}

}  // namespace lagoon
