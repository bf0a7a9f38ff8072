/*
 * Keeps the player's props and cards as counts keyed by code, with the numbers stored as text.
 * Props wait in unactivated_, activateProp() moves them to activated_, and updateProp() uses them
 * up there. Cards lie in a normal and a temporary store, both changed through the helpers below,
 * which save the game at once, whereas the prop methods leave saving to the caller. An entry that
 * runs out is removed by take(), which matters because several counts here are numbers of entries.
 */
#include "data/records/DataClassProp.h"

#include "data/DataManager.h"
#include "data/StoredNumbers.h"
#include "foundation/codes/CardCode.h"
#include "foundation/codes/Notifications.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr std::string_view kNormalCards = "normal";
constexpr std::string_view kTempCards = "temp";

// Where a card came from, for the analytics.
constexpr int kCardSource = 2;
constexpr int kTempCardSource = 4;

/// Lowers a count, and removes its entry when nothing is left.
void take(const Dictionary& counts, int code, int amount) {
    // A count of 3 less 1 stays as 2, while 1 less 1 removes the entry. Leaving a zero behind
    // would make getATempCard() hand out a card that is not there.
    if (!counts[code].isNone() && addToCount(counts, std::to_string(code), -amount) <= 0)
        counts.set(code, {});
}

void addCards(const Dictionary& store, int code, int count, int source) {
    // A negative stored count is taken as 0, so the new cards count in full, and the sum is held
    // at the limit instead of overflowing.
    store.set(code, StringFromIntValue(saturatedSum(std::max(IntValueFromString(store[code]), 0), count)));
    DataManager::sharedManager().saveGameData();
    platform::Analytics::bonus(formatText("prop_use_%d", propNumberOfCard(code)), count, 0, source);
}

void removeCards(const Dictionary& store, int code, int count) {
    take(store, code, count);
    DataManager::sharedManager().saveGameData();
}

}  // namespace

void DataClassProp::load(const Dictionary& section) {
    const Value& props = section["props"];
    unactivated_ = orEmpty(props["unactivated"].dictionary());
    activated_ = orEmpty(props["activated"].dictionary());
    cached_ = orEmpty(props["cached"].dictionary());
    unactivatedCopy = orEmpty(props["unactivatedCopy"].dictionary());
    // The copy can be made only after unactivated_ has been read. One that already has entries is
    // kept as saved.
    if (unactivatedCopy.empty()) copy();
    propNewAdd = IntValueFromString(props["propNewAdd"]);
    // The list of new props starts empty at each load, even though wrapPropInfo() writes it out.
    propNewAddInfo = Dictionary();
    cards_ = orEmpty(section["cards"].dictionary());
}

Dictionary DataClassProp::wrapPropInfo() const {
    const Dictionary props{{"unactivated", unactivated_},
                           {"unactivatedCopy", unactivatedCopy},
                           {"activated", activated_},
                           {"cached", cached_},
                           {"propNewAdd", StringFromIntValue(propNewAdd)},
                           {"propNewAddInfo", propNewAddInfo}};
    return {{"props", props}, {"cards", cards_}};
}

int DataClassProp::countForDeactivatedProp(int code) const { return IntValueFromString(unactivated_[code]); }

void DataClassProp::addPropsWithType(int code, int delta) {
    // The result does not go below 0: 2 props with a delta of -5 leave 0. Unlike take(), this
    // keeps the entry at 0.
    unactivated_.set(code,
                     StringFromIntValue(std::max(saturatedSum(countForDeactivatedProp(code), delta), 0)));
    // Only gains count as new, but the notification below goes out for losses too.
    if (delta > 0) {
        addIfPositive(propNewAdd, delta);
        addToCount(propNewAddInfo, keyWithType(code), delta);
    }
    postNotification(notice::kAddNewProp);
}

bool DataClassProp::removePropsWithType(int code, int count, bool apply) {
    // With too few props nothing is taken, not even a part. When apply is false the call just asks
    // whether there are enough.
    if (countForDeactivatedProp(code) < count) return false;
    if (apply) addPropsWithType(code, -count);
    return true;
}

// Entries are written over the old ones; a code that has left unactivated_ stays in the copy.
void DataClassProp::copy() {
    for (const auto& [code, count] : unactivated_) unactivatedCopy.set(code, count);
}

void DataClassProp::setUsePropDataWithKey(const Value& value, std::string_view key) {
    activated_.set(key, value);
}

void DataClassProp::setUsePropCacheDataWithKey(const Value& value, std::string_view key) {
    cached_.set(key, value);
}

bool DataClassProp::activateProp(int code) {
    if (const int owned = countForDeactivatedProp(code); owned > 0) {
        // The whole stock is activated at once: 3 waiting and 2 active become 5 active and none
        // waiting.
        addToCount(activated_, keyWithType(code), owned);
        unactivated_.remove(keyWithType(code));
    }
    // Also true when nothing was moved but some were active already.
    return IntValueFromString(activated_[code]) > 0;
}

bool DataClassProp::updateProp(int code, int used) {
    if (IntValueFromString(activated_[code]) <= 0) return false;
    // The sign of used does not matter. Using more than is active removes the entry and still
    // answers true.
    take(activated_, code, std::abs(used));
    return true;
}

void DataClassProp::removeProp(int code) {
    // unactivatedCopy is not touched, so the prop can still be listed there.
    for (const Dictionary& store : {activated_, unactivated_, cached_}) store.remove(keyWithType(code));
}

// Counts the different props, whatever the code given, and not how many there are of each. The
// same holds for propCountUnactivated().
int DataClassProp::propCountActivated(int /*code*/) const { return activated_.size(); }

int DataClassProp::propCountUnactivated(int /*code*/) const { return unactivated_.size(); }

std::string DataClassProp::keyWithType(int code) { return std::to_string(code); }

Dictionary DataClassProp::getCardInfo() const { return cards_[kNormalCards].dictionary(); }

int DataClassProp::cardCount(int code) const { return IntValueFromString(getCardInfo()[code]); }

// Counts kinds, not cards: three of one normal card and one special card give 1.
int DataClassProp::cardCountForNormal() const { return getCardInfo().size() - cardCountForSpecial(); }

int DataClassProp::cardCountForSpecial() const {
    const auto isSpecial = [](const Dictionary::Entry& card) {
        return isSpecialCardCode(IntValueFromString(card.key));
    };
    return static_cast<int>(std::ranges::count_if(getCardInfo(), isSpecial));
}

void DataClassProp::addCard(int code) {
    // The store is made with the first card; before that, getCardInfo() finds none.
    addCards(cards_.ensureDictionary(kNormalCards), code, 1, kCardSource);
}

void DataClassProp::removeCard(int code) { removeCards(getCardInfo(), code, 1); }

// The full count is taken, so take() removes the entry.
void DataClassProp::removeAllCards(int code) { removeCards(getCardInfo(), code, cardCount(code)); }

void DataClassProp::addCardInTemp(int code, int count) {
    if (count <= 0) return;
    addCards(cards_.ensureDictionary(kTempCards), code, count, kTempCardSource);
    // Sent after addCards(), so whoever answers it finds the new cards stored.
    postNotification(notice::kUploadCard);
}

void DataClassProp::removeTempCard(int code) { removeCards(cards_[kTempCards].dictionary(), code, 1); }

int DataClassProp::getATempCard() {
    const Dictionary store = cards_[kTempCards].dictionary();
    if (store.empty()) return -1;
    // The code is read before take(), which may remove this very entry. It takes one card of the
    // first code in the store and, unlike removeTempCard(), does not save the game.
    const int code = IntValueFromString(store.begin()->key);
    take(store, code, 1);
    return code;
}

}  // namespace lagoon
