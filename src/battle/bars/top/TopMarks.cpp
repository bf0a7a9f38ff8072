// What draws the eye to a button of the top bar: counts, glows, fingers, lock messages and the reward's
// shine.

#include "battle/bars/GameTopLayer.h"
#include "battle/cannon/Bursts.h"
#include "data/DataManager.h"
#include "features/rewards/GetRewardController.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;

constexpr int kLockMessageTag = 5;
constexpr int kFingerTag = 6;
// Glows and count plates are both children of the button, so a badgeTag must differ from this
// value.
constexpr int kGlowTag = 1000;
constexpr int kShineTag = 12345;
constexpr int kCountDepth = 3;
constexpr int kFingerDepth = 12;
constexpr int kLockMessageDepth = 13;

constexpr Vec2 kCountInset{-8, -8};
constexpr float kGlowSpeed = 120;
constexpr float kGlowReach = 0.75f;  // of the button's width
constexpr float kLockMessageWidth = 120;

// The plate depends on the number of digits: 9 takes the first, 10 to 99 the second, and 100 or
// more the third.
std::string_view countPlate(int count) {
    return count < 10 ? "1_bg.png" : count < 100 ? "2_bg.png" : "3_bg.png";
}

// The gray look uses one picture for both states, so pressing it shows no change.
void dressOnlineButton(MenuItem& button, bool gray) {
    button.setNormalImage(Sprite::create(gray ? "reward_dia_gray.png" : "reward_dia.png"));
    button.setSelectedImage(Sprite::create(gray ? "reward_dia_gray.png" : "reward_dia_cli.png"));
}

}  // namespace

void GameTopLayer::changeBtnFreshNum(Tag tag, int count, int badgeTag) {
    const Ref<MenuItem> button = getMenuItemWithTag(tag);
    if (!button) return;
    // The old plate goes before the count is looked at, so repeated calls don't stack plates and a
    // count of 0 leaves none. The glow follows the same count and, with duration 0, stays until it
    // is switched off.
    button->removeChildByTag(badgeTag);
    playMenuParticleWithTag(tag, 0, count > 0);
    if (count < 1) return;

    auto plate = button->addChild(Sprite::create(countPlate(count)), button->at(1, 1) + kCountInset,
                                  kCountDepth, badgeTag);
    plate->addChild(Label::create(std::to_string(count), "Arial-Bold", 10), plate->center());
}

void GameTopLayer::changeGetRewardNumbers() {
    changeBtnFreshNum(Tag::GetReward, GetRewardController::getNumber());
}

void GameTopLayer::playMenuParticleWithTag(Tag tag, float duration, bool on) {
    const Ref<MenuItem> button = getMenuItemWithTag(tag);
    if (!button) return;
    if (!on) return button->removeChildByTag(kGlowTag);
    // A glow that is already there is kept together with its timer; a new duration has no effect
    // on it.
    if (button->childByTag(kGlowTag)) return;

    auto glow = button->addChild(createBurst("building_click.plist"), button->center(), -1, kGlowTag);
    glow->setPositions(ParticleSystem::Positions::Relative);
    glow->style.speed = kGlowSpeed;
    // Life is distance divided by speed, so the particles cover three quarters of the button's
    // width. A width of 80 gives 60 / 120 = 0.5 seconds.
    glow->style.life = button->width() * kGlowReach / kGlowSpeed;
    if (duration > 0) glow->run(sequence(delay(duration), removeSelf()));
}

// A feature that the player has never opened glows.
void GameTopLayer::updateMenuParticle() {
    const bool online = ReachabilityAdapater::isReachable();
    // The flag tells whether the button may glow at the moment. Both online features need a
    // connection, and AutoFire's constant false means that its glow is removed on each call.
    const std::array<std::pair<Tag, bool>, 4> candidates{{{Tag::ChallengeRanking, online},
                                                          {Tag::Reinforce, online},
                                                          {Tag::AutoFire, false},
                                                          {Tag::BadgeCollect, true}}};
    for (const auto& [tag, allowed] : candidates) {
        const bool untried = !DataManager::sharedManager().isSublayerOpened(toInt(tag));
        // Passing false is as important as passing true: it takes the glow away once the feature
        // has been opened, the connection is lost or the button has moved into the drop-down menu.
        playMenuParticleWithTag(tag, 0, allowed && untried && !isInDropDown(tag));
    }
}

void GameTopLayer::updateMenuFingerWithTag(Tag tag, bool show, float duration) {
    const Ref<MenuItem> button = getMenuItemWithTag(tag);
    if (!button) return;
    // All fingers are children of the layer under one tag, which can't tell them apart. fingers_
    // remembers which belongs to which button, without keeping a removed one alive.
    const Ref<Node> present = fingers_[tag].lock();
    if (!show) {
        if (present) present->removeFromParent();
        return;
    }
    // A finger can outlive its removal if something else still holds it, so having a parent is
    // what counts as being shown.
    if (present && present->parent()) return;

    const bool fromBelow = tag == Tag::ChallengeRanking || tag == Tag::AutoFire;
    // The button's position is read once; a finger doesn't follow a button that moves later.
    auto finger = addChild(GameHelper::fingerSpriteAtPosition(button->position(), false, fromBelow),
                           kFingerDepth, kFingerTag);
    if (duration > 0) finger->run(sequence(delay(duration), removeSelf()));
    fingers_[tag] = finger;
}

void GameTopLayer::showLockMessageWithTag(std::string_view text, Tag tag, bool arrowOnLeft) {
    const Ref<MenuItem> button = getMenuItemWithTag(tag);
    if (!button) return;
    // One lock message is shown at a time, which is why removeLockMessages can make do with a
    // single removal by tag. If the button is missing, an earlier message stays.
    removeLockMessages();
    addChild(GameHelper::showLeftBlackAndWhiteText(text, kLockMessageWidth, arrowOnLeft),
             button->position() - button->at(0.25f, 0), kLockMessageDepth, kLockMessageTag)
        ->setAnchor(anchor::kRight);
}

void GameTopLayer::removeLockMessages() { removeChildByTag(kLockMessageTag); }

// The online-reward button

void GameTopLayer::onlineRewardAnimation(bool show) {
    const Ref<MenuItem> button = getMenuItemWithTag(Tag::OnlineRewards);
    if (!button) return;
    // The shine is a child of the menu node, not of the button, so it is removed by hand, before
    // any return that depends on the enabled state. This also keeps repeated calls from stacking
    // shines.
    menuNode().removeChildByTag(kShineTag);
    // The button is enabled only if the caller asks for it and the stored flag doesn't say that
    // the rewards are over. The lines after this rely on that result.
    button->setEnabled(show &&
                       !DataManager::sharedManager().userDefault.getBoolValueForKey("onlinerewards_isover"));
    if (!button->isEnabled()) return;

    dressOnlineButton(*button, false);
    menuNode()
        .addChild(Sprite::create("reward_dia_shine1.png"), button->position(), 0, kShineTag)
        ->run(GameHelper::frameAction("reward_dia_shine", 10, 0.1f, 0));
}

void GameTopLayer::onlineRewardsvisible(bool visible) {
    if (const Ref<MenuItem> button = getMenuItemWithTag(Tag::OnlineRewards)) button->setVisible(visible);
    // Showing the button also ends with the shine gone and the button disabled;
    // onlineRewardAnimation(true) has to come afterwards to bring it to life.
    onlineRewardAnimation(false);
}

void GameTopLayer::setOnlineRewardEnabled(bool enabled) {
    const Ref<MenuItem> button = getMenuItemWithTag(Tag::OnlineRewards);
    if (!button) return;
    button->setEnabled(enabled);
    dressOnlineButton(*button, enabled);
}

}  // namespace lagoon
