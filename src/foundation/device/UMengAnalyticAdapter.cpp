/*
 * Forwards analytics events and online configuration requests to static Java methods of the
 * Android activity. The event overloads differ in the Java method or JNI signature they name, and
 * they all pass through send, which puts the event's id in front of the other arguments. The two
 * configuration methods call the platform directly, and only getConfigParams waits for an answer.
 */
#include "foundation/device/UMengAnalyticAdapter.h"

#include "foundation/text/JsonParser.h"
#include "platform/Activity.h"

namespace lagoon {
namespace {

// JNI signatures: the argument types stand in the brackets, and V after them means no result. They
// must match the Java methods exactly, or the lookup finds nothing.
constexpr std::string_view kText = "(Ljava/lang/String;)V";
constexpr std::string_view kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

constexpr auto kStatic = platform::Method::Kind::Static;

/// Every method takes the event's id first.
void send(std::string_view method, std::string_view signature, std::string_view id,
          std::vector<platform::ActivityValue> rest = {}) {
    // Arguments go by position, so the order here has to be that of the signature: id, then label,
    // then count.
    rest.insert(rest.begin(), std::string(id));
    platform::call({method, signature, kStatic}, rest);
}

}  // namespace

void UMengAnalyticAdapterForAndroid::event(std::string_view id) { send("onEvent", kText, id); }

void UMengAnalyticAdapterForAndroid::event(std::string_view id, std::string_view label) {
    send("onEventLabel", kTwoTexts, id, {std::string(label)});
}

void UMengAnalyticAdapterForAndroid::event(std::string_view id, int count) {
    send("onEventAccumulation", "(Ljava/lang/String;I)V", id, {count});
}

void UMengAnalyticAdapterForAndroid::event(std::string_view id, std::string_view label, int count) {
    send("onEventLabelAccumulation", "(Ljava/lang/String;Ljava/lang/String;I)V", id,
         {std::string(label), count});
}

void UMengAnalyticAdapterForAndroid::event(std::string_view id, const Dictionary& attributes) {
    // Attributes travel as one JSON text. If they cannot be written as JSON, the event still goes
    // out, with an empty object.
    send("onEventAttribute", kTwoTexts, id, {JsonParser::stringFromInfo(attributes).value_or("{}")});
}

void UMengAnalyticAdapterForAndroid::beginEvent(std::string_view id) { send("onEventBegin", kText, id); }

void UMengAnalyticAdapterForAndroid::beginEvent(std::string_view id, std::string_view label) {
    // Shares its Java name with the overload above; the signature alone tells the two apart.
    send("onEventBegin", kTwoTexts, id, {std::string(label)});
}

void UMengAnalyticAdapterForAndroid::endEvent(std::string_view id) { send("onEventEnd", kText, id); }

void UMengAnalyticAdapterForAndroid::endEvent(std::string_view id, std::string_view label) {
    send("onEventEnd", kTwoTexts, id, {std::string(label)});
}

void UMengAnalyticAdapterForAndroid::updateOnlineConfig() {
    platform::call({"updateOnlineConfig", "()V", kStatic});
}

std::string UMengAnalyticAdapterForAndroid::getConfigParams(std::string_view key) {
    constexpr auto kMethod =
        platform::Method{"getConfigParams", "(Ljava/lang/String;)Ljava/lang/String;", kStatic};
    return platform::ask<std::string>(kMethod, {std::string(key)}).value_or("");
}

}  // namespace lagoon
