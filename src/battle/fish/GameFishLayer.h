#pragma once

#include <vector>

#include "battle/fish/FishShoal.h"
#include "battle/fish/GameFish.h"
#include "battle/fish/GameFishLayerDelegate.h"
#include "battle/fish/SpawnRules.h"

namespace lagoon {

/// Some fish of one kind that a bait calls in.
struct BaitedFish {
    FishType type;
    int num = 1;
};

/// The sea's population. It spawns fish by the tick and shoals by a countdown, lets go of those that have
/// swum off, ends defences, applies the pause and speed-up props, and plays the capture of a caught fish.
/// It advances only when its owner calls `fishUpdate`.
class GameFishLayer : public Layer, public GameFishDelegate, public FishShoalDelegate {
public:
    static constexpr float FISH_ORIGIN_SPEED = 1;
    static constexpr float FISHSHOAL_FAST_SPEED = 1;
    static constexpr float FISHSHOAL_SLOW_SPEED = 0.5f;

    static Ref<GameFishLayer> create() { return make<GameFishLayer>(); }
    GameFishLayer();
    ~GameFishLayer() override;

    void setDelegate(GameFishLayerDelegate* delegate) { delegate_ = delegate; }
    /// For the arena of a match.
    void setFighting(bool fighting) { fighting_ = fighting; }

    void fishUpdate(float seconds);

    /// The fish that can be hit. Capturing a fish changes the list, so collect first and capture after.
    const FishList& liveFish() const { return live_; }
    bool isShoalInProgress() const { return !shoals_.empty(); }

    // Catches (GameFishLayerCatches.cpp)

    /// Takes the fish out of the live list and plays its capture; the delegate hears when that ends.
    void captureFish(Ref<GameFish> fish);
    /// Gives fish that escaped a hit their chance to defend.
    void defendFishWithArray(const FishList& fishes);
    /// Shows what a catch paid, on `parent`. Fish worth 60 coins or more get a plate.
    static void showScore(int coin, int extra, int multiple, Vec2 point, Node& parent);

    // Pace

    /// The battle's pause and the pause prop are independent: the fish move when neither holds them.
    void pause();
    void resume();
    void usePauseProp();
    void cancelPauseProp();
    void useSpeedUpProp(float factor);
    void cancelSpeedUpProp() { useSpeedUpProp(1); }

    /// Hurries all fish off, and spawns no more until `beginAddfish`.
    void fishDriveAway();
    void beginAddfish() { drivenAway_ = false; }
    /// Hurries the present fish off; spawning goes on.
    void fishDriveAwayWithSpeed(float factor);

    // Spawning (GameFishLayerSpawning.cpp). The first two answer whether any fish came.

    bool addFishWithFishGroup(FishGroup group);
    /// As many of `count` as the fish limit allows.
    bool addFishWithFishType(FishType kind, int count);
    static int fishCountWithFishType(FishType kind);
    /// The kind of a rank from 1 to 21, among the gold kinds when `special`; 0 where there is none.
    static FishType fishTypeWithFishLevel(int rank, bool special);

    // Shoals (GameFishLayerShoals.cpp)

    void addFishShoal(ShoalType type, bool bait);

    // Baits and special fish (GameFishLayerSpecials.cpp); the fish limit does not apply to them.

    void baitFish(const std::vector<BaitedFish>& orders);
    /// Waits for the end of a pause prop, and for the blue shark to leave.
    void baitFish(ShoalType type);
    bool isInBait() const;

    /// A sitting target for the trial of a super weapon. No shoal comes until `blueSharkIsOver`.
    void addOneBlueShark();
    void addBlueSharkOrBlueWhale();
    void blueSharkIsOver();
    void addOneMedusaFish();
    void addBombFish(int count);
    void addSpecialFish(FishAttribute attribute, int count);
    void addPropFish(int prop, int count);

private:
    static constexpr int kFishDepth = 5;

    void gameFishCaptureActionDidEnd(GameFish& fish) override;
    void shoalDidBegin(FishShoal& shoal, const FishList& fishes) override;
    void shoalDidEnd(FishShoal& shoal, const FishList& fishes) override;

    void tick(float tickSeconds);
    void updateRefreshDuration();
    void addFish();
    static bool isLuckyEnough(FishGroup group, int draw);
    void addFishWithpositin(const Value& request);
    void admit(const FishList& fishes);
    static void pinBadge(GameFish& fish, Vec2 position, std::string_view icon, float iconScale);
    void addCarriers(FishType kind, int count, FishAttribute attribute, int prop, std::string_view icon);

    void releaseDeferredShoals();
    bool normalShoalCheck(float seconds);
    void wakeVisibleShoalFish();

    void cleanFishOffscreen();
    void cleanFish(FishList& fishes) const;
    void defenceEndCheck(float seconds);
    void takeOutOfFormation(GameFish& fish);

    bool isFrozen() const { return paused_ || pauseProp_; }
    void applyFreeze();

    FishList live_;
    FishList defending_;
    FishList pending_;  ///< Shoal fish that have set out but are not yet in sight.
    std::vector<Ref<FishShoal>> shoals_;
    std::vector<ShoalType> deferredBaitShoals_;
    GameFishLayerDelegate* delegate_ = nullptr;

    RefreshTimes refreshTimes_{};
    GroupIntervals intervals_{};
    int fishLimit_ = 0;
    int tickCounter_ = 0;
    float sinceTick_ = 0;
    float sincePendingCheck_ = 0;
    std::optional<float> shoalCountdown_;

    float fishSpeed_ = FISH_ORIGIN_SPEED;
    float shoalSpeed_ = FISHSHOAL_SLOW_SPEED;
    bool paused_ = false;
    bool pauseProp_ = false;
    bool fighting_ = false;
    bool drivenAway_ = false;
    bool blueSharkPresent_ = false;
};

}  // namespace lagoon
