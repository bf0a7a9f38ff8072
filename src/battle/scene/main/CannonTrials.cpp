/*
 * Lends cannons to players and points them to new ones. A due spree counts down in a banner, is
 * marked as done, and then its cannon flies in and is delivered as a prop. The candy cannon has a
 * separate trial that runs on a board of the left layer, and a server reply decides whether its
 * unlocking is announced. Closing the weapon shop leads to the shop tip and, for some players, to
 * the big gift.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "battle/scene/pieces/TrialBanner.h"
#include "data/DataManager.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

constexpr int kSpreeSeconds = 40;
constexpr int kCandyTrialSeconds = 120;
constexpr float kShopTipSeconds = 5;
constexpr int kBigGiftCoins = 500000;

/// A cannon that is lent once, unasked, to players of some levels.
struct Spree {
    int fromLevel;
    int toLevel;
    PropType prop;
    std::string_view doneKey;
    std::string_view textKey;

    // Both ends count, so level 19 still gets Cerberus and level 20 gets Thunderbolt.
    bool suits(int level) const { return level >= fromLevel && level <= toLevel; }
    bool isDone() const { return DataManager::sharedManager().userDefault.getBoolValueForKey(doneKey); }
};

constexpr Spree kCerberus{4, 19, PropType::CannonLevel8, "Experience_CerberusCannon",
                          "after_can_use_cerberus"};
constexpr Spree kThunderbolt{20, std::numeric_limits<int>::max(), PropType::CannonLevel30,
                             "Experience_ThunderboltCannon", "after_can_use_thunderbolt"};

// The level ranges don't overlap, so at most one spree is due; below level 4 there is none.
const Spree* dueSpree() {
    const int level = DataManager::sharedManager().getUserLevel();
    for (const Spree* spree : {&kCerberus, &kThunderbolt}) {
        if (spree->suits(level) && !spree->isDone()) return spree;
    }
    return nullptr;
}

Vec2 aboveCannon(float pixels) { return offsetFrom(ReferencePointType::BottomCenter, {0, pixels}); }

// An entry counts when its code is Candy and its lock flag reads false; an empty list gives false.
bool listsCandyAsUnlocked(const Array& weapons) {
    return std::ranges::any_of(weapons, [](const Value& weapon) {
        return static_cast<WeaponCode>(IntValueFromString(weapon["code"])) == WeaponCode::Candy &&
               !BoolValueFromString(weapon["isLock"]);
    });
}

}  // namespace

// Each call is one step of the countdown. The first shows 40, the next 39, and the 41st reaches 0
// and delivers the cannon. If the level passes from 19 to 20 on the way, the same count goes on
// with the text of the other spree, provided that one is not done.
void MainGameScene::updateSpree() {
    const Spree* spree = dueSpree();
    spreeCountdown_ = spreeCountdown_ ? *spreeCountdown_ - 1 : kSpreeSeconds;
    if (spree && *spreeCountdown_ > 0)
        return showBlinkSpree(*spreeCountdown_, GameHelper::getStringByKey(spree->textKey));

    // Reached at zero or when no spree is due; clearing the count lets a later spree start from 40
    // again.
    spreeCountdown_.reset();
    removeChildByTag(SceneTag::kTrialBanner);
    if (!spree) return;
    // Marked before the delivery, so the next call no longer finds this spree due while the cannon
    // is still flying.
    DataManager::sharedManager().userDefault.setValueForKey(spree->doneKey, true);
    loadExperienceNewWeapon(spree->prop);
}

// The banner is made on the first call and found again by its tag, so later calls just change its
// text.
void MainGameScene::showBlinkSpree(int seconds, std::string_view text) {
    auto banner = childByTag<TrialBanner>(SceneTag::kTrialBanner);
    if (!banner)
        banner = addChild(make<TrialBanner>(), GameHelper::myPos(480, 130), SceneDepth::kPrompt,
                          SceneTag::kTrialBanner);
    banner->setCountdown(seconds, text);
}

// Shows the cannon first and hands over the prop at the end of the animation; `delivered` may be
// empty.
void MainGameScene::loadExperienceNewWeapon(PropType type, std::function<void()> delivered) {
    Ref<Sprite> cannon = GameHelper::getNewWeaponSprWithCode(GameHelper::getWeaponTypeWithPropType(type));
    // Without a picture an empty sprite takes its place, because the delivery hangs on the
    // sprite's actions.
    if (!cannon) cannon = Sprite::create();

    // It flies to where it will be found: into the cannon's place, or into the backpack.
    const Vec2 target = activeProp_ ? backpackPlace() : aboveCannon(40);
    const auto deliver = [this, type, delivered = std::move(delivered)] {
        // Whether a prop is active is asked again on arrival, as that may have changed since the
        // target was chosen.
        loadOrStoreProp(type, true, activeProp_.has_value());
        if (delivered) delivered();
    };
    addChild(cannon, SceneDepth::kOverBars);
    cannon->run(sequence(presentReward(*cannon, 1.2f), delay(0.3f),
                         spawn(scaleTo(0.5f, 0.5f), moveTo(0.5f, target))));
    // Runs beside the sequence above: the fade starts after 1.5 s and the sprite is removed at 1.8
    // s.
    cannon->run(sequence(delay(1.5f),
                         call([](Node& picture) { GameHelper::fadeNode(&picture, 50, 0.3f, true, false); }),
                         delay(0.3f), removeSelf(), call(deliver)));
}

void MainGameScene::useCandyTeach() {
    candyTrial_ = true;
    GameHelper::showMessage("您获得一次体验糖果炮的机会，连续登陆七日可以免费永久获得糖果炮!");
    leftLayer_->addBoardWithNumber(kCandyTrialSeconds, kCandyCannonBoard, false);
    leftLayer_->enableBoard(kCandyCannonBoard);
}

void MainGameScene::useNewWeapon() { leftLayer_->removeNumberBoardWthType(kCandyCannonBoard); }

void MainGameScene::showShoptips() {
    shopTipsShowing_ = true;
    // The flag stays set for 5 seconds, the same time that is given to the finger below.
    scheduleOnce("shopTips", kShopTipSeconds, [this] { shopTipsShowing_ = false; });
    const auto tip =
        GameHelper::showBlackAndWhiteText(GameHelper::getStringByKey("buy_newweapon_from_shop"), 100, false);
    addChild(tip, GameHelper::myPos(120, 510), SceneDepth::kOverBars);
    addChild(passingFinger(GameHelper::myPos(110, 600), kShopTipSeconds), SceneDepth::kOverBars);
    bottomLayer_->setShopEmitterVisible(true);
}

void MainGameScene::showUnLockNewWeapon() {
    const auto announce = [this](const std::string& reply) {
        // Checked when the reply comes, not when the request is sent, so a flag set in between
        // still stops the announcement.
        if (DataManager::sharedManager().userDefault.getBoolValueForKey("isShowCandyCannon")) return;
        if (!listsCandyAsUnlocked(ServerReply(reply).data()["newWeapon"].array())) return;
        // The old finger and text go first, or a repeated call would stack a second pair on the
        // bar.
        bottomLayer_->removeChildByTag(SceneTag::kNewWeaponFinger);
        bottomLayer_->removeChildByTag(SceneTag::kNewWeaponText);
        bottomLayer_->addChild(GameHelper::fingerSpriteAtPosition(aboveCannon(30)), 3,
                               SceneTag::kNewWeaponFinger);
        bottomLayer_->addChild(
            GameHelper::showBlackAndWhiteText("您获得一枚新武器，请点击大炮查看！！", 120, false),
            aboveCannon(120), 4, SceneTag::kNewWeaponText);
    };
    HttpManager::sharedManager().getNewWeaponInfo(guard(announce), false);
}

void MainGameScene::closeBuyWeaponLayer() {
    GameHelper::playButtonSound();
    showShoptips();
    const DataManager& data = DataManager::sharedManager();
    const bool offered = data.userDefault.getBoolValueForKey("isShow_Spree");
    // The gift is for levels 4 to 19, after the Cerberus spree is done and while the stored flag
    // is unset.
    if (kCerberus.suits(data.getUserLevel()) && kCerberus.isDone() && !offered) showBigGift();
}

void MainGameScene::showBigGift() {
    const auto gift = GameHelper::showBuyIntroduceLayer(
        kBigGiftCoins, getIconNameWithType(SuperWeaponType::Torpedo),
        getIconNameWithType(SuperWeaponType::BigNet),
        "恭喜您，获得至尊超值大礼包!!      买金币即可免费领取礼包内的多种道具，还在等什么，快来领取吧!",
        [] { GameHelper::showMessage("还没有添加大礼包计费"); },
        [this] { removeChildByTag(SceneTag::kBigGift); }, 0);
    addChild(gift, GameHelper::getCenter(), SceneDepth::kPrompt, SceneTag::kBigGift);
}

}  // namespace lagoon
