#pragma once

#include <functional>

#include "common/StandInStore.h"
#include "platform/Activity.h"

namespace lagoon::host {

/// What a desktop can offer in place of the Android activity: a version, a device, a network, a browser and
/// a stand-in store. Alarms, push, vibration, banners, sharing and the social service are only logged. It is
/// the current activity while it lives.
class StandInActivity : public platform::Activity {
public:
    using UrlOpener = std::function<void(const std::string&)>;

    explicit StandInActivity(UrlOpener opener);
    ~StandInActivity() override;

    /// Passes the device's id, which is made once for a data folder, and launches the game.
    static void launchGame(Size frameSize);

    StandInStore& store() { return store_; }

    bool has(const platform::Method&) override { return true; }
    std::optional<platform::ActivityValue> invoke(
        const platform::Method& method, const std::vector<platform::ActivityValue>& arguments) override;
    bool hasInstance() override { return true; }
    void openUrl(const std::string& url) override { opener_(url); }

private:
    UrlOpener opener_;
    StandInStore store_;
};

}  // namespace lagoon::host
