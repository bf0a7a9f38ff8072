#pragma once

#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

enum class ReportPolicy { Realtime, AtLaunch, Daily, WifiOnly };

/// Routes analytics through the activity's static methods. The game itself talks to platform::Analytics;
/// this is the way for a build whose service lives on the Java side.
class UMengAnalyticAdapterForAndroid {
public:
    static void event(std::string_view id);
    static void event(std::string_view id, std::string_view label);
    static void event(std::string_view id, int count);
    static void event(std::string_view id, std::string_view label, int count);
    static void event(std::string_view id, const Dictionary& attributes);
    static void beginEvent(std::string_view id);
    static void beginEvent(std::string_view id, std::string_view label);
    static void endEvent(std::string_view id);
    static void endEvent(std::string_view id, std::string_view label);

    static void updateOnlineConfig();
    /// Empty when the activity does not answer.
    static std::string getConfigParams(std::string_view key);

    // The activity starts the service itself, and has no methods for the rest.
    static void startWithAppkey(std::string_view /*appKey*/) {}
    static void startWithAppkey(std::string_view /*appKey*/, ReportPolicy, std::string_view /*channel*/) {}
    static void event(std::string_view /*id*/, const Dictionary& /*attributes*/, int /*count*/) {}
    static void beginEvent(std::string_view /*id*/, std::string_view /*label*/, const Dictionary&) {}
    static void endEventById_Key(std::string_view /*id*/, std::string_view /*key*/) {}
    static void eventById_Duration(std::string_view /*id*/, int /*milliseconds*/) {}
    static void eventById_Label_Duration(std::string_view /*id*/, std::string_view /*label*/, int /*ms*/) {}
    static Dictionary getConfigParams() { return Dictionary::none(); }
};

/// The adaptor of the platform that the game is built for.
class UMengAnalyticAdapter : public UMengAnalyticAdapterForAndroid {};

}  // namespace lagoon
