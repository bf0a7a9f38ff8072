/*
 * Builds the battle scene, connects it to the game's notifications and starts the services beside
 * it. The constructor's order matters: layers come first, then observers that use them, then
 * services, whose members willStartGame needs. willStartGame sets up the timed work and the
 * first-run gift, and is run at once if the game had already started. onEnter and onExit start and
 * stop the frame step. Because controllers are shared between scenes, the destructor lets go of
 * them only while this scene is still the current one.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/bars/GameRightLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/fish/GameBaitLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "data/identity/FetionController.h"
#include "economy/offers/SpecialOffer.h"
#include "economy/products/PurchaseManager.h"
#include "features/missions/DailyMission.h"
#include "features/missions/MissionController.h"
#include "features/rewards/AwardsLayer.h"
#include "features/rewards/GetRewardController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidSDKHelper.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "net/CoinInfoUploader.h"
#include "net/compensation/CompensationController.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

// Loaded before addLayers, so their frames are available when the layers are built.
constexpr std::array kSheets{"main.plist",        "lucky_draw_v2.plist", "badges.plist",
                             "prop_shop_2.plist", "silverCoins.plist",   "goldCoins.plist",
                             "prop_use0.plist",   "home_menu.plist",     "run_activity.plist"};

/// After every button and pop-up, and without keeping the touch from whatever comes later.
constexpr int kSeaTouchPriority = -125;
constexpr int kFullCannonLevel = 7;
constexpr CardCode kUnlockCard = 210;
constexpr float kTipIntervalSeconds = 30;

}  // namespace

Ref<Scene> MainGameScene::scene() {
    const auto scene = make<Scene>();
    // A plain pointer for reaching the battle from its scene; the scene itself holds the layer as
    // its child.
    scene->userData = scene->addChild(create()).get();
    return scene;
}

MainGameScene::MainGameScene() {
    // Set before anything else, so from here on the destructor of an older battle leaves the
    // shared controllers alone.
    current_ = this;
    MissionController::s_nPromptCount = 0;
    // The manager outlives the scene, so it is reset before this battle becomes its delegate.
    GameSubLayerManager::sharedManager().reset();
    GameSubLayerManager::sharedManager().setDelegate(this);
    for (const char* sheet : kSheets) GameHelper::addSpriteFramesWithFile(sheet);

    addLayers();
    enableTouches(kSeaTouchPriority, Swallow::No);
    MissionController::sharedController().start();
    setLuckBoxDisPlay();
    // Has to follow addLayers, because the handlers reach straight into the bars, for example
    // bottomLayer_ when the coins change.
    observeTheGame();
    resumeLoadedProp();
    startServices();

    // Must come after startServices, since willStartGame uses specialOffer_, which is created
    // there.
    DataManager::sharedManager().gameStarted ? willStartGame() : updataChangeBackground();
    showChallengeGiftNumber();
    // A visitor has no account whose friends could be fetched.
    if (!FetionController::getInstance().isVisitorLogin()) GameHelper::fetionGetFriends(false);
}

MainGameScene::~MainGameScene() {
    // The shared controllers may already serve a newer battle.
    if (current_ != this) return;
    current_ = nullptr;
    DailyMission::getInstance().end();
    MissionController::sharedController().pause();
    // The controllers live on after the scene, and a delegate left in place would point to a
    // destroyed object.
    MissionController::sharedController().setDelegate(nullptr);
    GameSubLayerManager::sharedManager().setDelegate(nullptr);
}

void MainGameScene::addLayers() {
    const DataManager& data = DataManager::sharedManager();
    backgroundLayer_ = addChild(GameBackgroundLayer::create(), SceneDepth::kBackground);
    backgroundLayer_->setDelegate(this);
    fishLayer_ = addChild(GameFishLayer::create(), SceneDepth::kFish);
    fishLayer_->setDelegate(this);
    bottomLayer_ = addChild(GameBottomLayer::creatMainGameBottom(), SceneDepth::kBars);
    bottomLayer_->setDelegate(this);
    // Gives the cannon its usual weapon from the start; unloadPropWithType returns to the same one
    // after a prop.
    bottomLayer_->loadWeaponByType(data.newWeapon.getMaxWeaponCannon(), true);
    rightLayer_ = addChild(GameRightLayer::create(), SceneDepth::kBars);
    rightLayer_->setDelegate(this);
    teachLayer_ = addChild(make<Layer>(), SceneDepth::kHints);
    // Starts fully transparent and stays in the scene; pop-ups fade it in and out instead of
    // adding and removing it.
    dimLayer_ = addChild(make<ColorLayer>(color::kBlack, 0), SceneDepth::kDimming);
    leftLayer_ = addChild(GameLeftLayer::creatMainGameLeft(), SceneDepth::kBars);
    leftLayer_->setDelegate(this);
    baitLayer_ = addChild(GameBaitLayer::create(), SceneDepth::kBaits);
    // The baits work on the fish, so the fish layer has to exist by now.
    baitLayer_->setupWithFishLayer(*fishLayer_);
    topLayer_ = addChild(GameTopLayer::createWithMainGame(), SceneDepth::kTopBar);
    topLayer_->setDelegate(this);
    topLayer_->setMenuLayerDisPlay();
    topLayer_->setLevelValue(data.getUserLevel());
}

// Called once, from the constructor. Some observers, such as those of the special offer, are added
// later elsewhere, and returnToLaunch drops them all together.
void MainGameScene::observeTheGame() {
    observe(notice::kCoinDidChange, [this] { bottomLayer_->updateCoinsBoard(); });
    observe(notice::kPropDidLoad, [this](const Value& info) { addPropWithType(info); });
    observe(notice::kBaitDidLoad, [this](const Value& info) { baitDidLoad(info); });
    observe(notice::kFortuneClosed, [this] { continueLevelUps(); });
    observe(notice::kGiftPromptClosed, [this](const Value& promptTag) { giftPromptClosed(promptTag); });
    // Passes one notification on as another: a first purchase raises the number of rewards to
    // collect.
    observe(notice::kFirstPurchaseMade,
            [] { postNotification(notice::kRewardNumIncrease, "firstPurchase"); });
    observe(notice::kGameCardAccepted, [this] { stopObserving(notice::kGameCardAccepted); });
    observe(notice::kSetMaxWeaponLevel, [this] { bottomLayer_->setCannonMaxLevel(kFullCannonLevel); });
    observe(notice::kAddNewProp, [this] { reshowBagNewPropNum(); });
    observe(notice::kAddNewBadge, [this] { reshowNewBadgeNum(); });
    observe(notice::kSuperWeaponUnlocked, [this](const Value& info) { superWeaponIsUnLuckWithData(info); });
    // The settings are a layer of their own and do not come through openSublayer, so the pause and
    // its end hang on these two notices.
    observe(notice::kSettingDidOpen, [this] { pauseGame(); });
    observe(notice::kSettingDidClose, [this] { resumeGame(); });
    // Completes the log-out of a player who is not a visitor, which logOut only begins.
    observe(notice::kFetionDidLogout, [this] { didLogOut(); });
    // A finished purchase may change what can be collected, so the rewards are asked for again.
    observe(notice::kFinishPurchaseMade, [this] { rewardController_->getRewardInfo(); });
    observe(notice::kOpenPurchase,
            [this](const Value& info) { open(GameSubLayerTag::Purchase, info.dictionary()); });
    observe(DailyMission::NOTIFICATION_DAILY_MISSION_FINISHED,
            [this](const Value& type) { dailyMissionFinished(type); });
    observe(DailyMission::NOTIFICATION_DAILY_MISSION_FINISH_TIP_CLOSED,
            [this] { dailyMissionFinishTipClosed(); });
    observe(notice::kUploadCard, [this] { rightLayer_->checkTempCards(); });
    observe(notice::kCloseBoxBadge, [this] { closeBoxBadge(); });
    observe(notice::kOpenNewWeaponLayer,
            [this](const Value& info) { openWeaponSystemLayer(info.dictionary(), true); });
    observe(notice::kCandyTeach, [this] { useCandyTeach(); });
    observe(notice::kShowSpecialOffer, [this] { showSpecialOfferBtn(); });
    observe(notice::kSpecialOfferAppear, [this] { onSpecialOfferAppear(); });
    observe(notice::kReshowGetRewardNumber, [this] { topLayer_->changeGetRewardNumbers(); });
    observe(notice::kCompensationReceived, [this](const Value& reply) { onCompensationReceived(reply); });
}

void MainGameScene::startServices() {
    const DataManager& data = DataManager::sharedManager();
    specialOffer_ = make<SpecialOffer>();
    // The flag is static and may still be true from an earlier battle, while this scene has no
    // button yet.
    SpecialOffer::_btnExist = false;
    rewardController_ = make<GetRewardController>();
    // The number is static too, so it goes back to 0 before the rewards are asked for.
    GetRewardController::setNumber(0);
    if (data.isFinishedTutorial()) rewardController_->getRewardInfo();
    PurchaseManager::sharedManager();  // It must be listening before the first purchase.
    MissionController::sharedController().setDelegate(this);

    // These three show what was already waiting when the scene was built; later changes arrive
    // through the observers.
    reshowBagNewPropNum();
    reshowNewBadgeNum();
    topLayer_->changeGetRewardNumbers();
    platform::Analytics::setUserLevel(data.getUserLevel());
    CompensationController::checkCompensation();

    addChild(AwardsLayer::sharedLayer(), SceneDepth::kGiftPrompt);
    DailyMission::getInstance().start();
    AndroidSDKHelper::sharedHelper().setupUmengPushAlias();
    AndroidSDKHelper::sharedHelper().setupUmengPushTag();
    GameHelper::enableReminderForSignGift(true);
}

void MainGameScene::onEnter() {
    GameHelper::playBackgroudMusic(BackgroundMusicType::Battle);
    // An interval of 0 runs the step on each frame, with the seconds passed since the last one.
    schedule("step", 0, [this](float seconds) { step(seconds); });
    rightLayer_->checkTempCards();
}

// Stops the frame step together with the timers that willStartGame and the props have scheduled.
void MainGameScene::onExit() { unscheduleAll(); }

void MainGameScene::willStartGame() {
    DataManager& data = DataManager::sharedManager();
    // Stays set until logOut, so the next battle scene built in the same session goes straight
    // into play.
    data.gameStarted = true;
    schedule("newDay", 1, [] { updataNewDay(); });
    schedule("tips", kTipIntervalSeconds, [this] { updataTimeAndShowTips(); });
    // Checked each second so that a change of day is noticed during play and not just at the next
    // start.
    schedule("onlineReward", 1, [this] { updataOnlineReward(); });

    postNotification(notice::kRewardNumIncrease, "levelUp");
    // Shark time left from earlier is taken up again, with the count of its coins starting from 0.
    if (data.getSharkTime() > 0) {
        sharkCoins_ = 0;
        bottomLayer_->resumeBigShark();
    }
    refExperienceSuperWeapon();
    if (!SpecialOffer::s_bDebugSpecialOfferFlagOK) specialOffer_->checkOfferStatus();
    getOnlineAwardeData();
    firstGameMade();
}

bool MainGameScene::firstGameMade() {
    DataManager& data = DataManager::sharedManager();
    const bool visitor = FetionController::getInstance().isVisitorLogin();
    // The amount is an online parameter with separate names for visitors and signed-in players;
    // zero or less means no gift.
    const int coins = UMengParameterLoader::loadInt(visitor ? "YKH396H5JH7398GD7G" : "H396H5JH7398GD7G");
    if (data.isFirstGameMade() || coins <= 0) return false;

    // Marked before the coins are granted, so the gift is made once. If the amount was not
    // positive, the mark is not set and a later start can still give it.
    data.setFirstGameMade();
    grantCoins(coins);
    CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::FirstGame, coins);

    const auto title = Label::create(GameHelper::getStringByKey("first_run_game_reward_title"), "Arial",
                                     GameHelper::isChinese() ? 15 : 14);
    const auto prompt = GameHelper::showGiftWithArrary(giftList({GiftItem::coins(coins)}), title,
                                                       GameHelper::getStringByKey("hearo_gift"), true);
    // The tag lets giftPromptClosed recognise this prompt when it is closed.
    addChild(prompt, SceneDepth::kFront, SceneTag::kFirstGamePrompt);
    // The gift counts as a collected reward for the daily mission, just as an online reward does.
    DailyMission::getInstance().dailyMissionMadeProgress(DailyMission::MissionType::GetReward, 1);
    return true;
}

void MainGameScene::giftPromptClosed(const Value& promptTag) {
    // The notification carries the prompt's tag as text; the tags below need extra work, and other
    // prompts go straight to levelUp.
    const int tag = IntValueFromString(promptTag);
    if (tag == SceneTag::kFirstGamePrompt) teachShown_ = false;
    // The card is handed over when the prompt closes, not when it appears.
    if (tag == SceneTag::kUnlockCardPrompt) rightLayer_->getUnlockedCard(kUnlockCard);
    // Runs after any gift prompt, so a level-up that had to wait behind it can be shown now.
    levelUp();
}

}  // namespace lagoon
