#pragma once

namespace lagoon {

/// What the activity says of the network. Without an answer, nothing is reachable.
class ReachabilityAdapaterForAndroid {
public:
    static bool isReachable();
    static bool isWifiReachable();
    static bool isGPRSReachable();
};

/// Reachability on the platform that the game is built for.
class ReachabilityAdapater : public ReachabilityAdapaterForAndroid {};

}  // namespace lagoon
