/*
 * Leads from the logo to the battle. The loading layer is built first, then signing in prepares
 * the player's data and ends in typeSelected, which shows the bar and starts its timer. The timer
 * widens the bar until it is full; then an update is offered or the battle scene takes over. The
 * title, bar and fish exist only once goLoading has built them, so what uses them must come later.
 */
#include "shell/LaunchScene.h"

#include "battle/fish/GameFish.h"
#include "battle/scene/MainGameScene.h"
#include "data/DataManager.h"
#include "economy/products/PurchaseManager.h"
#include "foundation/helper/GameHelper.h"
#include "net/update/VersionUpdateController.h"

namespace lagoon {
namespace {

constexpr std::string_view kBarTimer = "updateProgressBar";
// The shortest time from empty to full; the bar takes longer if it has to wait for steps.
constexpr float kBarFillSeconds = 1.5f;
constexpr float kBarY = 67;
constexpr int kTextDepth = 2;
constexpr int kDialogDepth = 20;

}  // namespace

LaunchScene::LaunchScene() {
    GameHelper::addFrameCacheWithNames(
        {"launch", "badge_collect", "public0", "public1", "publicHD", "goldCoins", "setting", "map3"});
    addChild(make<ColorLayer>(color::kBlack, kOpaque, GameHelper::visibleSize()),
             GameHelper::visibleOrigin());

    static bool logoShown = false;
    // exchange returns the old value while setting the new one: false for the first scene of the
    // process, which shows the logo, and true for later ones.
    std::exchange(logoShown, true) ? goLoading() : showLogo();
}

// This sheet goes with the scene object, while "launch" goes as soon as the scene is left. The
// others loaded by the constructor are not dropped here.
LaunchScene::~LaunchScene() { SpriteFrames::dropSheet("map3.plist"); }

Ref<Scene> LaunchScene::scene() {
    auto scene = make<Scene>();
    scene->addChild(create());
    return scene;
}

void LaunchScene::onExit() {
    GameHelper::removeFrameCacheAndTextureWithName("launch");
    // Without this, a late sign-in answer could still act on a scene that has been left.
    stopObservingAll();
}

void LaunchScene::showLogo() {
    const auto logo = addChild(Sprite::create("Tolvak_logo.png"), GameHelper::getCenter());
    logo->setOpacity(0);
    // The loading screen follows after 0.35 + 1 + 0.35 + 0.25 = 1.95 seconds.
    logo->run(sequence(fadeIn(0.35f), delay(1), fadeOut(0.35f), delay(0.25f), removeSelf(),
                       call([this] { goLoading(); })));
}

void LaunchScene::goLoading() {
    // The launch ends here with the message: no layer is built and no sign-in begins.
    if (DataManager::sharedManager().hasDebugFlagInReleaseVersion()) {
        return GameHelper::showMessage("测试版升级，请删除重装");
    }
    loadingLayer_ = addChild(make<Layer>());

    const auto picture =
        loadingLayer_->addChild(Sprite::create("1136_loading_2.jpg"), GameHelper::getCenter());
    const Size screen = GameHelper::visibleSize();
    // The larger ratio makes the picture cover the screen and lets the rest run over the edge. A
    // picture of 1136 by 640 on a screen of 1024 by 768 is scaled by 1.2, not by 0.9.
    picture->setScale(std::max(screen.width / picture->width(), screen.height / picture->height()));

    title_ = loadingLayer_->addChild(
        Sprite::create(GameHelper::localize("game_title_cn.png")),
        GameHelper::isChinese() ? GameHelper::myPos(480, 238) : GameHelper::myPos(470, 312));
    title_->setScale(0.9f);

    // Must come before selectPlayType: a visitor is signed in within that call, which already
    // shows the bar and the fish.
    addLoadingBar();
    selectPlayType();
}

void LaunchScene::addLoadingBar() {
    barBackground_ =
        loadingLayer_->addChild(Sprite::create("loading_jindubg.png"), GameHelper::myPos(480, 474));
    barBackground_->setVisible(false);

    bar_ = loadingLayer_->addChild(Sprite::create("loading_bar.png"));
    // Read before the next line crops the bar to nothing; later the full width could not be had
    // from the sprite.
    barFullWidth_ = bar_->width();
    bar_->setTextureRect({0, 0, 0, bar_->height()});
    bar_->setAnchor(anchor::kLeft);
    // With the anchor at the left, this centres the full bar, and growth goes to the right only.
    // The fish takes its place from the bar, so the bar is placed first.
    bar_->setPosition({(loadingLayer_->width() - barFullWidth_) / 2, kBarY});

    GameHelper::addSpriteFramesWithFile("fish6-8.plist");
    fish_ = loadingLayer_->addChild(GameFish::createWithFishType(FishKind::LanternFish)->getFishSprite(),
                                    fishPosition());
    // By its scale, so that whatever the body carries turns with it.
    fish_->setScaleX(-fish_->scaleX());
    fish_->setAnchor({0.6f, 0.65f});
    fish_->setVisible(false);
}

void LaunchScene::startGame() {
    constexpr int kVeteranLevel = 6;
    typeSelected(DataManager::sharedManager().getUserLevel() < kVeteranLevel ? 1002 : 1001);
}

// Has to be scheduled under the name "test", or it cannot stop itself.
void LaunchScene::test() {
    if (stepsDone_ < kStepsNeeded) {
        ++stepsDone_;
    } else {
        unschedule("test");
    }
}

void LaunchScene::typeSelected(int /*kind*/) {
    const auto wait =
        addChild(GameHelper::createLabel(GameHelper::getStringByKey("Loading_wait"), "Arial", 12),
                 GameHelper::myPos(480, 582), kTextDepth);
    // A long screen crops the design's lower edge, and would take the text with it.
    wait->setPositionY(std::max(wait->position().y, GameHelper::visibleOrigin().y + wait->height() / 2));
    playWithFetion_ = false;
    fish_->setVisible(true);
    barBackground_->setVisible(true);
    // Lifts the limit in updateProgressBar to 1, so from here only the filling speed holds the bar
    // back.
    stepsDone_ = kStepsNeeded;
    schedule(kBarTimer, 0, [this](float seconds) { updateProgressBar(seconds); });
}

// The visible width is itself the record of progress. With one step of three done, the bar halts
// once it has passed a third; with none done it may still fill a tenth.
void LaunchScene::updateProgressBar(float seconds) {
    constexpr float kFreeStart = 0.1f;
    const float filled = bar_->width();
    if (filled >= barFullWidth_) return finishLoading();
    // The bar may not run ahead of the work.
    if (filled / barFullWidth_ > std::max(kFreeStart, static_cast<float>(stepsDone_) / kStepsNeeded)) return;

    // A bar 300 wide grows by 300 / 1.5 / 60, about 3.3, in a sixtieth of a second. The cap below
    // lets it end at exactly the full width, which the next tick takes as the sign to finish.
    const float grown = filled + seconds * barFullWidth_ / kBarFillSeconds;
    bar_->setTextureRect({0, 0, std::min(grown, barFullWidth_), bar_->height()});
    fish_->setPosition(fishPosition());
}

Vec2 LaunchScene::fishPosition() const { return bar_->position() + Vec2{bar_->width(), 0}; }

void LaunchScene::finishLoading() {
    using Updates = VersionUpdateController;
    // Stopped first, or later ticks would find the bar still full and open the dialog or change
    // the scene again.
    unschedule(kBarTimer);
    Updates& updates = Updates::sharedController();
    if (!updates.shouldShowUpgradeDialog()) return goTransition();

    // Choosing the upgrade leaves this scene where it is; any other answer goes on to the game.
    const auto onAnswer = [this](const Dictionary& answer) {
        if (IntValueFromString(answer[Updates::kUpgradeButtonType]) != Updates::kUpgradeButtonTag)
            goTransition();
    };
    addChild(updates.generateUpdateDialog(updates.isForceUpdate(), guard(onAnswer)), kDialogDepth);
}

void LaunchScene::goTransition() {
    constexpr float kFadeSeconds = 1;
    // Asking afresh now means that the payment methods are known by the time the shop opens.
    PurchaseManager::sharedManager().resetInstance();
    // Called for its effect; the answer is not used here. It has to follow the reset, which would
    // otherwise undo it.
    PurchaseManager::sharedManager().isAlipayEnabled();
    DataManager::sharedManager().userDefault.setValueForKey("playWithFetion", playWithFetion_);
    Director::shared().runScene(MainGameScene::scene(), kFadeSeconds);
}

}  // namespace lagoon
