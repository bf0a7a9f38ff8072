#pragma once

#include <optional>
#include <vector>

#include "battle/fish/FishShoalDelegate.h"
#include "battle/fish/ShoalFormations.h"

namespace lagoon {

/// A scripted formation of fish, or two that mirror each other, crossing the sea in one straight move. The
/// bodies sit still in a formation layer, and the layer moves. It sets out as soon as it is on stage.
class FishShoal : public Layer {
public:
    /// A shoal that a bait called does not wait for the other fish to clear off.
    static Ref<FishShoal> create(ShoalType type, bool bait) { return make<FishShoal>(type, bait); }
    FishShoal(ShoalType type, bool bait);

    ShoalType type() const { return type_; }
    const FishList& fishes() const { return fishes_; }
    void setDelegate(FishShoalDelegate* delegate) { delegate_ = delegate; }

    /// The first change remembers the speed before it, for `resumeSpeed`.
    void setSpeed(float speed);
    void resumeSpeed();

    /// Holds the formations where they are, leaving their speed alone.
    void setFrozen(bool frozen);
    /// Stops the formations and every fish in them.
    void pause();
    void resume();

private:
    Ref<Layer> buildShoal(ShoalType type);
    static void flipLayer(Layer& layer);

    void horizontalMove(bool bait);
    void verticalMove();
    void crossMove();
    /// The move that tells the delegate of its beginning and its end, and the one that mirrors it.
    void lead(Layer& formation, Vec2 distance, float wait = 0);
    void follow(Layer& formation, Vec2 distance);

    ShoalType type_;
    FishList fishes_;
    std::vector<Ref<Layer>> formations_;
    FishShoalDelegate* delegate_ = nullptr;
    float speed_;
    std::optional<float> savedSpeed_;
};

}  // namespace lagoon
