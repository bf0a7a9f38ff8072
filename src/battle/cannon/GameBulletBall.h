#pragma once

#include <optional>
#include <vector>

#include "battle/cannon/SteppingBullet.h"

namespace lagoon {

/// The bullet of the two ball props. It acts as a net all its life, and wears out at its fifth rebound. The
/// plain ball bounces off fish; the penetrating one passes through, and asks each once between two edges.
class GameBulletBall : public SteppingBullet {
public:
    GameBulletBall(int level, ChallengeBulletType kind, int multiple);
    static Ref<GameBulletBall> create(int level, ChallengeBulletType kind, int multiple) {
        return make<GameBulletBall>(level, kind, multiple);
    }

    bool checkHitTarget(GameFish& fish) override;
    void hideBullet() override;
    bool ignores(const GameFish& fish) const override;
    bool bouncesOffFish() const override { return true; }
    int comboNumber() const override;
    void countCombo(bool caught) override;
    void didTouchFish(std::span<const Vec2> fishPositions) override;

private:
    static constexpr int kRebounds = 5;

    bool penetrates() const { return getType() == ChallengeBulletType::PenetratingBall; }
    bool facesForward() const override { return false; }
    void rebound() override;

    int reboundsLeft_ = kRebounds;
    std::optional<int> combo_;  // all the catches of a plain ball share the number of its first
    std::vector<Ref<const Node>> touchedFish_;
};

}  // namespace lagoon
