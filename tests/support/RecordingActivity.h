#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Activity.h"

namespace lagoon {

/// An activity that has every method and only records the calls; a purchase stays unanswered. It is the
/// current one while it lives.
class RecordingActivity : public platform::Activity {
public:
    struct Call {
        std::string method;
        std::vector<platform::ActivityValue> arguments;
    };

    RecordingActivity();
    ~RecordingActivity() override;

    std::vector<Call> calls;
    std::vector<std::string> openedUrls;
    /// By the method's name. At first the network is reachable.
    std::map<std::string, platform::ActivityValue, std::less<>> answers;
    std::set<std::string, std::less<>> missing;

    std::vector<Call> callsOf(std::string_view method) const;

    bool has(const platform::Method& method) override { return !missing.contains(method.name); }
    std::optional<platform::ActivityValue> invoke(
        const platform::Method& method, const std::vector<platform::ActivityValue>& arguments) override;
    bool hasInstance() override { return true; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

private:
    platform::Activity& previous_;
};

}  // namespace lagoon
