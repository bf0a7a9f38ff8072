/*
 * Runs a wheel of prizes whose landing slots are read from the data, so the turning only shows a
 * result that is already known. The Go button either spins at once or first asks for an advert,
 * whose end comes back as a notification. A spin then passes through `spin`, `wheelRotateDone` and
 * `receivePrize`, which saves the prize and either readies the next Go or says farewell.
 * `spinsDone_` indexes both the landing slots and the advert marks, and `state_` decides what a
 * finished advert may do.
 */
#include "features/lottery/FortuneWheel.h"

#include <array>
#include <cmath>

#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "engine/io/KeyValueStore.h"
#include "features/rewards/Trimmings.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"
#include "foundation/text/ValueText.h"
#include "foundation/widgets/DiamondDisplayLayer.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

using enum LampColor;

constexpr std::string_view kMaxCountsKey = "draw_badge_max_counts";
constexpr std::string_view kSurplusCountsKey = "draw_badge_surplus_counts";
// Any number but the day's full count marks its free spin as spent.
constexpr int kFreeSpinSpent = 9;
constexpr int kAdvertPlace = 3;

constexpr int kShade = 100;
constexpr float kSectorDegrees = 45;
constexpr float kPrizeRadius = 75;
constexpr float kPrizeSize = 42;
constexpr float kSpinDegrees = 15 * 360;
constexpr float kSpinSeconds = 8;
constexpr float kFarewellSeconds = 3;
constexpr float kSlideSeconds = 0.3f;
constexpr float kEaseRate = 3;

// Places are on the canvas.
struct Lamp {
    LampColor color;
    Vec2 place;
    float scale = 1;
};
constexpr std::array kLamps{Lamp{White, {394, 152}}, Lamp{Red, {540, 138}},
                            Lamp{Blue, {676, 254}},  Lamp{White, {702, 374}},
                            Lamp{Green, {668, 480}}, Lamp{Blue, {524, 576}},
                            Lamp{Green, {368, 548}}, Lamp{White, {292, 500}, 0.6f},
                            Lamp{Red, {260, 360}},   Lamp{Green, {292, 214}, 0.7f}};

// The middle of a slot, in degrees clockwise from the top: slot 0 lies at 22.5 and slot 7 at
// 337.5.
float angleOf(int slot) { return (slot + 0.5f) * kSectorDegrees; }

Ref<Node> coinPrize(int count) {
    // Exactly 100 coins still get the small picture. The amount stands above that one, at 1.3 of
    // its height, but inside the heap, at 0.6.
    const bool heap = count > 100;
    auto coins = makeSprite(heap ? "award_coin_bg.png" : "award_coin.png", 0.55f);
    const auto amount = GameHelper::createAtlasLabel(std::to_string(count), "addCoin_2.png", 30, 34, '0');
    coins->addChild(amount, coins->at(0.5f, heap ? 0.6f : 1.3f))->setAnchor(anchor::kCenter);
    return coins;
}

Ref<Node> prizePicture(const GiftItem& item) {
    if (item.kind == "other" && item.code == GiftItem::kCoins) return coinPrize(item.count);
    auto picture = Sprite::create(GameHelper::propNamneWithTypeAndNumber(item.kind, item.code));
    picture->shrinkToFit(kPrizeSize, kPrizeSize);
    return picture;
}

}  // namespace

FortuneWheel::FortuneWheel(const Dictionary& data)
    : prizes_(data["badge"].array()),
      landingSlots_(data["selected"].array()),
      advertMarks_(data["diamond"].array()) {
    KeyValueStore::shared().setInt(kMaxCountsKey, IntValueFromString(data["max_counts"]));
    KeyValueStore::shared().setInt(kSurplusCountsKey, IntValueFromString(data["counts"]));

    GameHelper::addFrameCacheWithNames({"fortuneWheel", "badges"});
    addChild(MaskLayer::create(kShade, true, false));
    // Everything but the shade goes into this layer, so that `clickBuyDiamond` can slide it away
    // as one piece.
    content_ = addChild(make<Layer>());
    // The wheel must exist before `resetWheel` hangs prizes on it and before `setGoMenuItem` asks
    // where it is.
    addWheel();
    addScenery();
    runLampAction();
    resetWheel();
    setGoMenuItem();

    observe(notice::kUnityAdsPlayOver, [this] { unityAdsPlayOver(); });
    observe(notice::kResetDraw, [this] { resetDraw(); });
}

void FortuneWheel::addWheel() {
    const auto stand = addSprite("turntable_bg.png", 476, 356, 1, 0, *content_);
    const auto rim = stand->addChild(Sprite::create("wheelBgGold.png"), stand->center());
    // Only this sprite turns. The shine and the pointer are its siblings on the rim, so they stay
    // still while the prizes pass.
    wheel_ = rim->addChild(Sprite::create("wheelGold.png"), rim->center());
    rim->addChild(Sprite::create("wheelShine.png"), rim->center());
    const auto pointer = rim->addChild(Sprite::create("wheelGoGold.png"), rim->center());
    pointer->addChild(ParticleSystemWithFile("lotto_go_bg.plist"), pointer->center());
    pointer->addChild(Sprite::create("go_3.png"), pointer->center());
}

void FortuneWheel::addScenery() {
    addSprite("versus_jiantou.png", 376, 52, 0.5f, 0, *content_);
    addSprite("versus_jiantou.png", 584, 52, 0.5f, 180, *content_);
    const auto note = NineSlice::create("versus_module3.png", Insets::all(6), {134, 22});
    addCaption(*note, GameHelper::getStringByKey("free_draw"), 11, {63, 36, 22});
    content_->addChild(note, GameHelper::myPos(480, 52));

    addSprite("chain.png", 856, 142, 1, 0, *content_);
    closeItem_ = MenuItem::create("close.png", "close_click.png", [this] { closeButtonClicked(); });
    addButton(*content_, closeItem_, GameHelper::myPos(884, 74));

    const int diamonds = static_cast<int>(DataManager::sharedManager().getUserDiamonds());
    content_->addChild(DiamondDisplayLayer::createDiamondLayerWithDiamond(diamonds), {5, -10});
}

void FortuneWheel::runLampAction() {
    for (std::size_t i = 0; i < kLamps.size(); ++i) {
        // Each lamp draws its own value from 0.04 to 0.07, so they need not all run alike.
        const auto lamp = makeLamp(kLamps[i].color, 0.04f + 0.01f * Random::below(4));
        lamp->setScale(kLamps[i].scale);
        lamp->setRotation(i * kSectorDegrees);
        content_->addChild(lamp, onCanvas(kLamps[i].place));
    }
}

void FortuneWheel::resetWheel() {
    for (int slot = 0; slot < prizes_.size(); ++slot) {
        const float angle = toRadians(angleOf(slot));
        // Sine gives x and cosine gives y because the angle starts at the top and runs clockwise.
        // Slot 0, at 22.5 degrees, lands about 29 right of the centre and 69 above it.
        const Vec2 position = wheel_->center() + Vec2{std::sin(angle), std::cos(angle)} * kPrizeRadius;
        const auto prize = prizePicture(GiftItem::from(prizes_[slot].dictionary()));
        // The slot is also the tag by which `wheelRotateDone` finds the prize again. The rotation
        // points the prize outwards, so it stands upright once its slot has come to the top.
        wheel_->addChild(prize, position, 0, slot)->setRotation(angleOf(slot));
    }
}

DataClassLuckyDraw& FortuneWheel::record() { return DataManager::sharedManager().luckyDraw; }

// Reads the mark of the coming spin, so it may be asked only while spins are left, and its answer
// changes as soon as `spinsDone_` goes up.
bool FortuneWheel::nextSpinIsBought() const { return IntValueFromString(advertMarks_[spinsDone_]) > 0; }

// A spin bought before, and not yet played, needs no new advert.
bool FortuneWheel::nextSpinNeedsAdvert() const { return nextSpinIsBought() && record().getPaidSpins() == 0; }

void FortuneWheel::setGoMenuItem() {
    // The parent that `addButton` gave the old item is removed with it, so that no second Go
    // button stays underneath.
    if (goItem_) goItem_->parent()->removeFromParent();
    const MenuItem::Handler go = [this] { goButtonClicked(); };
    if (nextSpinNeedsAdvert()) {
        goItem_ = MenuItem::create("button_voide.png", "button_voide_cli.png", go);
    } else {
        goItem_ = MenuItem::create("go_2.png", "go_2_cli.png", go);
        goItem_->normalImage()->addChild(Sprite::create(GameHelper::localize("bc_sc_cn.png")),
                                         goItem_->center());
        goItem_->selectedImage()->addChild(Sprite::create(GameHelper::localize("bc_sc_cli_cn.png")),
                                           goItem_->center());
    }
    // The wheel sits several nodes deep, so its place goes through world coordinates to become one
    // in `content_`.
    addButton(*content_, goItem_, content_->fromWorld(wheel_->worldPosition()));
}

void FortuneWheel::goButtonClicked() {
    // Written on every tap, before the wheel turns or an advert starts, and not when the prize
    // arrives.
    KeyValueStore::shared().setInt(kSurplusCountsKey, kFreeSpinSpent);
    if (!nextSpinNeedsAdvert()) {
        spin();
        return;
    }
    // An advert that is broken off says nothing, so the button stays live.
    state_ = State::AwaitingAdvert;
    GameHelper::showUnityAds(kAdvertPlace);
}

// The spin has been put by in the record; one that nobody asked for waits behind the Go button.
void FortuneWheel::unityAdsPlayOver() {
    // Both conditions must hold: the player asked for this spin, and the record has one to spend.
    // If the record has none, nothing changes and the player can tap again. While the wheel is
    // busy the notice is ignored, and `nextGo` looks at the record afresh later.
    if (state_ == State::AwaitingAdvert && record().getPaidSpins() > 0) {
        spin();
    } else if (state_ == State::Idle) {
        setGoMenuItem();
    }
}

void FortuneWheel::spin() {
    state_ = State::Busy;
    // Kept now because `wheelRotateDone` raises `spinsDone_`, after which the same question would
    // be about the following spin.
    spinWasBought_ = nextSpinIsBought();
    goItem_->setEnabled(false);
    // The layer cannot be closed by its button until `receivePrize` has saved the prize.
    closeItem_->setEnabled(false);

    const int slot = IntValueFromString(landingSlots_[spinsDone_]);
    // The final angle undoes the slot's own, which brings it to the top. For slot 2, at 112.5
    // degrees, the target is 5400 - 112.5 = 5287.5, that is 14 full turns and 247.5 degrees, and
    // 247.5 + 112.5 = 360.
    wheel_->run(sequence(easeInOut(rotateTo(kSpinSeconds, kSpinDegrees - angleOf(slot)), kEaseRate),
                         call([this, slot] { wheelRotateDone(slot); })));
    GameHelper::playSoundWithStr("reinforce_scrolling.mp3");
}

void FortuneWheel::wheelRotateDone(int slot) {
    ++spinsDone_;
    const auto prize = wheel_->childByTag(slot);
    // The prize leaves the wheel for `content_` at the place where it is seen. Its own rotation
    // and the wheel's add up to full turns by now, so setting it to 0 makes no visible jump.
    content_->addChild(prize, content_->fromWorld(prize->worldPosition()), 1)->setRotation(0);

    const Vec2 raised = GameHelper::getCenter() + GameHelper::visibleSize().at(0, 0.3f);
    const Vec2 collection = GameHelper::getReferencePoint(ReferencePointType::TopRight) + Vec2{-125, -48};
    // The prize is granted on reaching the corner, 0.35 + 0.35 + 0.35 + 0.5 = 1.55 seconds after
    // the wheel stops, and fades out only then.
    prize->run(sequence(delay(0.35f), moveTo(0.35f, raised), delay(0.35f), moveTo(0.5f, collection),
                        call([this, slot] { receivePrize(slot); }), fadeOut(0.3f), removeSelf()));
}

void FortuneWheel::receivePrize(int slot) {
    // The bought spin is spent in the same save that holds its badge.
    if (spinWasBought_) record().takePaidSpin();
    GameHelper::saveGiftData(Array::of({prizes_[slot]}));
    DataManager::sharedManager().saveGameData();
    closeItem_->setEnabled(true);
    // The number of landing slots sets the number of spins. After the last one `state_` stays
    // Busy, so a late advert notice cannot build a Go button for a spin that has no mark.
    if (spinsDone_ < landingSlots_.size()) {
        nextGo();
        return;
    }
    GameHelper::showMessage(GameHelper::getStringByKey("draw_badge2"));
    after(kFarewellSeconds, [this] { closeButtonClicked(); });
}

void FortuneWheel::nextGo() {
    state_ = State::Idle;
    setGoMenuItem();
}

void FortuneWheel::closeButtonClicked() {
    removeFromParent();
    postNotification(notice::kCloseBoxBadge);
}

void FortuneWheel::clickBuyDiamond() {
    GameHelper::playButtonSound();
    // The contents slide out to the right by one screen width, and only then is the whole layer
    // hidden, shade included.
    content_->run(sequence(easeIn(moveTo(kSlideSeconds, {GameHelper::visibleSize().width, 0}), kEaseRate),
                           call([this] { setVisible(false); })));
    postNotification(notice::kOpenPurchase, Dictionary{{"from", "wheel"}});
}

void FortuneWheel::resetDraw() {
    // Shown before the slide, since the contents are still off to the right and have to be seen
    // coming back.
    setVisible(true);
    content_->run(sequence(delay(kSlideSeconds), easeOut(moveTo(kSlideSeconds, {}), kEaseRate)));
}

}  // namespace lagoon
