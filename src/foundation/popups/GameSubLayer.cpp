/*
 * Ties three pieces of bookkeeping to a panel's lifetime: the manager's stack, the mission prompt
 * count and an analytics visit all open in the constructor and close in the destructor. Sliding in
 * and out only moves the node. Hiding ends by removing it, and the bookkeeping follows once the
 * last reference is gone.
 */
#include "foundation/popups/GameSubLayer.h"

#include <utility>

#include "features/missions/MissionController.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr float kSlideEaseRate = 3;
constexpr int kSlideActionTag = 7001;
constexpr std::string_view kVisitEvent = "enter_ui";

/// A second tap on a panel that is already leaving must not open or buy anything twice.
void disableTouchesBelow(const Node& node) {
    for (const Ref<Node>& child : node.children()) {
        child->setTouchEnabled(false);
        disableTouchesBelow(*child);
    }
}

}  // namespace

GameSubLayer::GameSubLayer(GameSubLayerTag tag, Dictionary info, bool record)
    : sublayerTag_(tag), info_(std::move(info)) {
    setTag(toInt(tag));
    enableTouches(kMenuTouchPriority, Swallow::Yes);
    // Runs before a derived panel's constructor body, so the manager has already counted this
    // panel when its content is built.
    createSublayer(record);
}

GameSubLayer::~GameSubLayer() { destroySublayer(); }

void GameSubLayer::show() {
    setPosition({Director::shared().visibleSize().width, 0});
    run(easeOut(moveTo(kSlideSeconds, {}), kSlideEaseRate), kSlideActionTag);
}

void GameSubLayer::hide() {
    if (std::exchange(hiding_, true)) return;
    disableTouchesBelow(*this);
    // A panel hidden while still sliding in would otherwise have two moves pulling at its
    // position.
    stopAction(kSlideActionTag);
    const Vec2 offScreen{Director::shared().visibleRect().maxX(), 0};
    run(sequence(easeIn(moveTo(kSlideSeconds, offScreen), kSlideEaseRate), removeSelf()));
}

void GameSubLayer::createSublayer(bool record) {
    GameSubLayerManager& manager = GameSubLayerManager::sharedManager();
    generation_ = manager.generation();
    manager.openSublayer(sublayerTag_, info_, record);
    MissionController::offsetPromptCount(1);
    enterSublayer(sublayerTag_);
}

void GameSubLayer::destroySublayer() {
    GameSubLayerManager& manager = GameSubLayerManager::sharedManager();
    MissionController::offsetPromptCount(-1);
    // After a reset the stack may hold entries of newer panels, and closing would pop one of
    // those. Closing may also build the panel beneath at once, before this one's visit ends below.
    if (generation_ == manager.generation()) manager.closeSublayer();
    exitSublayer(sublayerTag_);
}

void GameSubLayer::enterSublayer(GameSubLayerTag tag) {
    platform::Analytics::beginEvent(kVisitEvent, sublayerLabel(tag));
}

void GameSubLayer::exitSublayer(GameSubLayerTag tag) {
    platform::Analytics::endEvent(kVisitEvent, sublayerLabel(tag));
}

}  // namespace lagoon
