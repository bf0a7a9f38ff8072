/*
 * Turns what the game reports into lines of text, a kind followed by its fields, and hands them to
 * the debug log and to the listener, if one is set. The same process-wide object holds the online
 * parameters, which come from a file or are set singly; a later value replaces an earlier one.
 * Neither half needs start() to have run first.
 */
#include "platform/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "engine/io/TextObject.h"

namespace platform {
namespace {

struct Service {
    engine::TextObject parameters;
    std::function<void(const std::string&)> listener;
    // Stays empty. getConfigParams returns a reference, so its answer for an unknown key has to
    // outlive the call.
    std::string noValue;
};

Service& service() {
    static engine::Immortal<Service> instance;
    return *instance;
}

// Asked before text is built, so a record costs next to nothing while there is no listener and the
// debug level is off.
bool isHeard() { return service().listener || engine::Log::wants(engine::LogLevel::Debug); }

void record(std::string_view kind, const auto&... fields) {
    if (!isHeard()) return;
    std::string line(kind);
    // An empty field adds nothing, not even its space: event("shop", "") gives "event shop", and
    // setUserLevel(7) gives "level 7".
    const auto append = [&line](const std::string& field) { line += field.empty() ? field : ' ' + field; };
    (append(fmt::to_string(fields)), ...);
    (void)append;
    engine::logDebug("analytics: %s", line);
    if (service().listener) service().listener(line);
}

}  // namespace

// The key stays out of the record, so it reaches neither the log nor the listener.
void Analytics::start(std::string_view /*applicationKey*/, std::string_view channel) {
    record("start", channel);
}

void Analytics::didEnterBackground() { record("background"); }

void Analytics::willEnterForeground() { record("foreground"); }

void Analytics::event(std::string_view id, std::string_view label) { record("event", id, label); }

void Analytics::event(std::string_view id, const Attributes& attributes) {
    // record() asks the same, but by then the pairs would have been joined for nothing.
    if (!isHeard()) return;
    std::string pairs;
    // The map is sorted, so pairs come in key order whatever order they were added in: b=2 and a=1
    // give "a=1 b=2".
    for (const auto& [key, value] : attributes)
        pairs += fmt::format("{}{}={}", pairs.empty() ? "" : " ", key, value);
    record("event", id, pairs);
}

void Analytics::beginEvent(std::string_view id, std::string_view label) { record("begin", id, label); }

void Analytics::endEvent(std::string_view id, std::string_view label) { record("end", id, label); }

void Analytics::setUserLevel(int level) { record("level", level); }

void Analytics::pay(double cash, int source, double currency) { record("pay", cash, source, currency); }

void Analytics::pay(double cash, int source, std::string_view item, int amount, double price) {
    record("pay", cash, source, item, amount, price);
}

void Analytics::buy(std::string_view item, int amount, double price) { record("buy", item, amount, price); }

void Analytics::use(std::string_view item, int amount, double price) { record("use", item, amount, price); }

void Analytics::bonus(double currency, int source) { record("bonus", currency, source); }

void Analytics::bonus(std::string_view item, int amount, double price, int source) {
    record("bonus", item, amount, price, source);
}

void Analytics::updateOnlineConfig() {
    const std::string path = engine::Files::writableDirectory() + "online-parameters.json";
    if (!engine::Files::exists(path)) return;
    const auto published = engine::parseTextObject(engine::Files::read(path).value_or(""));
    if (!published) return engine::logWarning("%s is not a JSON object of texts, and is ignored", path);
    // Merged, not replaced: a parameter that the file lacks keeps the value it had.
    for (const auto& [key, value] : *published) setConfigParam(key, value);
}

const std::string& Analytics::getConfigParams(std::string_view key) {
    const auto found = service().parameters.find(key);
    return found == service().parameters.end() ? service().noValue : found->second;
}

void Analytics::setConfigParam(std::string_view key, std::string value) {
    service().parameters.insert_or_assign(std::string(key), std::move(value));
}

// Replaces the listener before it; an empty function removes it.
void Analytics::setListener(std::function<void(const std::string&)> listener) {
    service().listener = std::move(listener);
}

}  // namespace platform
