/*
 * Forwards the bait calls to a BaitController. The constructor installs one made without a
 * delegate, so the calls have a target before setup; setupWithFishLayer then swaps in another, and
 * nothing is carried over from the first.
 */
#include "features/challenge/ChallengeBaitsLayer.h"

#include "battle/fish/BaitController.h"

namespace lagoon {

ChallengeBaitsLayer::ChallengeBaitsLayer() : controller_(BaitController::creat()) {}

void ChallengeBaitsLayer::setupWithFishLayer(GameFishLayer& fishLayer) {
    controller_ = BaitController::creatWithUIdelegate(*this, fishLayer);
}

bool ChallengeBaitsLayer::addBaitReadyForUsing(int code, int count, bool hidden) {
    return controller_->addBaitReadyForUsing(code, count, hidden);
}

void ChallengeBaitsLayer::takeAllBaitsEffective(bool hidden) { controller_->takeAllBaitsEffective(hidden); }

void ChallengeBaitsLayer::gameOver() { controller_->gameOver(); }

}  // namespace lagoon
