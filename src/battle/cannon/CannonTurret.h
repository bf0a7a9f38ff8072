#pragma once

#include "battle/cannon/BulletCodes.h"
#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// What the player sees of the cannon. The turret itself is an unseen pivot whose rotation is the aim; under
/// it hang the weapon with its level, the fans of barrels that props put in its place, and the change flash.
class CannonTurret : public Sprite {
public:
    CannonTurret();

    const Sprite& body() const { return *body_; }

    /// A weapon's picture with `level` printed on it.
    void showWeapon(std::string_view picture, WeaponCode weapon, int level);
    /// The basic cannon, without its number.
    void showBareCannon();
    /// Shows a fan of barrels in place of the weapon, or with `None` the weapon again.
    void showBarrels(ChallengeCannonCopy copies);
    void setPartsVisible(bool visible);

    void flash();
    void sparkle();
    /// Kicks back from `rest`, against the aim, and returns.
    void recoil(Vec2 rest);

private:
    Ref<Node> addBarrelFan(ChallengeCannonCopy copies);
    void updateVisibility();

    Ref<Sprite> body_;
    Ref<TextNode> levelLabel_;
    Ref<Node> twoBarrels_;
    Ref<Node> threeBarrels_;
    Ref<Sprite> light_;
    ChallengeCannonCopy barrels_ = ChallengeCannonCopy::None;
    bool partsVisible_ = true;
};

}  // namespace lagoon
