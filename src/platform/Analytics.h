#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The analytics service and its online configuration. No service is connected: records go to the debug
/// log and to a listener, nothing leaves the machine, and online parameters are what the host supplies.
struct Analytics {
    using Attributes = std::map<std::string, std::string>;

    static void start(std::string_view applicationKey, std::string_view channel);
    static void didEnterBackground();
    static void willEnterForeground();

    static void event(std::string_view id, std::string_view label = {});
    static void event(std::string_view id, const Attributes& attributes);
    static void beginEvent(std::string_view id, std::string_view label = {});
    static void endEvent(std::string_view id, std::string_view label = {});
    static void setUserLevel(int level);

    /// Real money, paid through `source` for virtual currency or for an item.
    static void pay(double cash, int source, double currency);
    static void pay(double cash, int source, std::string_view item, int amount, double price);
    /// Items bought with virtual currency, and used up.
    static void buy(std::string_view item, int amount, double price);
    static void use(std::string_view item, int amount, double price);
    /// Virtual currency or items given for nothing.
    static void bonus(double currency, int source);
    static void bonus(std::string_view item, int amount, double price, int source);

    /// Reads the optional "online-parameters.json" of the writable directory: an object of texts.
    static void updateOnlineConfig();
    /// The online text of a key; empty when there is none.
    static const std::string& getConfigParams(std::string_view key);
    static void setConfigParam(std::string_view key, std::string value);

    /// Gets every record as a line such as "event level_up 等级2".
    static void setListener(std::function<void(const std::string&)> listener);
};

}  // namespace platform
