/*
 * Hands out timed special offers and keeps them all as one JSON text in activityInfo_.
 * addSpecialOffersGoods() finds the rule for a name, reads the present offers, checks the rule
 * against them, then adds or renews an offer and writes the set back. Each read goes through
 * checkSpecialOffersTime() first, so overdue offers have been dealt with before a rule sees them.
 */
#include "data/DataManager.h"
#include "data/StoredNumbers.h"
#include "data/records/ActivityItem.h"
#include "foundation/text/JsonParser.h"

namespace lagoon {
namespace {

using namespace activity;

const std::string kOffersKey = "specialOffers";
constexpr std::string_view kOffersModel = "encrypted_7_special_offer";
constexpr long kOfferSeconds = 3600;

struct OfferRule {
    std::string_view subName;
    bool onlyBeforeFirstPayment;
    bool onlyOnce;
    bool renewable;
};

constexpr std::array kOfferRules{
    OfferRule{"no_pay1", true, true, false},     OfferRule{"no_pay2", true, true, false},
    OfferRule{"no_pay3", true, true, false},     OfferRule{"no_pay_long", true, false, true},
    OfferRule{"pay_user1", false, false, false},
};

std::string goodsKey(std::string_view subName) { return kOffersKey + std::string(subName); }

// The once-only test asks just whether an entry exists, so an offer that has run out still blocks
// a second one. A rule with neither condition, such as pay_user1, passes every time.
bool mayGive(const OfferRule& rule, const Dictionary& goods) {
    const bool hasPaid = DataManager::sharedManager().userDefault.getBoolValueForKey("first_charge_by_money");
    return !(rule.onlyBeforeFirstPayment && hasPaid) &&
           !(rule.onlyOnce && goods.contains(goodsKey(rule.subName)));
}

bool isRunning(const Value& offer) {
    // An end of 0 means that the offer has no end.
    const long end = LongValueFromString(offer["intime"], 0);
    return statusOf(offer) == ActivityStatus::Receivable &&
           LongValueFromString(offer["start_time"], 0) <= Clock::now() && (end == 0 || end > Clock::now());
}

/// An earlier offer of this name that comes before any running one, or none.
Dictionary findLapsed(const Dictionary& goods, std::string_view subName) {
    for (const auto& [key, offer] : goods) {
        if (isRunning(offer)) break;
        if (offer["activity_subname"].text() == subName) return offer.dictionary();
    }
    return Dictionary::none();
}

void give(const OfferRule& rule, const Dictionary& goods) {
    Dictionary offer = rule.renewable ? findLapsed(goods, rule.subName) : Dictionary::none();
    if (!offer) {
        offer = {{"activity_type", kOffersKey}, {"activity_subname", rule.subName}};
        // The entry joins the goods before its status and times are filled in, so the lines below
        // rely on both names meaning the same dictionary.
        goods.set(goodsKey(rule.subName), offer);
    }
    setStatus(offer, ActivityStatus::Receivable);
    offer.set("start_time", std::to_string(Clock::now()));
    // An offer given at 1000 gets 4600 here, and isRunning() is false from 4600 on, as the end
    // itself is excluded.
    offer.set("intime", std::to_string(Clock::now() + kOfferSeconds));
}

}  // namespace

bool DataClassRunActivity::editOffers(const Edit& change) { return edit(kOffersKey, kOffersModel, change); }

std::string DataClassRunActivity::getSpecialOfferInfo() {
    checkSpecialOffersTime();
    return seededText(kOffersKey, kOffersModel);
}

void DataClassRunActivity::saveSpecialOfferInfo(std::string_view text) {
    activityInfo_.set(kOffersKey, text);
}

bool DataClassRunActivity::checkSpecialOffersTime() {
    return editOffers(
        [](const Dictionary& data) { return setStatusWhere(data, ActivityStatus::NotReached, isOverdue); });
}

// The goods are parsed anew from the stored text, so a change to them is lost unless
// saveSpecialOffersExistGoods() follows.
Dictionary DataClassRunActivity::getSpecialOffersExistGoods() {
    return orEmpty(JsonParser::infoFromString(getSpecialOfferInfo())["data"]["exist_goods"].dictionary());
}

void DataClassRunActivity::saveSpecialOffersExistGoods(const Dictionary& goods) {
    editOffers([&](const Dictionary& data) {
        data.set("exist_goods", goods);
        return true;
    });
}

std::string DataClassRunActivity::addSpecialOffersGoods(std::string_view subName) {
    const auto rule = std::ranges::find(kOfferRules, subName, &OfferRule::subName);
    const Dictionary goods = getSpecialOffersExistGoods();
    // An unknown name leaves rule at the end of the table, so that test has to come before the
    // rule is read.
    const bool given = rule != kOfferRules.end() && mayGive(*rule, goods);
    if (given) {
        give(*rule, goods);
        saveSpecialOffersExistGoods(goods);
    }
    return *JsonParser::stringFromInfo({{"success", StringFromBoolValue(given)}});
}

}  // namespace lagoon
