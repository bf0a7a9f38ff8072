#include "features/rewards/AwardsLayer.h"

#include "features/missions/MissionController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kPromptTag = 100;

// A prompt without a close button fades after this long, and tells nobody.
constexpr float kUnclosableSeconds = 3.6f;
constexpr std::string_view kUnclosableTimer = "unclosable";

}  // namespace

AwardsLayer::AwardsLayer() { MissionController::offsetPromptCount(-1); }

AwardsLayer::~AwardsLayer() { MissionController::offsetPromptCount(-1); }

const Ref<AwardsLayer>& AwardsLayer::sharedLayer() {
    static Immortal<Ref<AwardsLayer>> instance(make<AwardsLayer>());
    return *instance;
}

void AwardsLayer::showGiftWithArray(const Array& items, Ref<Node> title, std::string_view description,
                                    bool closable) {
    // An empty list makes a prompt with nothing to close it by, which would hold up all behind it.
    if (items.empty()) return;

    queue_.push_back({items, std::move(title), std::string(description), closable});
    if (queue_.size() > 1) return;
    observe(notice::kGiftPromptClosed, [this] { promptClosed(); });
    gameHelperShowGift(queue_.front());
}

void AwardsLayer::gameHelperShowGift(const GiftPromptEntry& entry) {
    addChild(GameHelper::showGiftWithArrary(entry.items, entry.title, entry.description, entry.closable), 0,
             kPromptTag);
    if (!entry.closable) scheduleOnce(kUnclosableTimer, kUnclosableSeconds, [this] { promptClosed(); });
}

void AwardsLayer::promptClosed() {
    unschedule(kUnclosableTimer);
    queue_.pop_front();
    removeChildByTag(kPromptTag);
    if (queue_.empty()) {
        stopObserving(notice::kGiftPromptClosed);
    } else {
        gameHelperShowGift(queue_.front());
    }
}

}  // namespace lagoon
