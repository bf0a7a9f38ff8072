#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// What crosses to the activity and back: nothing, a boolean ("Z"), an integer ("I") or a UTF-8 text.
using ActivityValue = std::variant<std::monostate, bool, int, std::string>;

/// A method of the activity, as Java knows it.
struct Method {
    enum class Kind { Instance, Static };

    std::string_view name;
    std::string_view signature;
    Kind kind = Kind::Instance;
};

/// The device's side of the game: on a phone the Java activity, elsewhere a stand-in. Methods are looked up
/// at every call, and any of them may be missing. Calls are made on the main thread.
class Activity {
public:
    virtual ~Activity() = default;

    /// False also for an instance method while there is no instance.
    virtual bool has(const Method& method) = 0;
    /// None when the method is missing or throws.
    virtual std::optional<ActivityValue> invoke(const Method& method,
                                                const std::vector<ActivityValue>& arguments) = 0;
    /// Whether the activity's instance ("myInstance") is to be had.
    virtual bool hasInstance() = 0;
    /// Hands an address that `platform::openUrl` has checked to the system's browser.
    virtual void openUrl(const std::string& url) = 0;

    /// Until a host installs its own, one that has no methods.
    static Activity& current();
    /// Not owned; none goes back to the one without methods.
    static void install(Activity* activity);
};

/// Calls a method for its effect, and answers whether it was there: `call(kVibrate, {300})`.
inline bool call(const Method& method, const std::vector<ActivityValue>& arguments = {}) {
    return Activity::current().invoke(method, arguments).has_value();
}

/// Calls a method for its answer (bool, int or std::string): `ask<int>(kVersionCode).value_or(1)`.
template <class Result>
std::optional<Result> ask(const Method& method, const std::vector<ActivityValue>& arguments = {}) {
    const std::optional<ActivityValue> answer = Activity::current().invoke(method, arguments);
    if (!answer || !std::holds_alternative<Result>(*answer)) return std::nullopt;
    return std::get<Result>(*answer);
}

/// Opens an http or https address in the system's browser, and refuses any other.
bool openUrl(const std::string& url);

}  // namespace platform
