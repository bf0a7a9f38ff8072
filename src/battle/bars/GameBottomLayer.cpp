// How the bar is built, shown and paused.

#include "battle/bars/GameBottomLayer.h"

#include "battle/bars/ButtonTitle.h"
#include "battle/bars/Slide.h"
#include "battle/bars/bottom/MultipleBoard.h"
#include "battle/bars/bottom/SteeredShark.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

constexpr std::string_view kBarPicture = "fort_1_0.png";
constexpr int kBarDepth = 1;
constexpr int kShopDepth = 2;
constexpr int kSlideTag = 10015;

}  // namespace

// Asks for the picture frames before any part is built. The type decides which parts exist: Empty
// builds none here, so their references are still null after construction.
GameBottomLayer::GameBottomLayer(GameBottomType type) : type_(type) {
    GameHelper::addFrameCacheWithNames({"cannons", "cannonHD", "energy_prop2", "energy_prop1"});
    observeNotifications();
    switch (type) {
        case GameBottomType::MainGame: initGameBottom(); break;
        case GameBottomType::Tutorial: initTutorialBottom(); break;
        case GameBottomType::Challenge: initChallengeBottom(); break;
        case GameBottomType::Empty: break;
    }
}

GameBottomLayer::~GameBottomLayer() = default;

void GameBottomLayer::observeNotifications() {
    // The notification says whether the titles are hidden, and areWanted turns that round.
    observe(notice::kHomeSettingMenuTitle,
            [this](const Value& change) { setMenuTitleVisible(button_title::areWanted(change)); });
    observe(notice::kUseNewWeapon, [this](const Value& info) { useNewWeapon(info); });
    observe(notice::kChangeMultipleDisplay, [this](const Value& text) {
        // A multiple of 0 or less is ignored, and the present one stays.
        if (const int multiple = IntValueFromString(text); multiple > 0) setMultiple(multiple);
    });
    observe("updatebulletlabel", [this] { updateBulletLabel(); });
    observe(notice::kEnableButton, [this] { enableCannonLevelButton(true); });
    // The battle asks for the buttons back while the ending prop still counts as in use.
    observe(notice::kPropDidUnload, [this] { updateWeaponButtons(); });
}

// The bar comes first, since addBar makes bar_ and shopLayer_, the ground for the other parts. The
// titles and level buttons are set last, when there is something to show or hide.
void GameBottomLayer::initGameBottom() {
    addBar(kBarPicture);
    addEnergyControls();
    addWeaponButtons();
    addCoinBoard();
    addShopButton();
    addCannon();
    addMultipleBoard();
    addCannonSystemButton();
    setMenuTitleVisible(button_title::areWanted());
    enableCannonLevelButton(true);
}

// Leaves out the shop button, the multiple board and the cannon system button of the main game.
void GameBottomLayer::initTutorialBottom() {
    // Without a multiple board nothing else sets one, and at 0 the shots would be free.
    DataManager::sharedManager().user.setNowMultiple(1);
    addBar(kBarPicture);
    addEnergyControls();
    addWeaponButtons();
    addCoinBoard();
    addCannon();
    enableCannonLevelButton(false);
    // The energy bar does not open its menu until enableEnergybar(true) is called.
    enableEnergybar(false);
}

void GameBottomLayer::addBar(std::string_view picture) {
    const Vec2 foot = GameHelper::getReferencePoint(ReferencePointType::BottomCenter) - Vec2{0, 1};
    bar_ = addChild(Sprite::create(picture), foot, kBarDepth);
    bar_->setAnchor(anchor::kBottom);
    // Taken after the anchor is set, because the anchor moves the box. It is stored once and does
    // not follow the bar when it slides, so it keeps telling the place where the bar is shown.
    barRect_ = bar_->boundingBox();
    // A layer of its own above the bar lets the shop button slide alone; as a child of this one it
    // still moves along when the whole bar does.
    shopLayer_ = addChild(make<Layer>(), kShopDepth);
}

// The cannon is switched whichever part slides, so hiding the shop button alone can disable it
// too.
void GameBottomLayer::showLayer(bool show, bool animated, bool whole) {
    slide::showOrHide(whole ? *this : *shopLayer_, show, slide::kBelow, animated, kSlideTag);
    if (show) {
        // An armed super weapon keeps the cannon's place until it is fired.
        if (!isSuperWeaponReady()) enableCannon(true);
    } else if (DataManager::sharedManager().isTutorialOpenedByKey("tutorial")) {
        // If the "tutorial" key is not reported as opened, hiding leaves the cannon as it was.
        enableCannon(false);
    }
}

// Stops the bullets and the shark's timers, and notes the pause in paused_. There may be no shark,
// but the bullet layer must already have been built.
void GameBottomLayer::pauseBottom() {
    paused_ = true;
    bulletLayer_->pause();
    if (shark_) shark_->pauseTimers();
}

// Undoes each step of pauseBottom; whatever is added to one belongs in the other, or it would stay
// stopped.
void GameBottomLayer::resumeBottom() {
    paused_ = false;
    bulletLayer_->resume();
    if (shark_) shark_->resumeTimers();
}

}  // namespace lagoon
