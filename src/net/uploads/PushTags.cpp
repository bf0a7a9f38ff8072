/*
 * Adds and removes push tags on the server and notes locally which are added, but only after the
 * server has confirmed the change. Additions and removals have separate marks, so one of each can
 * be under way; a further call of the same kind is dropped.
 */
#include "foundation/text/ValueText.h"
#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

constexpr std::string_view kUnknownTag = "unknown_tag";

std::string_view tagName(int tag) {
    switch (tag) {
        case 1: return "open_async_fight";
        case 2: return "notify_fighted_close";
        default: return kUnknownTag;
    }
}

// Also false for a number without a name, such as 3, so removeUmengPushTag sends nothing for it.
bool isKnownAndAdded(int tag) {
    return tagName(tag) != kUnknownTag && DataManager::sharedManager().isUmengPushTagAdded(tag);
}

int successOf(const std::string& reply) { return IntValueFromString(ServerReply(reply).data()["success"]); }

}  // namespace

void HttpManager::addUmengPushTag(int tag) {
    if (tagAddition_.isSet() || isKnownAndAdded(tag)) return;
    const auto didAdd = [this, tag, ticket = tagAddition_.set()](const std::string& reply) {
        tagAddition_.clear();
        if (successOf(reply) > 0) DataManager::sharedManager().setUmengPushTagAdded(tag, true);
    };
    Endpoint{"addTag.php", "fh_id=%s&tag=%s"}.call(didAdd, tagName(tag));
}

void HttpManager::removeUmengPushTag(int tag) {
    if (tagRemoval_.isSet() || !isKnownAndAdded(tag)) return;
    const auto didRemove = [this, tag, ticket = tagRemoval_.set()](const std::string& reply) {
        tagRemoval_.clear();
        // Stricter than for an addition: a success of 2 confirms adding but not removing.
        if (successOf(reply) == 1) DataManager::sharedManager().setUmengPushTagAdded(tag, false);
    };
    Endpoint{"removeTag.php", "fh_id=%s&tag=%s"}.call(didRemove, tagName(tag));
}

}  // namespace lagoon
