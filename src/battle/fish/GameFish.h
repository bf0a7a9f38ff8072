#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/fish/Collision.h"
#include "battle/fish/FishCatalogue.h"
#include "battle/fish/GameFishDelegate.h"
#include "foundation/Prelude.h"
#include "foundation/codes/FishType.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// What a fish carries besides its coins.
enum class FishAttribute { Ordinary = 0, Bomb = 1, Award = 2, Prop = 3 };

/// How a fish was caught. Whoever catches it fills this in for whoever books it.
struct CatchRecord {
    int cannonLevel = 0;
    int comboNumber = 0;
    int multiple = 0;
    int extraCoins = 0;
    bool noCoins = false;
    bool noExperience = false;
    bool bySuperWeapon = false;
};

/// One fish. The node itself is never on stage: its spawner keeps it in a list and adds its body sprite to
/// the scene, where everything visible happens. The body may outlive the fish, and then swims on as a mere
/// picture. On a fish that has lost its body every operation does nothing.
class GameFish : public Node {
public:
    static constexpr float FISH_BASE_SPEED = 45;

    /// The action that carries a body, or a whole formation, on its way. Its speed is the fish's speed.
    static constexpr int kTrailActionTag = 99;
    /// The tag of a body that swims in a shoal's formation.
    static constexpr int kShoalMemberTag = 888;

    /// None for a number that names no kind. The kind's sheet must be loaded.
    static Ref<GameFish> createWithFishType(FishType kind, bool bomb = false);
    GameFish(FishType kind, const FishInfoEntry& info, bool bomb);

    static int levelOfUnlockFish(FishType kind) { return fishUnlockLevel(kind); }
    /// Loads the sheets of all kinds.
    static void loadSheets();

    FishType getFishType() const { return kind_; }
    int getFishLevel() const { return info_.level; }
    const FishInfoEntry& info() const { return info_; }

    /// The kind's value at first; the battle multiplies it when it books the catch.
    int coinValue() const { return info_.coin; }
    void setCoinValue(int coins) { info_.coin = coins; }

    const Ref<Sprite>& getFishSprite() const { return body_; }
    void setFishSprite(Ref<Sprite> body) { body_ = std::move(body); }
    bool isInShoal() const { return body_ && body_->tag() == kShoalMemberTag; }
    /// Where the body's centre is in the world, also inside a formation.
    Vec2 bodyPosition() const { return body_ ? body_->worldPosition() : Vec2{}; }

    void setDelegate(GameFishDelegate* delegate) { delegate_ = delegate; }
    /// In the arena of a match the fish layer is not aligned with the world, and cannons stand at the sides.
    void setIsFighting(bool fighting) { fighting_ = fighting; }

    // Swimming. A shoal member's speed and pause are those of its whole formation.

    void updateSpeed(float factor);
    int speedFactor() const { return speedFactor_; }
    void driveAway();
    void driveAwayWithSpeed(float factor);
    void pause();
    void resume();

    // Being hit

    /// The collision rectangle in the world; none without a body.
    std::optional<Corners> getFishCorners() const;

    /// Decides whether a touch catches this fish. Every call is a fresh chance, and counts towards the
    /// guarantee that no kind escapes for ever. Only the weapon matters.
    bool capCheckWithCannonLevel(int level, float factor, WeaponCode weapon) const;

    /// Twice, unless it is blinking already; or without end.
    void blink(bool forever);
    /// Poisoned or frozen: tinted, slowed and blinking for good.
    void becomeColor(Color color);
    /// Stops for a second, then asks the fish layer for a second fish in the same place.
    void splitNewFish();

    /// Struck by chain lightning, and not to be struck again until the mark is cleared.
    bool getIsFlash() const { return is_flash_; }
    void setIsFlash(bool flashed = true) { is_flash_ = flashed; }

    // Defence: some kinds that escape a hit are harder to catch for a while.

    /// Answers whether a defence started.
    bool runDefenseAction();
    /// Answers whether the defence still lasts.
    bool defenseDecrease(float seconds);
    void resumeFromDefense();
    bool isDefending() const { return defending_; }
    float defenseRemaining() const { return defenseSeconds_; }

    // Capture. A captured fish takes part in nothing else.

    bool isCaptured() const { return captured_; }
    void markCaptured() { captured_ = true; }
    /// Plays the struggle, then tells the delegate. The animation keeps the fish alive until then.
    void runCaptureAction(bool bomb = false);

    CatchRecord catchRecord;
    FishAttribute attribute = FishAttribute::Ordinary;
    /// Set while a piercing bullet overlaps the fish, so that it is asked only once on the way through.
    int chainMark = 0;

private:
    static constexpr int kSwimActionTag = 999;

    // The body and its animations (GameFishBody.cpp)
    void setupFishSprite(bool bomb);
    void addSwimAction();
    void addOrgans(std::string_view part, int frames, float delay, int depth);
    Action createFramesAction(std::string_view part, int frames, float delay) const;
    std::vector<std::string> frameNames(std::string_view part, int frames) const;
    void blinkSprite(Node& sprite, bool forever);
    void captureActionDidEnd();

    // Defence (GameFishDefense.cpp)
    bool braceAgainstNets();
    bool takeCover(float seconds, Action animation);
    bool drawsCover() const;
    bool isClearOfCannons() const;
    void startDefense(float seconds);

    /// The formation that carries this fish, or null.
    Node* formation() const { return isInShoal() && !captured_ ? body_->parent() : nullptr; }

    FishType kind_;
    FishInfoEntry info_;
    Ref<Sprite> body_;
    GameFishDelegate* delegate_ = nullptr;
    float defenseSeconds_ = 0;
    int defenseCount_ = 0;
    int speedFactor_ = 1;
    bool defending_ = false;
    bool is_flash_ = false;
    bool fighting_ = false;
    bool paused_ = false;
    bool blinking_ = false;
    bool captured_ = false;
};

using FishList = std::vector<Ref<GameFish>>;

}  // namespace lagoon
