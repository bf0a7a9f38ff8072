/*
 * Tries each bullet on the fish for one frame and gathers who was hit, caught or struck by
 * lightning. A bullet first gets the chance to change its state, for instance to open its net;
 * then it is scanned against the fish, its lightning spreads, the combo moves on, and last the
 * bullet reacts to what it touched. The result lists belong to the pass and are emptied at the
 * next run, so the returned reference must not be kept longer. The fish are only borrowed while
 * run is working.
 */
#include "battle/cannon/CapturePass.h"

#include "battle/cannon/GameBullet.h"
#include "battle/fish/GameFish.h"

namespace lagoon {
namespace {

constexpr int kPiercedMark = 4;
constexpr int kFewestFlashes = 3;
constexpr int kMostFlashes = 5;
constexpr float kLightningReach = 150;
constexpr float kStunSeconds = 0.5f;
constexpr int kSplitOneIn = 100;
constexpr Color kFrostColor{111, 223, 255};

// Some weapons leave their mark on a fish whether or not they catch it.
void afflict(GameFish& fish, WeaponCode weapon) {
    if (weapon == WeaponCode::Splitter && Random::below(kSplitOneIn) == 0) fish.splitNewFish();
    if (weapon == WeaponCode::Venom) fish.becomeColor(color::kGreen);
    if (weapon == WeaponCode::Frost) fish.becomeColor(kFrostColor);
}

// A fish in a shoal was not slowed by stunFlashedFish, so its speed is left alone here too.
// Clearing the flag lets lightning strike the fish again.
void restoreFlashFishSpeed(GameFish& fish) {
    if (!fish.isInShoal()) fish.updateSpeed(1);
    fish.setIsFlash(false);
}

}  // namespace

const CaptureResult& CapturePass::run(std::span<const Ref<GameBullet>> bullets,
                                      std::span<const Ref<GameFish>> fish) {
    result_.hitFish.clear();
    result_.capturedFish.clear();
    result_.flashFish.clear();
    bouncePositions_.clear();
    // Drawn once for the whole pass, so several thunderbolts in one frame draw on the same
    // allowance.
    flashLimit_ = Random::between(kFewestFlashes, kMostFlashes);

    fish_ = fish;
    for (const Ref<GameBullet>& bullet : bullets) tryBullet(*bullet);
    fish_ = {};
    return result_;
}

bool CapturePass::meetsAnyFish(GameBullet& bullet, std::span<const Ref<GameFish>> fish) {
    // The status is asked first, so open nets and piercing bullets do not count as meeting a fish
    // here.
    return bullet.getBulletStatus() == BulletStatus::Flying &&
           std::ranges::any_of(fish, [&](const Ref<GameFish>& one) {
               return !one->isCaptured() && bullet.checkHitTarget(*one);
           });
}

void CapturePass::tryBullet(GameBullet& bullet) {
    const bool killer = bullet.getWeapon() == WeaponCode::Killer;
    if (killer) {
        bullet.KillerDidHitFish();
    } else if (meetsAnyFish(bullet, fish_)) {
        bullet.didHitFish();
    }

    // Read after the calls above, because a bullet that has just opened its net is to be scanned
    // in this same pass.
    const BulletStatus status = bullet.getBulletStatus();
    if (status == BulletStatus::Flying || status == BulletStatus::Dismissed) return;

    Outcome outcome = scan(bullet);
    if (bullet.getWeapon() == WeaponCode::Thunderbolt) {
        outcome.caught |= spreadLightning(bullet);
        stunFlashedFish();
    }
    // Counted once for each bullet after its catches, so the fish that one bullet catches in this
    // pass share a combo number.
    bullet.countCombo(outcome.caught);

    if (outcome.touched) {
        bullet.didTouchFish(bouncePositions_);
    } else if (killer && status == BulletStatus::NetOpen) {
        bullet.markAsDismissed();  // its net gets this one frame
    }
}

CapturePass::Outcome CapturePass::scan(GameBullet& bullet) {
    Outcome outcome;
    for (const Ref<GameFish>& fish : fish_) {
        // The touch test stands last because it changes things: it sets the fish's mark and may
        // add it to the lightning.
        if (fish->isCaptured() || bullet.ignores(*fish) || !touches(bullet, fish)) continue;
        if (bullet.bouncesOffFish()) bouncePositions_.push_back(fish->bodyPosition());
        fish->blink(false);
        afflict(*fish, bullet.getWeapon());
        outcome.touched = true;
        outcome.caught |= tryToCatch(bullet, fish);
    }
    return outcome;
}

bool CapturePass::touches(GameBullet& bullet, const Ref<GameFish>& fish) {
    const bool touching = bullet.checkHitTarget(*fish);

    // A piercing bullet asks a fish once on its way through, not on every frame of it.
    const bool piercing = touching && bullet.getWeapon() == WeaponCode::Killer;
    // For a single piercing bullet, the first frame of contact sets the mark to 4 and counts. The
    // next frame finds 4 and returns false. A frame without contact puts it back to 0, so a later
    // contact would count again.
    const int earlierMark = std::exchange(fish->chainMark, piercing ? kPiercedMark : 0);
    if (piercing && earlierMark == kPiercedMark) return false;

    if (touching && bullet.getWeapon() == WeaponCode::Thunderbolt && !fish->getIsFlash() &&
        flashesLeft() > 0) {
        fish->setIsFlash();
        result_.flashFish.push_back(fish);
    }
    return touching;
}

bool CapturePass::tryToCatch(const GameBullet& bullet, const Ref<GameFish>& fish) {
    // Each failed try adds an entry, so a fish may stand in hitFish several times.
    if (!fish->capCheckWithCannonLevel(bullet.getLevel(), 1, bullet.getWeapon())) {
        result_.hitFish.push_back(fish);
        return false;
    }

    CatchRecord& record = fish->catchRecord;
    record.cannonLevel = bullet.getLevel();
    record.comboNumber = bullet.comboNumber();
    if (bullet.getType() == ChallengeBulletType::UpgradeNet) record.noExperience = true;
    // Lightning may strike a fish that is caught already; it pays only once.
    if (!fish->isCaptured()) {
        fish->markCaptured();
        result_.capturedFish.push_back({fish, bullet.getMultiple()});
    }
    return true;
}

// The lightning leaps from the first fish struck to those round it, in rounds. Whom it has reached is asked
// again in every later round, which is part of the thunderbolt's strength.
bool CapturePass::spreadLightning(const GameBullet& bolt) {
    if (result_.flashFish.empty()) return false;
    // The reach is measured from the first fish struck in the pass, and does not move on with the
    // chain.
    const Vec2 centre = result_.flashFish.front()->bodyPosition();
    const std::size_t firstReached = result_.flashFish.size();

    bool caught = false;
    int found = 0;
    // The allowance shrinks while fish are added. With a limit of 5, one fish struck and at least
    // two others in reach, 0 < 4 and 1 < 3 admit two fish, and 2 < 2 admits no third. Two flashes
    // are then left, so the loop ends after two rounds and each of the two is asked twice.
    for (int round = 0; round < flashesLeft(); ++round) {
        for (const Ref<GameFish>& fish : fish_) {
            if (fish->getIsFlash() || fish->bodyPosition().distanceTo(centre) >= kLightningReach) continue;
            if (found++ < flashesLeft()) result_.flashFish.push_back(fish);
        }
        // Skips the fish struck directly, which scan has asked already. The span stays valid
        // because tryToCatch adds to the other lists, not to flashFish.
        for (const Ref<GameFish>& fish : std::span(result_.flashFish).subspan(firstReached)) {
            fish->blink(false);
            caught |= tryToCatch(bolt, fish);
        }
    }
    return caught;
}

void CapturePass::stunFlashedFish() const {
    for (const Ref<GameFish>& fish : result_.flashFish) {
        if (fish->isCaptured() || !fish->getFishSprite()) continue;
        if (!fish->isInShoal()) fish->updateSpeed(0);
        // The callback holds a bare pointer to the fish, hence the guard. It also runs for shoal
        // fish, whose flag must be cleared although they kept their speed.
        fish->getFishSprite()->run(sequence(delay(kStunSeconds), call(fish->guard([stunned = fish.get()] {
                                                restoreFlashFishSpeed(*stunned);
                                            }))));
    }
}

}  // namespace lagoon
