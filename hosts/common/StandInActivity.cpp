#include "common/StandInActivity.h"

#include <random>

#include <sys/utsname.h>

#include "engine/io/KeyValueStore.h"
#include "platform/Settings.h"
#include "shell/NativeEntries.h"

namespace lagoon::host {
namespace {

using platform::ActivityValue;

constexpr std::string_view kDeviceIdKey = "host_device_id";

// The places of the arguments of "buyProduct".
constexpr std::size_t kProductId = 0;
constexpr std::size_t kTotalPrice = 3;

// Not from the game's random source, whose draws must not depend on whether this is a first run.
std::string deviceId() {
    KeyValueStore& store = KeyValueStore::shared();
    if (!store.contains(kDeviceIdKey)) {
        std::random_device entropy;
        store.setText(kDeviceIdKey, formatText("%08x%08x", entropy(), entropy()));
    }
    return store.getText(kDeviceIdKey);
}

std::string deviceInfo() {
    utsname system{};
    uname(&system);
    return fmt::format("desktop,{},{},{},none", system.machine, system.sysname, system.release);
}

// What a method answers that has nothing to say, by the last letter of its signature.
ActivityValue neutralAnswer(std::string_view signature) {
    if (signature.ends_with('Z')) return false;
    if (signature.ends_with('I')) return 0;
    return signature.ends_with(';') ? ActivityValue(std::string()) : ActivityValue();
}

}  // namespace

StandInActivity::StandInActivity(UrlOpener opener) : opener_(std::move(opener)) { install(this); }

StandInActivity::~StandInActivity() { install(nullptr); }

void StandInActivity::launchGame(Size frameSize) {
    native::passAndroidID(deviceId());
    native::nativeInit(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
}

std::optional<ActivityValue> StandInActivity::invoke(const platform::Method& method,
                                                     const std::vector<ActivityValue>& arguments) {
    const std::string_view name = method.name;
    const std::string& network = platform::Settings::current().network;
    if (name == "isReachable") return network != "none";
    if (name == "isWifiReachable") return network == "wifi";
    if (name == "isGPRSReachable") return network == "mobile";
    if (name == "getVersionCode") return LAGOON_VERSION_CODE;
    if (name == "getVersionName") return LAGOON_VERSION;
    if (name == "getDeviceInfo") return deviceInfo();
    if (name == "canShowUnityAds") return true;

    // The arguments are left out: some are tokens.
    logDebug("activity: %s", name);
    if (name == "buyProduct") {
        store_.buy(std::get<std::string>(arguments.at(kProductId)),
                   std::get<std::string>(arguments.at(kTotalPrice)));
    } else if (name == "showUnityAds") {
        store_.showAdvert(std::get<int>(arguments.at(0)));
    }
    return neutralAnswer(method.signature);
}

}  // namespace lagoon::host
