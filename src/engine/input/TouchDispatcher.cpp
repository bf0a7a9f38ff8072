#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

bool takesTouches(const Node& node) { return node.isOnStage() && node.isTouchEnabled(); }

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static Immortal<TouchDispatcher> instance;
    return *instance;
}

void TouchDispatcher::add(Node& node) {
    handlers_.insert(std::ranges::lower_bound(handlers_, node.touchPriority(), {}, &Node::touchPriority),
                     &node);
}

void TouchDispatcher::remove(Node& node) { std::erase(handlers_, &node); }

void TouchDispatcher::withdrawClaims(const Node& node) {
    for (auto& [id, live] : touches_) {
        std::erase_if(live.claimants,
                      [&](const WeakRef<Node>& claimant) { return claimant.lock().get() == &node; });
    }
}

void TouchDispatcher::began(int id, Vec2 location) {
    cancelled(id);
    if (!enabled_) return;
    touches_[id] = {Touch{id, location, location, location}, {}};
    offer(id);
}

void TouchDispatcher::offer(int id) {
    const Touch touch = touches_.at(id).touch;
    std::vector<Ref<Node>> asked;
    asked.reserve(handlers_.size());
    for (Node* handler : handlers_) asked.push_back(handler->self());

    for (const Ref<Node>& node : asked) {
        if (!takesTouches(*node) || !node->onTouchBegan(touch)) continue;
        const auto live = touches_.find(id);
        if (live == touches_.end()) return;
        if (takesTouches(*node)) live->second.claimants.push_back(node);
        if (node->swallowsTouches()) return;
    }
}

// Takes its own copy, since a handler may end or cancel the touch.
void TouchDispatcher::tellClaimants(LiveTouch live, void (Node::*handler)(const Touch&)) {
    for (const WeakRef<Node>& claimant : live.claimants) {
        const Ref<Node> node = claimant.lock();
        if (node && takesTouches(*node)) (*node.*handler)(live.touch);
    }
}

void TouchDispatcher::moved(int id, Vec2 location) {
    const auto live = touches_.find(id);
    if (live == touches_.end()) return;
    Touch& touch = live->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    tellClaimants(live->second, &Node::onTouchMoved);
}

void TouchDispatcher::ended(int id, Vec2 location) {
    auto live = touches_.extract(id);
    if (!live) return;
    Touch& touch = live.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    tellClaimants(std::move(live.mapped()), &Node::onTouchEnded);
}

void TouchDispatcher::cancelled(int id) {
    if (auto live = touches_.extract(id)) tellClaimants(std::move(live.mapped()), &Node::onTouchCancelled);
}

void TouchDispatcher::cancelAll() {
    while (!touches_.empty()) cancelled(touches_.begin()->first);
}

void TouchDispatcher::cancelClaims(int id) {
    const auto live = touches_.find(id);
    if (live == touches_.end()) return;
    tellClaimants({live->second.touch, std::exchange(live->second.claimants, {})}, &Node::onTouchCancelled);
}

void TouchDispatcher::offerAgain(int id) {
    cancelClaims(id);
    const auto live = touches_.find(id);
    if (live == touches_.end()) return;
    Touch& touch = live->second.touch;
    touch.startLocation = touch.previousLocation = touch.location;
    offer(id);
}

}  // namespace engine
