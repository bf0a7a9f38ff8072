/*
 * Handles what follows a shot: capturing fish, timing the defences of those that got away, and
 * showing the coins paid. captureFish takes a fish off the lists and starts its struggle, whose
 * end comes back through gameFishCaptureActionDidEnd and goes on to the layer's delegate.
 * defendFishWithArray fills defending_, and defenceEndCheck empties it as the timers run out.
 */
#include <algorithm>

#include "battle/fish/GameFishFactory.h"
#include "battle/fish/GameFishLayer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kScoreDepth = 3;
constexpr float kScoreEdgeMargin = 60;
constexpr float kScoreFadeSeconds = 3;
constexpr float kScoreRise = 80;
constexpr int kPlateFromCoins = 60;
constexpr float kPlateArrivalSeconds = 0.15f;
constexpr float kPlateStaySeconds = 1;

struct ScorePlate {
    int upToTotal;
    std::string_view stem;
    Vec2 labelPlace;  ///< As shares of the plate's size.
};

// Ordered by rising limit, as the first match wins: 99 takes the first plate, 100 the second and
// 1000 the third. The last limit is the largest int, so the search always finds a plate.
constexpr std::array kScorePlates{ScorePlate{99, "50bg_", {0.4f, 0.5f}},
                                  ScorePlate{999, "100bg_", {0.425f, 0.6f}},
                                  ScorePlate{std::numeric_limits<int>::max(), "10000bg_", {0.45f, 0.6f}}};

/// In the small strip "/" is the plus sign; in the plate's it is a blank.
std::string scoreText(int total) { return formatText("/%d", total); }

void showSmallScore(int total, Vec2 point, Node& parent) {
    const auto label = GameHelper::createAtlasLabel(scoreText(total), "addCoin.png", 34, 44, '.');
    label->setAnchor(anchor::kCenter);
    label->setOpacity(0);
    parent.addChild(label, point, kScoreDepth)
        ->run(sequence(spawn(moveBy(kScoreFadeSeconds, {0, kScoreRise}), fadeOut(kScoreFadeSeconds)),
                       removeSelf()));
}

void showScorePlate(int total, Vec2 point, Node& parent) {
    const ScorePlate& style =
        *std::ranges::find_if(kScorePlates, [=](const auto& p) { return total <= p.upToTotal; });
    const auto plate = parent.addChild(Sprite::create(formatText("%s1.png", style.stem)), point, kScoreDepth);
    plate->setOpacity(0);
    plate->run(fadeIn(kPlateArrivalSeconds));
    plate->run(GameHelper::frameAction(style.stem, 4, 0.1f, 0));

    const auto label = GameHelper::createAtlasLabel(scoreText(total), "addCoin_2.png", 30, 34, '0');
    label->setAnchor(anchor::kCenter);
    plate->addChild(label, plate->at(style.labelPlace.x, style.labelPlace.y));

    const Action fade = sequence(delay(kPlateStaySeconds), fadeOut(kScoreFadeSeconds));
    label->run(fade);
    // The label needs a fade of its own, but it leaves with its plate, after 1 second of waiting
    // and 3 of fading.
    plate->run(sequence(fade, removeSelf()));
}

}  // namespace

// The fish is taken by value so that it outlives its removal from the lists, even if the caller
// passed an element of one. A defending fish is also in live_, hence the two erasures.
void GameFishLayer::captureFish(Ref<GameFish> fish) {
    if (!fish->getFishSprite()) return;
    std::erase(live_, fish);
    std::erase(defending_, fish);
    if (fish->isInShoal()) takeOutOfFormation(*fish);
    // Played twice, it stands out from the cannon.
    GameHelper::playCaptureSound(fish->getFishLevel());
    GameHelper::playCaptureSound(fish->getFishLevel());
    // The bomb animation needs both the LanternFish kind and the bomb attribute.
    fish->runCaptureAction(fish->getFishType() == FishKind::LanternFish &&
                           fish->attribute == FishAttribute::Bomb);
}

void GameFishLayer::takeOutOfFormation(GameFish& fish) {
    const Ref<Sprite>& body = fish.getFishSprite();
    // The body takes over the rotation of its shoal, which it will no longer inherit. This has to
    // be read before addChild gives it a new parent.
    if (body->parent()) body->setRotation(body->parent()->rotation());
    addChild(body, fish.bodyPosition(), kFishDepth);
}

void GameFishLayer::gameFishCaptureActionDidEnd(GameFish& fish) {
    fish.getFishSprite()->removeAllChildren();
    fish.getFishSprite()->setOpacity(0);
    if (delegate_) delegate_->gameFishLayerFishDidCaptured(fish);
}

void GameFishLayer::defendFishWithArray(const FishList& fishes) {
    for (const Ref<GameFish>& fish : fishes) {
        // This must come first, since runDefenseAction uses it to decide where the cannons are.
        if (fighting_) fish->setIsFighting(true);
        if (fish->runDefenseAction()) defending_.push_back(fish);
    }
}

// Ends the defences that have run out and drops them from the list in the same pass. A captured
// fish is dropped without resuming, which would start its swim loop over the struggle.
void GameFishLayer::defenceEndCheck(float seconds) {
    std::erase_if(defending_, [this, seconds](const Ref<GameFish>& fish) {
        if (fish->isCaptured()) return true;
        if (fish->defenseDecrease(seconds)) return false;
        fish->resumeFromDefense();
        if (fish->getFishType() == FishKind::Tortoise) {
            // Taking cover stopped the tortoise's trail along with its other actions. The new one
            // starts at normal speed, so the current speed of the layer is applied after it.
            GameFishFactory::reCreateFish(*fish);
            fish->updateSpeed(fishSpeed_);
        }
        return true;
    });
}

void GameFishLayer::showScore(int coin, int extra, int multiple, Vec2 point, Node& parent) {
    const int total = (coin + extra) * multiple;
    if (total < 1) return;
    const Vec2 lowest = GameHelper::visibleOrigin() + Vec2{kScoreEdgeMargin, kScoreEdgeMargin};
    // Keeps the score 60 units away from the left and bottom edges; the other two are not limited.
    const Vec2 place{std::max(point.x, lowest.x), std::max(point.y, lowest.y)};
    // The base coins choose the style, not the total: 50 coins times 4 show 200 in the small
    // strip, while 60 times 2 show 120 on a plate.
    coin < kPlateFromCoins ? showSmallScore(total, place, parent) : showScorePlate(total, place, parent);
}

}  // namespace lagoon
