// The left half of the bottom bar: the coins, the multiple and the way to the shop.

#include "battle/bars/ButtonTitle.h"
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/bottom/CoinBoard.h"
#include "battle/bars/bottom/MultipleBoard.h"
#include "battle/tutorial/TutorialGameData.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

constexpr Vec2 kCoinBoardPlace{126.5, 11.5};
constexpr int kCoinBoardDepth = 3;
constexpr float kMultipleBoardX = 125;
constexpr Vec2 kTitleOffset{0, -15};
constexpr float kShopSparkSpeed = 120;
constexpr int kMultipleGuide = 3;

constexpr int kNoCoinsMessageTag = 7;
constexpr int kNoCoinsFingerTag = 8;
constexpr int kNoCoinsFingerDepth = 3;
constexpr int kNoCoinsMessageDepth = 4;

// Both points and offsets here count from the centre of the screen, so the message and the finger
// keep their place relative to it on a screen of another size.
Vec2 fromCentre(Vec2 offset) { return GameHelper::caculatePosition2(GameHelper::getCenter(), offset); }

// The box hands over its pieces as a NodeList in `userObject`, and each piece fades on its own.
// The cast throws `std::bad_any_cast` if `userObject` holds any other type. A piece is gone after
// 0.3 + 5 + 0.3 = 5.6 seconds.
Ref<Node> createNoCoinsMessage() {
    auto box = GameHelper::showBlackWithArrow(GameHelper::getStringByKey("empty_add_gold"), 97, 8,
                                              GameHelper::ArrowSide::Below, false);
    const Action appear = sequence(fadeIn(0.3f), delay(5), fadeOut(0.3f), removeSelf());
    for (Node* piece : std::any_cast<GameHelper::NodeList>(box->userObject)) {
        piece->setOpacity(0);
        piece->run(appear);
    }
    box->setPosition(fromCentre({-200, -210}));
    return box;
}

Ref<Node> createShopFinger() {
    auto finger = Sprite::create("finger1.png");
    finger->setPosition(fromCentre({-230, -220}));
    // Both moves name absolute places, so the starting point is left after the first move, and
    // from then on the finger swings between the two others, 10 apart each way.
    finger->run(
        forever(sequence(moveTo(0.2f, fromCentre({-300, -230})), moveTo(0.2f, fromCentre({-310, -240})))));
    // Runs beside the endless swing and is what ends it: after 30.3 seconds the finger removes
    // itself, and its actions go with it.
    finger->run(sequence(delay(30), fadeOut(0.3f), removeSelf()));
    return finger;
}

// A tutorial has coins of its own, so the board must not mix them with the player's real balance.
long balance(bool tutorial) {
    return tutorial ? TutorialGameData::sharedTutorialGameData().getCoins()
                    : DataManager::sharedManager().getUserCoins();
}

}  // namespace

void GameBottomLayer::addCoinBoard() {
    coinBoard_ = bar_->addChild(make<CoinBoard>(balance(isTutorial())), kCoinBoardPlace, kCoinBoardDepth);
    // Without a warning frame, `showCoinsBoardBlink` has no effect in a tutorial, because
    // `CoinBoard::setWarning` returns when there is none.
    if (isTutorial()) return;
    coinBoard_->addWarning([this] {
        if (delegate_) delegate_->lowCoinWarningClicked();
    });
}

void GameBottomLayer::updateCoinsBoard() {
    if (coinBoard_) coinBoard_->setCoins(balance(isTutorial()));
}

void GameBottomLayer::showCoinsBoardBlink(bool blink) {
    if (coinBoard_) coinBoard_->setWarning(blink);
}

// The two nodes can leave by themselves, so they are held weakly: `lock()` gives null for one that
// is gone, and hiding then skips it.
void GameBottomLayer::showNoCoinsMessage(bool show) {
    if (!show) {
        if (const Ref<Node> message = noCoinsMessage_.lock()) message->removeFromParent();
        if (const Ref<Node> finger = noCoinsFinger_.lock()) finger->removeFromParent();
        return;
    }
    // Message and finger last for different times, so each is looked up by its own tag. A repeated
    // call adds only what is absent and never a second copy.
    if (!childByTag(kNoCoinsMessageTag)) {
        noCoinsMessage_ = addChild(createNoCoinsMessage(), kNoCoinsMessageDepth, kNoCoinsMessageTag);
    }
    if (!childByTag(kNoCoinsFingerTag)) {
        noCoinsFinger_ = addChild(createShopFinger(), kNoCoinsFingerDepth, kNoCoinsFingerTag);
    }
}

// The multiple

void GameBottomLayer::addMultipleBoard() {
    const Vec2 home{kMultipleBoardX, bar_->height() / 2 + 4};
    multipleBoard_ = make<MultipleBoard>(*bar_, home);
    addButton(*bar_, multipleBoard_, home, -1);
    // Comes after the board is made, since `setMultiple` does nothing without one. A battle thus
    // starts at the player's highest multiple, which the board also stores as the current one.
    setMultiple(DataManager::sharedManager().user.getMaxMultiple());
}

void GameBottomLayer::setMultiple(int multiple) {
    if (multipleBoard_) multipleBoard_->setMultiple(multiple);
}

// `switchSuperWeapon` hides the board while a weapon is armed. It returns when the weapon arrives
// or the shark's time is up, not in `disarm`.
void GameBottomLayer::hideMultiplemenu(bool hide) {
    if (!multipleBoard_) return;
    multipleBoard_->setHidden(hide);
    if (hide && DataManager::sharedManager().shouldShowUserGuide(kMultipleGuide)) {
        after(1, [this] {
            // A shark that is out by then has a hint of its own in the same place.
            if (!shark_) GameHelper::showMessage(GameHelper::getStringByKey("use_one"));
        });
    }
}

// The shop

void GameBottomLayer::addShopButton() {
    const auto openShop = [this] {
        if (delegate_) delegate_->bottomLayerPropShopClicked({{"subview", "1"}});
    };
    auto button = addTitledButton("button_shop.png", "button_shop_cli.png", "name_shop",
                                  bar_->at(0.12f, 0.35f), openShop);
    auto sparks = button->addChild(ParticleSystemWithFile("building_click.plist"), button->center(), -1);
    sparks->setPositions(ParticleSystem::Positions::Relative);
    sparks->style.speed = kShopSparkSpeed;
    // Life is distance over speed, so that sparks fly three quarters of the button's width: for a
    // width of 80 that is 60 / 120 = 0.5 seconds.
    sparks->style.life = button->width() * 0.75f / kShopSparkSpeed;
    shopEmitter_ = sparks;
    setShopEmitterVisible(false);
}

Ref<MenuItem> GameBottomLayer::addTitledButton(std::string_view picture, std::string_view pressedPicture,
                                               std::string_view titleKey, Vec2 positionOnBar,
                                               MenuItem::Handler handler) {
    // The button hangs on `shopLayer_`, not on the bar, so the bar's origin has to be added to a
    // place given on the bar.
    const Vec2 position = barRect_.origin + positionOnBar;
    auto button =
        addButton(*shopLayer_, MenuItem::create(picture, pressedPicture, std::move(handler)), position);
    // The title is a sibling of the button, not its child. Keeping it in `titles_` lets
    // `setMenuTitleVisible` hide the words while the buttons stay.
    titles_.push_back(shopLayer_->addChild(button_title::create(titleKey), position + kTitleOffset));
    return button;
}

void GameBottomLayer::setShopEmitterVisible(bool visible) {
    if (!shopEmitter_) return;
    shopEmitter_->setVisible(visible);
    // Visibility and timers change together, so a hidden emitter does not go on running.
    visible ? shopEmitter_->resumeTimers() : shopEmitter_->pauseTimers();
}

void GameBottomLayer::setMenuTitleVisible(bool visible) {
    for (const Ref<Node>& title : titles_) title->setVisible(visible);
}

}  // namespace lagoon
