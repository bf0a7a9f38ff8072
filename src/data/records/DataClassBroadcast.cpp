/*
 * Stores three independent parts of the broadcast section under their own keys. The getters hand
 * out deep copies, so a caller's change lasts only once it is given back through the matching
 * setter.
 */
#include "data/records/DataClassBroadcast.h"

#include "data/StoredNumbers.h"

namespace lagoon {
namespace {

constexpr std::string_view kBroadcasts = "k_broadcast_data";
constexpr std::string_view kHistory = "k_history_data";
constexpr std::string_view kUserEvents = "k_user_event_data";

}  // namespace

void DataClassBroadcast::load(const Dictionary& section) { data_ = orEmpty(section); }

Dictionary DataClassBroadcast::getBroadcastData() const {
    const Dictionary data = data_[kBroadcasts].dictionary();
    // Only the broadcasts answer none when empty; the other two getters make sure that their part
    // exists and answer it even if empty.
    return data.empty() ? Dictionary::none() : data.deepCopy();
}

void DataClassBroadcast::setBroadcastData(const Dictionary& data) { data_.set(kBroadcasts, data); }

Dictionary DataClassBroadcast::getHistoryData() { return data_.ensureDictionary(kHistory).deepCopy(); }

void DataClassBroadcast::setHistoryData(const Dictionary& history) { data_.set(kHistory, history); }

Array DataClassBroadcast::getUserEventData() { return data_.ensureArray(kUserEvents).deepCopy(); }

void DataClassBroadcast::setUserEventData(const Array& events) { data_.set(kUserEvents, events); }

}  // namespace lagoon
