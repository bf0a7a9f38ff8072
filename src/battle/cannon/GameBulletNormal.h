#pragma once

#include "battle/cannon/GameBullet.h"

namespace lagoon {

/// A bullet that flies straight and opens a net on the first fish it meets. The killer cannon's pierces
/// instead, and opens its net at the aim point.
class GameBulletNormal : public GameBullet {
public:
    GameBulletNormal(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon);
    static Ref<GameBulletNormal> create(int level, ChallengeBulletType kind, int multiple,
                                        WeaponCode weapon) {
        return make<GameBulletNormal>(level, kind, multiple, weapon);
    }

    Vec2 getBulletEndPosition() const { return endPosition_; }
    void setBulletEndPosition(Vec2 position) { endPosition_ = position; }

    /// Flies to `end` and is spent there, unless it meets a fish first.
    void flyTo(Vec2 end, float seconds);
    /// Flies to `end` whatever it meets, and opens its net there.
    void pierceTo(Vec2 end, float seconds);

    bool checkHitTarget(GameFish& fish) override { return touchesWithTipOrNet(fish); }
    void didHitFish() override { openNet(); }

private:
    Vec2 endPosition_;
};

}  // namespace lagoon
