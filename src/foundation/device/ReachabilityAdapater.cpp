/*
 * Asks the Android activity three yes-or-no questions about the network, and takes a missing
 * answer as no.
 */
#include "foundation/device/ReachabilityAdapater.h"

#include "platform/Activity.h"

namespace lagoon {
namespace {

// The signature ()Z is JNI's way to write no arguments and a boolean result.
bool ask(std::string_view method) { return platform::ask<bool>({method, "()Z"}).value_or(false); }

}  // namespace

bool ReachabilityAdapaterForAndroid::isReachable() { return ask("isReachable"); }

bool ReachabilityAdapaterForAndroid::isWifiReachable() { return ask("isWifiReachable"); }

bool ReachabilityAdapaterForAndroid::isGPRSReachable() { return ask("isGPRSReachable"); }

}  // namespace lagoon
