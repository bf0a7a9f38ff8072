/*
 * Passes bait requests on to a controller that it holds. Call setupWithFishLayer before the other
 * methods, since it replaces the initial controller with one tied to this layer and the fish
 * layer.
 */
#pragma once

#include "battle/fish/BaitController.h"

namespace lagoon {

/// The layer on which baits are shown; its BaitController does the work.
class GameBaitLayer : public Layer {
public:
    static Ref<GameBaitLayer> create() { return make<GameBaitLayer>(); }

    void setupWithFishLayer(GameFishLayer& fishLayer) {
        controller_ = BaitController::creatWithUIdelegate(*this, fishLayer);
    }

    bool addBaitReadyForUsing(int code, int count, bool hidden) {
        return controller_->addBaitReadyForUsing(code, count, hidden);
    }
    void takeAllBaitsEffective(bool immediate) { controller_->takeAllBaitsEffective(immediate); }
    void runBaitAnimation(int code, Vec2 point) { controller_->baitAnimation(code, point); }
    void gameOver() { controller_->gameOver(); }

private:
    // Created along with the layer, because the forwarding methods dereference it without a check.
    Ref<BaitController> controller_ = BaitController::creat();
};

}  // namespace lagoon
