#pragma once

#include <span>

#include "battle/cannon/BulletCodes.h"
#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

class GameFish;

/// One projectile or net. The bullet itself is not in the scene; its picture is, and the picture's position
/// is the bullet's. The bullet layer owns it until it is dismissed, and the picture may stay a little longer
/// to finish its animation, so whatever the picture calls back goes through `guard`.
///
/// A plain bullet has no picture and touches nothing: each kind is a class of its own.
class GameBullet : public Owner {
public:
    GameBullet(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon = WeaponCode::Basic);
    static Ref<GameBullet> create(int level, ChallengeBulletType kind, int multiple) {
        return make<GameBullet>(level, kind, multiple);
    }

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getMultiple() const { return multiple_; }
    void setMultiple(int multiple) { multiple_ = multiple; }
    ChallengeBulletType getType() const { return kind_; }
    void setType(ChallengeBulletType kind) { kind_ = kind; }
    WeaponCode getWeapon() const { return weapon_; }
    /// The picture.
    const Ref<Sprite>& getBullet() const { return picture_; }
    BulletStatus getBulletStatus() const { return status_; }
    void markAsDismissed() { status_ = BulletStatus::Dismissed; }

    /// Whether the bullet touches the fish now. Never once it is dismissed.
    virtual bool checkHitTarget(GameFish& fish);
    /// A flying bullet has met a fish.
    virtual void didHitFish() {}
    /// Meeting a fish does not stop the killer cannon's bullet.
    void KillerDidHitFish() {
        if (status_ == BulletStatus::Flying) status_ = BulletStatus::Penetrating;
    }
    virtual void hideBullet();

    // How the bullet takes part in the capture pass.

    /// Whether it passes this fish by without a look.
    virtual bool ignores(const GameFish& /*fish*/) const { return false; }
    /// Whether the places of the fish it touches are to be noted for `didTouchFish`.
    virtual bool bouncesOffFish() const { return false; }
    /// The combo number for a fish that it catches now.
    virtual int comboNumber() const;
    /// Moves the combo counter on, after the bullet was tried on every fish.
    virtual void countCombo(bool caught);
    /// It has touched fish in this pass. An open net is spent by that.
    virtual void didTouchFish(std::span<const Vec2> fishPositions);

    virtual void pause();
    virtual void resume();

protected:
    /// The children of a bullet's picture.
    static constexpr int kTrailTag = 101;
    static constexpr int kSpinnerTag = 102;

    /// Gives the bullet the picture, trail and ornaments of its weapon.
    void dressAsWeapon();
    /// The usual touch test: the bullet's tip while it flies, and otherwise the whole picture as a net.
    bool touchesWithTipOrNet(const GameFish& fish) const;
    /// How wide a beam of this level is drawn.
    float beamScale() const { return static_cast<float>(level_) / 66.7f + 0.4f; }
    /// Turns the picture into the net of the bullet's level, which fades and dismisses the bullet.
    void openNet();
    /// Dismisses the bullet and removes its picture, as the end of an action on the picture.
    Action expire();

    Ref<Sprite> picture_;
    BulletStatus status_ = BulletStatus::Flying;

private:
    void addNetBurst();

    int level_;
    int multiple_;
    ChallengeBulletType kind_;
    WeaponCode weapon_;
};

}  // namespace lagoon
