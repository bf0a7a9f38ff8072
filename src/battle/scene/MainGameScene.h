#pragma once

#include <functional>
#include <optional>

#include "battle/bars/GameBottomLayerDelegate.h"
#include "battle/bars/GameLeftLayerDelegate.h"
#include "battle/bars/GameRightLayerDelegate.h"
#include "battle/bars/GameTopLayerDelegate.h"
#include "battle/bars/GameUpgradeLayerDelegate.h"
#include "battle/fish/GameFishLayerDelegate.h"
#include "battle/sea/ChangeBackgroundDelegate.h"
#include "battle/sea/GameBackgroundLayerDelegate.h"
#include "economy/products/ProductIndex.h"
#include "economy/shop/PropShopDelegate.h"
#include "features/badges/BadgeCollectLayerDelegate.h"
#include "features/lottery/LuckBoxType.h"
#include "features/lottery/LuckyDrawBoxLayerProtocol.h"
#include "features/lottery/LuckyDrawBoxProtocol.h"
#include "features/lottery/RewardedHistoryDelegate.h"
#include "features/missions/MissionControllerProrocol.h"
#include "features/rewards/OnlineRewardsDelegate.h"
#include "features/settings/NicknameLayerProtocol.h"
#include "foundation/Prelude.h"
#include "foundation/codes/CardCode.h"
#include "foundation/codes/FishType.h"
#include "foundation/dialogs/UICustomLayerAlertProtocol.h"
#include "foundation/popups/GameSubLayerManagerDelegate.h"

namespace lagoon {

class GameBackgroundLayer;
class GameBaitLayer;
class GameBottomLayer;
class GameFingurSword;
class GameFishLayer;
class GameLeftLayer;
class GameRightLayer;
class GameTopLayer;
class GetRewardController;
class LuckyDrawBox;
class LuckyDrawBoxLayer;
class OnlineRewards;
class SpecialOffer;
struct CapturedFishEntry;
struct LevelUnlock;

/// The battle: it owns the sea, the fish and the bars, runs the frame loop, turns touches into shots, books
/// what is caught, and answers every screen that opens over it.
///
/// Three things can hold it up, and they are independent:
///  - A *pause* stops the fish, the bullets and the scene's own timers and actions. Level-up boards, lucky
///    boxes and the settings pause.
///  - A *pop-up* only dims the battle and stops automatic fire; the fish swim on.
///  - While the scene is *busy*, something has the player's attention: a board, a trial or a super weapon.
///    Level-ups wait for that and for the pop-ups, and come one board at a time. Whoever makes the scene
///    busy calls `continueLevelUps` when it is done.
///
/// The parts of the class are in the folder "main", one file for each section below.
class MainGameScene : public Layer,
                      public GameBackgroundLayerDelegate,
                      public GameFishLayerDelegate,
                      public GameBottomLayerDelegate,
                      public PropShopDelegate,
                      public GameSubLayerManagerDelegate,
                      public GameUpgradeLayerDelegate,
                      public GameLeftLayerDelegate,
                      public GameTopLayerDelegate,
                      public GameRightLayerDelegate,
                      public LuckyDrawBoxProtocol,
                      public LuckyDrawBoxLayerProtocol,
                      public RewardedHistoryDelegate,
                      public BadgeCollectLayerDelegate,
                      public OnlineRewardsDelegate,
                      public MissionControllerProrocol,
                      public UICustomLayerAlertProtocol,
                      public ChangeBackgroundDelegate,
                      public NicknameLayerProtocol {
public:
    // ---- SetUp

    /// A scene with a new battle in it. Its timed features start once a map has been chosen.
    static Ref<Scene> scene();
    static Ref<MainGameScene> create() { return make<MainGameScene>(); }
    /// The newest battle, or null once it has died.
    static MainGameScene* current() { return current_; }

    MainGameScene();
    ~MainGameScene() override;

    GameFishLayer& fishLayer() const { return *fishLayer_; }
    GameBottomLayer& bottomLayer() const { return *bottomLayer_; }
    GameTopLayer& topLayer() const { return *topLayer_; }
    GameLeftLayer& leftLayer() const { return *leftLayer_; }
    GameRightLayer& rightLayer() const { return *rightLayer_; }
    SpecialOffer& specialOffer() const { return *specialOffer_; }

    // ---- FrameLoop

    void pauseGame();
    void resumeGame();
    bool isPaused() const { return paused_; }
    bool isBusy() const { return boardBusy_; }
    static bool isDimmed();

    void setUpadteAutoFire(bool on) { autoFire_ = on; }
    void clickAutoFireItem() { autoFire_ = !autoFire_; }
    bool isAutoFiring() const { return autoFire_; }

    // ---- Firing

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void SuperWeaponDidClickWithIndex(SuperWeaponType type) override;

    // ---- Catches

    void gameFishLayerFishDidCaptured(GameFish& fish) override;
    void displayCoinsWithPosition(Vec2 point, int coins, int depth);
    void showAddCoinsForWeaponReinforce(int coins);
    bool areCoinsFlying() const { return coinsFlying_ > 0; }
    /// Neither experience nor energy depends on the multiple of the shot.
    static int convertEXP(int multiple, int fishLevel);
    void gainEnergy(int multiple, int fishLevel);

    // ---- LevelUp

    void gainEXP(int amount);
    static int calculateFinalLevel();
    /// Shows the board of the next level that is due, unless something is in its way.
    void levelUp();
    void gameUpgradeLayerDidFinish(GameUpgradeLayer& board) override;
    void luckyDrawLayerSetNewExp(int amount);
    void checkLevelOneReward();

    // ---- SuperWeapons

    using GameBottomLayerDelegate::bottomLayerSuperWeaponFired;
    void bottomLayerSuperWeaponWillFire(Node& weapon, bool trial) override;
    void bottomLayerSuperWeaponFired(Node& weapon, bool trial) override;
    void showFinalScore(int total);
    /// Throws this many celebration nets, one after another.
    void throwNetsForUpgrading(int nets);

    // ---- SuperWeaponTrials

    void experienceChlickSuperWeaponWithIndex(SuperWeaponType type);
    void experienceSuperWeaponIsOver(SuperWeaponType type) override;
    void teachisOver() override;
    void gameRightLayerDidEndGetUnlockCard() override;

    // ---- SuperWeaponOffer

    void showSuperWeaponBuyLayerWithType(SuperWeaponType type, float delay) override;
    /// The coins that come with a bought super weapon.
    static int getCoinsWithWeaponType(SuperWeaponType type);
    static std::string_view getIconNameWithType(SuperWeaponType type);

    // ---- PopUps

    bool openSublayer(GameSubLayerTag tag, Dictionary info, bool record) override;
    void firstSublayerAdded(GameSubLayerTag tag, Dictionary info) override;
    void lastSublayerRemoved(GameSubLayerTag tag, Dictionary info) override;

    // ---- MenuCommands

    void menuClicked(Node& sender) override { runMenuCommand(static_cast<GameSubLayerTag>(sender.tag())); }
    /// What the top bar's button of this tag does.
    void runMenuCommand(GameSubLayerTag tag);
    void openSublayerByTag(GameSubLayerTag tag);
    void bottomLayerPropShopClicked(const Dictionary& info) override;
    void bottomLayerPurchaseClicked(const Dictionary& info) override;
    void lowCoinWarningClicked() override { bottomLayerPropShopClicked(Dictionary::none()); }
    void clickBuyDiamond() override { open(GameSubLayerTag::Purchase); }
    void clickBuyCoin() override { open(GameSubLayerTag::PropShop); }
    void rewardClick() { open(GameSubLayerTag::GetReward); }
    void showFetionRanking();
    void closeAlertLayer();
    void openPurchaseLayer();

    // ---- Props

    void leftLayerBoardUpdated(PropType type, int left, bool isCard) override;
    void unloadPropWithType(PropType type, int left, bool isCard) override;
    bool willChangeProp(PropType prop, int count, int diamonds, bool use) override;
    bool changeBaitSucceeded(int bait, int count, int diamonds, bool use) override;
    void propShopWillClose() override {}
    void propShopDidClose() override;
    void gameRightLayerDidCardApply(CardCode code) override;
    bool isBaitActive() const { return longBaitActive_ || shortBaitActive_; }

    // ---- CannonTrials

    /// Flies the cannon of a temporary upgrade in, and lends it.
    void loadExperienceNewWeapon(PropType type, std::function<void()> delivered = {});
    bool isCandyOnTrial() const { return candyTrial_; }
    void useNewWeapon() override;
    void showShoptips();
    void showUnLockNewWeapon();
    void closeBuyWeaponLayer();

    // ---- LuckyBoxes

    void showLuckyBoxAtPosition(Vec2 point, FishType kind);
    void luckyBoxClicked(MenuItem& item) override;
    void enableAllBoxes(bool enabled) { boxesEnabled_ = enabled; }
    void showBoxBadgeLayer();
    void checkLevelupBox();
    void luckyDrawBoxLayerDidClose(const Dictionary& closeInfo) override;
    void rewardedHistoryLayerDidClose(const Dictionary& closeInfo) override;
    void gameRightLayerDidEndGetLuckyBoxCard() override { continueLevelUps(); }

    // ---- OnlineReward

    void timeisOver() override;

    // ---- DailyEvents

    void showTipByBuildingTag(GameSubLayerTag building);
    void showFightGiftNumber();

    // ---- Maps

    void changeBackgroundDidOpen() override;
    void changeBackgroundBeginChangeWithType(int map) override;
    void gameBackgroundImageDidChange() override;
    void gameFishLayerShoalWillBegin() override;
    void setAllLayerVisible(bool visible);

    // ---- Teaching

    /// The first things that a player does; the numbers name their flags in the save file.
    enum class Lesson {
        Fire,
        StrongCannon,
        Finish,
        OpenEnergyMenu,
        ChooseSuperWeapon,
        SeeScore,
        FireSuperWeapon
    };
    void showTutorialWithType(Lesson lesson);
    bool isHintShown() const { return teachShown_; }
    void beginCatchFish();
    void beginAddCannon();
    void beginClickSuperWeapon();
    void beginFireSuperWeapon();
    void beginSuperWeaponCatchFish();
    void finishTutorial();
    void bottomLayerCannonLevelDidChange(int level) override;
    void showBadgeTeach();
    void showCandyTutorial();
    void tutorialAction();
    void fadeFishAndTips();
    void showBlinkLabe(std::string_view text, bool hide);

    // ---- Answers

    void changeCoinSucceeded(int coins, int count, int diamonds) override;
    bool propShopDidBuyEnergy(float energy, int diamonds, bool use) override;
    void pawnCoinsWithPosition(int coins, Vec2 point) override;
    void missionStarted(Ref<Node> layer) override;
    void missionEnded(Ref<Node> resultLayer) override;
    void missionRewardReceived(const Dictionary& gift) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Only a shot that the player asked for complains of a short balance; a held finger's repeats don't.
    enum class Trigger { Direct, Held };
    enum class CaughtBy { Bullet, Sword, SuperWeapon };

    // SetUp
    void addLayers();
    void observeTheGame();
    void startServices();
    void willStartGame();
    bool firstGameMade();
    void giftPromptClosed(const Value& promptTag);

    // FrameLoop
    void step(float seconds);
    void countPlayTime(float seconds);
    void countDebugOfferTime();
    static void validateLastOrderOnce(float seconds);
    /// Answers whether anything was caught.
    bool runCapturePass();
    void checkSpecialOffer(float seconds, bool caughtAny);
    void lowCoinRelief(float seconds);
    void fireAtNearestFish();
    bool isBoardOpen() const { return upgradeLayer_ || luckyBoardShown_; }
    void resumeUnlessBoardOpen();

    // Firing
    void fireBulletsAtTarget(Trigger trigger);
    void stopFireBullets();
    void spendPropShot(int bullets);
    void warnOfLowBalance(Trigger trigger);
    bool isOnBar(Vec2 point) const;
    void toggleSuperWeaponMenu();

    // CoinOffer
    void offerCoinsIfShort();
    void showGoldShortagePrompt();
    void scheduleGoldDiscountTime();
    void onGoldBuyBtnClick();
    void closeGoldShortagePrompt();

    // Catches
    void bookBulletCatches(const std::vector<CapturedFishEntry>& catches);
    void takeFish(const Ref<GameFish>& fish, CaughtBy means);
    void countWhaleForOffer(const GameFish& fish);
    void collisionDetect();
    void swordCuts();
    /// Credits coins that were not caught, with a rain of them from the middle of the screen.
    void grantCoins(int coins);
    void rainCoins(int coins, int depth);

    // LevelUp
    void continueLevelUps();
    void showLevelUpBoard();
    void deliverLevelItem(int level, const LevelUnlock& item);
    void introduceLevelContent(int level);
    void flyInLevelProp(PropType type);

    // SuperWeapons
    void releaseShark(GameFish& shark);
    int blast(Node& weapon, SuperWeaponType type);
    void sharkBites();
    void sharkTimeTicked(int secondsLeft);
    void sharkIsOver();
    void followUpSuperWeapon(SuperWeaponType type, int total);
    void hideFinalScore();

    // SuperWeaponTrials
    void refExperienceSuperWeapon();
    void showBlueShark();
    void pointAtEnergyBar();
    void experienceSuperWeaponWithIndex(SuperWeaponType type);
    void chickSuperWeaponIndex();
    void leaveTrialMode();
    void enableCannonControls(bool enabled);

    // SuperWeaponOffer
    void buySuperWeapon(SuperWeaponType type);
    void closeBuySuperWeaponAleart();
    void superWeaponIsUnLuckWithData(const Value& info);

    // PopUps
    bool open(GameSubLayerTag tag, Dictionary info = Dictionary::none()) {
        return openSublayer(tag, std::move(info), true);
    }
    bool showUnLockMessageWithTag(GameSubLayerTag tag);
    bool buildPanel(GameSubLayerTag tag, const Dictionary& info, bool record);
    void openBackpack(const Dictionary& info, bool record);
    void openBadgeCollectLayer(const Dictionary& info, bool record);
    void openPropshopLayer(const Dictionary& info, bool record);
    void openWeaponSystemLayer(const Dictionary& info, bool record);
    void openNicknameLayer();
    void offerAdvertRemoval();
    void sell(ProductIndex product, int depth);

    // MenuCommands
    bool acceptsCommands() const;
    void performMenuCommand(GameSubLayerTag tag);
    void logOut();
    void didLogOut();
    void returnToLaunch();

    // Props
    void addPropWithType(const Value& info);
    void uploadPropWithType(PropType type, int count, bool isCard);
    void startPropEffect(PropType type);
    void endPropEffect(PropType type, bool isCard);
    void resumeLoadedProp();
    void baitDidLoad(const Value& info);
    void activateBaits(bool immediate);
    void fillEnergy();
    void showUserGuide(int guide, std::string_view messageKey = {});
    /// Loads a reward, or puts it in the backpack if it must wait or is refused. Answers whether it loaded.
    bool loadOrStoreProp(PropType type, bool isCard, bool mustWait);

    // CannonTrials
    void updateSpree();
    void showBlinkSpree(int seconds, std::string_view text);
    void useCandyTeach();
    void showBigGift();

    // LuckyBoxes
    void setLuckBoxDisPlay();
    void showLuckyBoxWithInfo(const Dictionary& stored, bool restoring);
    bool canTrustClock(std::string_view warningKey, Vec2 warningPlace);
    void removeLuckBox(Node& chest, Vec2 home);
    bool challengeControlCenterLayerLuckyBoxDidCenter(const LuckyDrawBox& box);
    void showLuckyBox(int code, LuckBoxType kind);
    void openLottery(const Ref<LuckyDrawBoxLayer>& lottery);
    void luckyBoxDidClose(const Dictionary& closeInfo);
    void closeBoxBadge();
    void checkLuckyBoxRewards();

    // OfferButton
    void showSpecialOfferBtn();
    void createSpecialOfferIcon(bool animated);
    void updateSpecialTime();
    void removeSpecialOfferIcon();
    void SpecialOfferClick();
    void specialOfferPurchased();
    /// The offer brings its own button and panel with its notice; its coming asks nothing more of the battle.
    void onSpecialOfferAppear() {}

    // OnlineReward
    void getOnlineAwardeData();
    void updataOnlineRewardsTime();
    void updataOnlineReward();
    void startOnlineRewardDay();
    void retireOnlineRewards();
    void onlineRewardClicked();
    void showOnlineRewards();

    // DailyEvents
    static void updataNewDay();
    void updataTimeAndShowTips();
    void showChallengeGiftNumber();
    void dailyMissionFinished(const Value& type);
    void dailyMissionFinishTipClosed();

    // Maps
    void updataChangeBackground();
    void openMapChooser(std::optional<int> teachMap, const Dictionary& info = Dictionary::none(),
                        bool record = true);
    void openBackgroundChangeLayer(const Dictionary& info, bool record);
    void settleOnMap(bool upload);
    void checkLevelLimitGift(bool upload);
    void openLevelLimitGift(const std::string& replyText);

    // Teaching
    /// Answers whether this was the first time.
    bool passLesson(Lesson lesson);
    void passScoreLesson();
    static bool hasPassed(Lesson lesson);
    void addHint(std::string_view textKey, Vec2 finger, Vec2 message);
    void openBadge();
    void openWeaponLayer();

    // Answers
    void reshowBagNewPropNum();
    void reshowNewBadgeNum();
    void onCompensationReceived(const Value& reply);

    static inline MainGameScene* current_ = nullptr;

    Ref<GameBackgroundLayer> backgroundLayer_;
    Ref<GameFishLayer> fishLayer_;
    Ref<GameBottomLayer> bottomLayer_;
    Ref<GameTopLayer> topLayer_;
    Ref<GameLeftLayer> leftLayer_;
    Ref<GameRightLayer> rightLayer_;
    Ref<GameBaitLayer> baitLayer_;
    Ref<Layer> teachLayer_;
    Ref<Layer> dimLayer_;
    Ref<SpecialOffer> specialOffer_;
    Ref<GetRewardController> rewardController_;
    /// For what must happen even while the battle is paused.
    Owner unpaused_;

    // None unless they are on screen.
    Ref<Node> waveSprite_;
    Ref<Node> upgradeLayer_;
    Ref<Node> buySuperWeaponAlert_;
    Ref<GameFish> sharkNode_;
    Ref<GameFingurSword> fingerSword_;
    Ref<OnlineRewards> onlineRewardsLayer_;

    // What holds the battle up.
    bool paused_ = false;
    bool boardBusy_ = false;
    bool mapChanging_ = false;
    bool luckyBoardShown_ = false;  ///< A lottery, its list of prizes or the wheel is open.
    bool boxAnimating_ = false;
    bool boxesEnabled_ = true;
    bool menuClickGuard_ = false;

    // Aiming.
    Vec2 fireTarget_;
    bool firing_ = false;
    bool autoFire_ = false;
    bool touchInBottomZone_ = false;
    bool superWeaponArmed_ = false;
    bool seaTouchBlocked_ = false;
    bool coinOfferShown_ = false;

    // Progress.
    int finalLevel_ = 0;            ///< The level that the experience so far is good for.
    bool levelRewardReady_ = true;  ///< False from a tenth level until its gift has been offered.
    int coinsFlying_ = 0;
    float lowCoinTimer_ = 0;

    // Weapons and props.
    SuperWeaponType trialSuperWeapon_ = SuperWeaponType::None;
    std::optional<PropType> activeProp_;  ///< Pause and speed-up aside, one prop acts at a time.
    int sharkCoins_ = 0;
    int swordCoins_ = 0;
    int swordMaxLevel_ = 0;
    int upgradeNets_ = 0;
    std::optional<int> spreeCountdown_;
    bool longBaitActive_ = false;
    bool shortBaitActive_ = false;
    bool candyTrial_ = false;
    bool shopTipsShowing_ = false;
    bool teachShown_ = false;
};

}  // namespace lagoon
