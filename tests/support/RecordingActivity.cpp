/*
 * Stands in as the current activity during a test: construction installs it, destruction
 * reinstalls the earlier one, and in between invoke logs calls that callsOf can filter by name.
 */
#include "support/RecordingActivity.h"

#include <algorithm>
#include <iterator>

namespace lagoon {

// previous_ has to be read before install(this) replaces the current activity.
RecordingActivity::RecordingActivity()
    : answers{{"isReachable", true}, {"isWifiReachable", true}}, previous_(current()) {
    install(this);
}

RecordingActivity::~RecordingActivity() { install(&previous_); }

std::vector<RecordingActivity::Call> RecordingActivity::callsOf(std::string_view method) const {
    std::vector<Call> found;
    std::ranges::copy_if(calls, std::back_inserter(found),
                         [&](const Call& call) { return call.method == method; });
    return found;
}

std::optional<platform::ActivityValue> RecordingActivity::invoke(
    const platform::Method& method, const std::vector<platform::ActivityValue>& arguments) {
    // A method listed in missing yields nullopt and leaves no record; one that merely lacks an
    // answer is recorded and yields a default value.
    if (!has(method)) return std::nullopt;
    calls.push_back({std::string(method.name), arguments});
    const auto answer = answers.find(method.name);
    return answer == answers.end() ? platform::ActivityValue{} : answer->second;
}

}  // namespace lagoon
