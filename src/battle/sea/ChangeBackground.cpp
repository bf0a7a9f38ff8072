/*
 * Runs the map chooser: a sheet of cards slides in from the right, scrolls to the map in use or to
 * one being taught, and slides out when a map is chosen. Taps on cards and on the teaching mask
 * meet in changeMapMenuClick, which either closes the chooser and tells the delegate or opens the
 * purchase board. A purchase and the unlock notice both end in unLockSceneSucceed. Delayed scrolls
 * share one timer name, and closing_ turns taps away once the sheet is leaving.
 */
#include "battle/sea/ChangeBackground.h"

#include "battle/sea/MapCard.h"
#include "data/DataManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kStripWidth = 1560;
constexpr float kCardPitch = 215;
constexpr float kStepSeconds = 0.3f;  // every wait, slide and scroll of the chooser
constexpr float kEaseRate = 3;
// The battle is dimmed already, so more black would only put the sea out.
constexpr Color kShadeColor{14, 104, 176};
constexpr int kShadeOpacity = 100;
constexpr int kTeachingMaskTag = 23;

/// The chooser waits for one scroll at a time: a later one takes the place of an earlier.
constexpr std::string_view kScrollTimer = "scroll";

Vec2 firstCardPlace() { return GameHelper::myPos(480, 290); }
// The scroll offset that brings a card to where the first one stands unscrolled. Map 2 gives -430;
// setUpDisPlay subtracts it, which lays that card 430 to the right, and scrolling by the same
// offset cancels this out.
Vec2 offsetOfCard(int map) { return {-kCardPitch * static_cast<float>(map), 0}; }
Vec2 offScreen() { return {Director::shared().visibleRect().maxX(), 0}; }
bool hasCard(int map) { return map >= 0 && map < kMapCount; }

// Each advert is skipped the first time that it is due.
void showEntryAdverts() {
    // Reading a flag also clears it, so it counts for one opening. Entering the game is asked
    // first and wins when both are set.
    if (std::exchange(ChangeBackground::isEnterGame, false)) {
        if (GameHelper::isFirstEnterGame(false)) {
            GameHelper::isFirstEnterGame(true);
        } else {
            GameHelper::showGameStartAd();
        }
    } else if (std::exchange(ChangeBackground::isChangeBackground, false)) {
        if (GameHelper::isFirstEnterBackgroundChange(false)) {
            GameHelper::isFirstEnterBackgroundChange(true);
        } else {
            GameHelper::showGameChangeBackgroundAd();
        }
        GameHelper::showBannerAtBuyLayer();
    }
}

}  // namespace

ChangeBackground::ChangeBackground(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record) {
    // The notice carries the map number as a string.
    observe(notice::kUnlockSceneSucceeded,
            [this](const Value& map) { unLockSceneSucceed(IntValueFromString(map)); });
    GameHelper::addSpriteFramesWithFile("smallmap.plist");

    addChild(make<ColorLayer>(kShadeColor, 0))->run(fadeTo(kStepSeconds, kShadeOpacity));
    content_ = addChild(make<Layer>());
    setUpDisPlay();
    slideIn();
}

// Takes down the banner that showEntryAdverts may have put up.
ChangeBackground::~ChangeBackground() { GameHelper::destroyBannerAd(); }

void ChangeBackground::setDelegate(ChangeBackgroundDelegate* delegate) {
    delegate_ = delegate;
    if (delegate_) delegate_->changeBackgroundDidOpen();
}

void ChangeBackground::setUpDisPlay() {
    // The strip starts at the world's origin, so it must reach the far edges of the visible area.
    const Vec2 corner = Director::shared().visibleRect().at(1, 1);
    strip_ = content_->addChild(make<ScrollView>(Size{corner.x, corner.y}, ScrollView::Direction::Horizontal,
                                                 Sprite::create(Size{kStripWidth, corner.y})));
    strip_->setContentOffset({});
    for (int map = 0; map < kMapCount; ++map) {
        cards_.at(map) =
            strip_->container()->addChild(creatBackgroundMenu(map), firstCardPlace() - offsetOfCard(map));
    }
    // Fires after 0.3 s, just as slideIn starts to move the sheet, so the strip scrolls while it
    // slides in.
    scheduleOnce(kScrollTimer, kStepSeconds, [this] { scrollToMapInUse(); });
}

Ref<MapCard> ChangeBackground::creatBackgroundMenu(int map) {
    return make<MapCard>(map, [this, map] { changeMapMenuClick(map); });
}

void ChangeBackground::slideIn() {
    content_->setPosition(offScreen());
    // The adverts wait until the sheet has come to rest, 0.6 s after opening.
    content_->run(sequence(delay(kStepSeconds), easeOut(moveTo(kStepSeconds, {}), kEaseRate),
                           call([] { showEntryAdverts(); })));
}

void ChangeBackground::scrollToMapInUse() {
    const int map = DataManager::sharedManager().getNowUseBackgroundType();
    // A map number without a card falls back to the first card.
    strip_->animateContentOffset(offsetOfCard(hasCard(map) ? map : 0), kStepSeconds);
}

void ChangeBackground::showTeachingWithType(int map) {
    // A map that has no card or has been shown before needs no teaching, and the strip goes to the
    // map in use as usual.
    if (!hasCard(map) || DataManager::sharedManager().isBackGroundIsShow(map)) {
        return scheduleOnce(kScrollTimer, kStepSeconds, [this] { scrollToMapInUse(); });
    }
    // Takes the place of the scroll that setUpDisPlay has pending, which would otherwise pull the
    // strip back to the map in use. The mask follows 0.3 s after the scroll begins.
    scheduleOnce(kScrollTimer, kStepSeconds, [this, map] {
        strip_->animateContentOffset(offsetOfCard(map));
        scheduleOnce(kScrollTimer, kStepSeconds, [this, map] { showTeachingMask(map); });
    });
}

void ChangeBackground::showTeachingMask(int map) {
    auto hole = Sprite::create(MapCard::kPortholePicture);
    hole->setScale(MapCard::kPortholeScale);
    hole->setRotation(180);

    // The scroll has brought the taught card to the first card's place, so the hole goes there for
    // any map. The mask itself is added at the visible origin, which is therefore taken off here.
    const Vec2 place = firstCardPlace() - GameHelper::visibleOrigin();
    const auto onTap = [this, map] { showTeachMenuClick(map); };
    auto mask = GameHelper::blackMaskWithPositionAndMenuSelect(hole, place, onTap, onTap);
    mask->addChild(GameHelper::fingerSpriteAtPosition(place))->setRotation(180);
    content_->addChild(mask, GameHelper::visibleOrigin(), 0, kTeachingMaskTag);
}

void ChangeBackground::showTeachMenuClick(int map) {
    changeMapMenuClick(map);
    content_->removeChildByTag(kTeachingMaskTag);
}

void ChangeBackground::changeMapMenuClick(int map) {
    // The sheet still takes 0.3 s to leave after a choice, and a second tap in that time must not
    // choose again.
    if (closing_) return;
    DataManager& data = DataManager::sharedManager();
    data.setIsShowTeach(map);
    if (data.isUnlockBackGround(map)) {
        // Closing comes first, so closing_ is already set when the delegate hears of the choice.
        // The chooser removes itself at the end of the slide, not during this call.
        closeMenuClick();
        if (delegate_) delegate_->changeBackgroundBeginChangeWithType(map);
    } else {
        GameHelper::playButtonSound();
        showMessageWithIndex(map);
    }
}

void ChangeBackground::unLockSceneSucceed(int map) {
    DataManager& data = DataManager::sharedManager();
    // Saved before the check for a card, so the unlock is kept even when there is nothing to
    // animate.
    data.unLockBackGround(map);
    data.setBackGroundIsShow(map);
    if (!hasCard(map)) return;
    scheduleOnce(kScrollTimer, kStepSeconds, [this, map] {
        strip_->animateContentOffset(offsetOfCard(map));
        cards_.at(map)->unlock();
    });
}

void ChangeBackground::closeMenuClick() {
    closing_ = true;
    // The shade is not part of content_: it stays put during the slide and goes when the whole
    // chooser is removed.
    content_->run(
        sequence(easeIn(moveTo(kStepSeconds, offScreen()), kEaseRate), call([this] { removeFromParent(); })));
}

}  // namespace lagoon
