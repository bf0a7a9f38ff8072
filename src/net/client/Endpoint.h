#pragma once

#include "data/DataManager.h"
#include "engine/net/Http.h"
#include "net/HttpManager.h"

namespace lagoon {

inline constexpr RequestOptions kWithLoading{.showLoading = true};
inline constexpr RequestOptions kModal{.showLoading = true, .dimScreen = true, .blockTouches = true};
inline constexpr RequestOptions kUngated{.checkKickOut = false};

/// A list of numbers, which goes into a query with its commas as they are.
struct NumberList {
    std::vector<int> numbers;
};

// Every text is escaped on its way into a query, so that none can add or replace a parameter.
inline std::string queryValue(std::string_view text) { return Http::percentEncode(text); }
inline long queryValue(std::integral auto number) { return number; }
inline std::string queryValue(const NumberList& list) {
    return fmt::format("{}", fmt::join(list.numbers, ","));
}

std::string formatQuery(std::string_view format, const auto&... values) {
    return formatText(format, queryValue(values)...);
}

/// One call of the server's interface that needs the player's account.
struct Endpoint {
    std::string_view script;
    /// A printf format whose first argument is the account id.
    std::string_view query;
    RequestOptions options{};

    /// The query for these values; none without an account.
    std::optional<std::string> queryFor(const auto&... values) const {
        const std::string account = DataManager::sharedManager().getFishID();
        if (account.empty()) return std::nullopt;
        return formatQuery(query, account, values...);
    }

    /// Signs and sends the call. Without an account it answers false, and the callback is dropped.
    bool call(HttpCallback callback, const auto&... values) const {
        const std::optional<std::string> filled = queryFor(values...);
        if (filled) send(*filled, std::move(callback));
        return filled.has_value();
    }

    /// The same, but without an account it asks for one and tries again when that has come.
    void callWithNewAccount(HttpCallback callback, auto... values) const {
        if (call(callback, values...)) return;
        askForAccount([endpoint = *this, callback, values...] { endpoint.call(callback, values...); });
    }

    void send(std::string_view filledQuery, HttpCallback callback) const {
        HttpManager::sharedManager().request(HttpManager::signURL(script, filledQuery), std::move(callback),
                                             options);
    }

    static void askForAccount(std::function<void()> then);
};

}  // namespace lagoon
