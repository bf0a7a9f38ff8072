// The flight of a super weapon, from the cannon to its arrival.

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/bottom/SteeredShark.h"
#include "battle/bars/bottom/SuperWeaponTable.h"
#include "battle/cannon/Aim.h"
#include "battle/cannon/Bursts.h"
#include "battle/fish/GameFish.h"
#include "battle/tutorial/TutorialGameData.h"
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr float kWidthsPerSecond = 0.5f;
constexpr float kTideSpeedFactor = 4;
constexpr Vec2 kLaunchLift{0, 7.5};  // of the tide and the shark
constexpr Vec2 kSharkRise{0, 100};
constexpr float kNetBurstSpeed = 150;

// The shark never comes here, as `releaseShark` makes its own. The tide is stretched to the
// screen's width: a picture 512 wide on a screen of 1024 is scaled by 2. The net is not turned,
// and only the torpedo is pointed along its course and given a trail.
Ref<Sprite> createFlyingPicture(SuperWeaponType type, Vec2 course) {
    if (type == SuperWeaponType::Tide) {
        auto tide = Sprite::create("tide1.png");
        tide->setScaleX(GameHelper::visibleSize().width / tide->width());
        tide->run(GameHelper::frameAction("tide", 7, 0.1f, 0));
        return tide;
    }
    auto picture = Sprite::create(superWeaponInfo(type).picture);
    if (type == SuperWeaponType::BigNet) {
        picture->run(GameHelper::frameAction("bignetshoot_", 9, 0.07f, 0));
    } else {
        picture->setRotation(aim::degreesOf(course));
        picture->addChild(ParticleSystemWithFile("yulei_particle.plist"), picture->at(0.5f, 0), -1);
    }
    return picture;
}

// The burst is a child of the net, so it grows with the net and is removed with it. The net opens
// from a tenth of its size in one second, fades for 0.3 and removes itself.
void spreadBigNet(Sprite& net) {
    net.addChild(createBurst("color_dot.plist", 0.5f), net.center())->style.speed = kNetBurstSpeed;
    net.setScale(0.1f);
    net.run(sequence(easeElasticOut(scaleTo(1, 1)), fadeOut(0.3f), removeSelf()));
}

}  // namespace

void GameBottomLayer::fireSuperWeaponAtTarget(Vec2 target, bool trial) {
    endTrialShot();
    // `trial` is only handed on to the delegate. Whether the shot is free depends on the running
    // trial or duel.
    launchArmedWeapon(target, trial, trial_ || duel_);
}

void GameBottomLayer::resumeBigShark() {
    if (shark_) return;
    switchSuperWeapon(SuperWeaponType::Shark);
    // The empty target is never read, because a shark's way is worked out from the cannon.
    launchArmedWeapon({}, true, true);
}

// Every launch ends in `disarm`, which gives the cannon back. With no weapon armed the call does
// nothing, so a second call after a launch is harmless.
void GameBottomLayer::launchArmedWeapon(Vec2 target, bool trial, bool free) {
    const SuperWeaponType type = armedType_;
    if (!isSuperWeapon(type)) return;

    if (type == SuperWeaponType::Shark && shark_) {
        // There is only ever one shark, so this shot launches nothing and costs nothing.
        disarm();
        if (delegate_) delegate_->bottomLayerSuperWeaponFired(shark_->fish(), false);
        return;
    }

    if (type == SuperWeaponType::Shark) {
        const Vec2 start = getCannonPosition() + kLaunchLift;
        releaseShark(start, start + kSharkRise, trial);
    } else {
        launchPicture(type, target, trial);
    }
    GameHelper::playCannonSound(superWeaponInfo(type).launchSound);
    platform::Analytics::event("use_super_weapon", superWeaponInfo(type).analyticsLabel);
    // The price is still taken for the type copied at the start, and `updateEnergyBarWithActions`
    // then shows the lower energy.
    if (!free) payEnergy(type);
    disarm();
}

void GameBottomLayer::payEnergy(SuperWeaponType type) {
    const auto cost = static_cast<float>(consumeEnergyPointsByType(type));
    if (isTutorial()) {
        TutorialGameData::sharedTutorialGameData().removeEnergyPoints(cost);
    } else {
        DataManager::sharedManager().removeEnergy(cost);
    }
    updateEnergyBarWithActions(true);
}

void GameBottomLayer::launchPicture(SuperWeaponType type, Vec2 target, bool trial) {
    const Size screen = GameHelper::visibleSize();
    Vec2 start = getCannonPosition();
    // Half a screen width each second, times the cannon's rate. On a screen 1000 wide at rate 1
    // that is 500, so a target 250 away is reached in 0.5 seconds; the tide does 2000.
    float speed = screen.width * kWidthsPerSecond * cannon_->getCannonBuletSpeedRate();
    if (type == SuperWeaponType::Tide) {
        start += kLaunchLift;
        // The tide ignores where the player aimed and rises one screen height. This has to be
        // settled before the course and the flight time are taken from `target`.
        target = start + Vec2{0, screen.height};
        speed *= kTideSpeedFactor;
    }

    superWeaponFlying_ = true;
    // The tag carries the type to `setBulletParameter`, since `armedType_` is already None when
    // the weapon arrives.
    auto weapon =
        bulletLayer_->addChild(createFlyingPicture(type, target - start), start, 0, static_cast<int>(type));
    weapon->run(
        sequence(moveTo(start.distanceTo(target) / speed, target),
                 call([this, arrived = weapon.get(), trial] { setBulletParameter(*arrived, trial); })));
}

// A weapon has arrived. What it catches follows from its picture's place and size when the delegate is told.
void GameBottomLayer::setBulletParameter(Sprite& weapon, bool trial) {
    const SuperWeaponType type{weapon.tag()};
    superWeaponFlying_ = false;
    hideMultiplemenu(false);
    // Also stops the frame animation, which would otherwise replace the open net's picture set
    // below.
    weapon.stopAllActions();

    if (type == SuperWeaponType::BigNet) {
        GameHelper::playSoundWithStr("open_net.m4a");
        weapon.setPicture("shootnet.png");
    } else if (type == SuperWeaponType::Torpedo) {
        GameHelper::playCannonSound(CannonSoundType::TorpedoBlast);
        bulletLayer_->addChild(createBurst("bomb_particle.plist"), weapon.position());
    }

    // In a duel the second argument is the side that fired, not whether it was a trial.
    if (delegate_ && duel_) {
        delegate_->bottomLayerSuperWeaponFired(weapon, duel_->side);
    } else if (delegate_) {
        delegate_->bottomLayerSuperWeaponFired(weapon, trial);
    }
    // Must follow the delegate's call: `spreadBigNet` shrinks the net to a tenth at once, and the
    // catch would be measured on that.
    type == SuperWeaponType::BigNet ? spreadBigNet(weapon) : weapon.removeFromParent();
}

// The shark

void GameBottomLayer::releaseShark(Vec2 start, Vec2 end, bool trial) {
    shark_ = make<SteeredShark>(*bulletLayer_, start, cannon_->getCannonBuletSpeedRate());
    // A shark can be released while the battle is paused, and must then wait like everything else.
    if (paused_) shark_->pauseTimers();
    // `shark_` is set before `enter`, because both callbacks read the fish through it.
    shark_->enter(
        end,
        [this, trial] {
            if (delegate_) delegate_->bottomLayerSuperWeaponWillFire(shark_->fish(), trial);
        },
        [this, trial] {
            if (delegate_) delegate_->bottomLayerSuperWeaponFired(shark_->fish(), trial);
        });
}

// This shark comes in from the top without being armed, so no energy is paid and neither the
// cannon nor the multiple changes.
void GameBottomLayer::fireSharkSuperWeapon() {
    if (shark_) return;
    releaseShark(GameHelper::getReferencePoint(ReferencePointType::TopCenter), GameHelper::getCenter(),
                 false);
    shark_->fish().getFishSprite()->setRotation(0);
}

// Emptying `shark_` is what allows the next shark. The multiple returns here because a shark never
// passes through `setBulletParameter`.
void GameBottomLayer::bigSharkTimeIsUp() {
    shark_.reset();
    hideMultiplemenu(false);
}

}  // namespace lagoon
