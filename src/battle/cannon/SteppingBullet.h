#pragma once

#include "battle/cannon/GameBullet.h"
#include "engine/scene/ParticleSystem.h"

namespace lagoon {

/// A bullet that moves by steps of its own and bounces off the edges of the screen.
class SteppingBullet : public GameBullet {
public:
    /// In points a step.
    void setupVelocity(Vec2 velocity) { velocity_ = velocity; }
    Vec2 velocity() const { return velocity_; }

    /// Glances off fish at these places, which counts as one rebound. It goes by the last two of them.
    void reboundFromPoints(std::span<const Vec2> points);
    /// The flash of a hit, for the caller to add.
    static Ref<ParticleSystem> hitLightWithPosition(Vec2 position);

protected:
    SteppingBullet(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon);

    /// The size grows with the level.
    float baseScale() const;
    /// It has struck an edge or a fish.
    virtual void rebound() {}
    /// Whether the picture points the way that it moves.
    virtual bool facesForward() const { return true; }
    void stopStepping() { unscheduleAll(); }
    /// Ends a bullet that has no rebounds left. One that never caught anything breaks the combo.
    void wearOut(bool caught);

private:
    void moveLogic();
    void bounceBetween(float& place, float& speed, float low, float high);

    Vec2 velocity_;
    Rect screen_;
};

}  // namespace lagoon
