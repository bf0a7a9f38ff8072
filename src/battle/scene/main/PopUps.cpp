/*
 * Opens the battle scene's pop-ups by tag and adjusts the scene when the first one appears and the
 * last one goes. openSublayer checks the lock through showUnLockMessageWithTag and then calls
 * buildPanel, which tries createPlainPanel before the openers that work with the scene. The
 * dimming and the music follow the pop-ups as a group, through firstSublayerAdded and
 * lastSublayerRemoved, not each panel.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "economy/bag/Backpack.h"
#include "economy/offers/GameVipLayer.h"
#include "economy/offers/SpecialOfferLayer.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/weapons/BuyWeaponLayer.h"
#include "economy/weapons/WeaponSystemController.h"
#include "economy/weapons/WeaponSystemLayer.h"
#include "engine/io/KeyValueStore.h"
#include "features/badges/BadgeChangeLayer.h"
#include "features/badges/BadgeCollectLayer.h"
#include "features/missions/DailyMissionLayer.h"
#include "features/rewards/GetRewardPanelLayer.h"
#include "features/settings/NicknameLayer.h"
#include "features/settings/RedemptionCode.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "platform/Activity.h"
#include "platform/Settings.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;

// Out of 255, so the battle stays visible behind a pop-up.
constexpr int kDimOpacity = 150;
constexpr float kDimSeconds = 0.3f;

/// What the player is told of a building that is still locked; empty for a pop-up that never is.
std::string_view lockedTextKey(Tag tag) {
    // A building that can be locked needs its line here; without one, showUnLockMessageWithTag
    // treats it as open and does not ask about the level.
    switch (tag) {
        case Tag::BadgeCollect: return "hzg_locked_tips";
        case Tag::ChallengeRanking: return "activity_center_locked_tips";
        case Tag::Ranking: return "hall_of_fame_locked_tips";
        case Tag::Reinforce: return "tjp_locked_tips";
        case Tag::Versus: return "versus_locked_tips";
        default: return {};
    }
}

/// The panels that need nothing from the scene; none for any other tag.
Ref<Node> createPlainPanel(Tag tag, const Dictionary& info, bool record) {
    // A null result is no error: buildPanel takes it as a sign to try its own cases.
    switch (tag) {
        case Tag::RedemptionCode: return RedemptionCode::create();
        case Tag::BadgeChange: return BadgeChangeLayer::create(tag, info, record);
        case Tag::Vip: return GameVipLayer::create(tag, info, record);
        case Tag::GetReward: return GetRewardPanelLayer::create(tag, info, record);
        case Tag::SpecialOffer: return SpecialOfferLayer::create(tag, info, record);
        case Tag::DailyMission: return DailyMissionLayer::create(tag, info, record);
        case Tag::BuyWeapon: return BuyWeaponLayer::create(tag, info, record);
        default: return nullptr;
    }
}

void dimTo(Node& dimming, int opacity) {
    // An earlier fade may still be running when pop-ups open and close quickly, and two fades at
    // once would both set the opacity.
    dimming.stopAllActions();
    dimming.run(fadeTo(kDimSeconds, opacity));
}

}  // namespace

bool MainGameScene::openSublayer(GameSubLayerTag tag, Dictionary info, bool record) {
    dailyMissionFinishTipClosed();
    GameHelper::playButtonSound();
    // The second half is skipped for a locked building, so the player gets the message and no
    // panel is created.
    return showUnLockMessageWithTag(tag) && buildPanel(tag, info, record);
}

bool MainGameScene::showUnLockMessageWithTag(GameSubLayerTag tag) {
    const std::string_view key = lockedTextKey(tag);
    if (key.empty() || GameHelper::canUnlockBuilding(tag)) return true;
    // The text has the required level filled in, and the top bar gets the tag to know which
    // building it concerns.
    topLayer_->showLockMessageWithTag(
        GameHelper::formatStringByKey(key, GameHelper::levelToUnlockBuilding(tag)), tag, false);
    return false;
}

bool MainGameScene::buildPanel(GameSubLayerTag tag, const Dictionary& info, bool record) {
    if (const Ref<Node> panel = createPlainPanel(tag, info, record)) {
        addChild(panel, SceneDepth::kPopUp);
        return true;
    }
    // True means the tag was recognised, not that a panel is on screen. For example, Nickname
    // without a network shows just a message and still gives true.
    switch (tag) {
        case Tag::Backpack: openBackpack(info, record); break;
        case Tag::BadgeCollect: openBadgeCollectLayer(info, record); break;
        case Tag::PropShop: openPropshopLayer(info, record); break;
        case Tag::Nickname: openNicknameLayer(); break;
        case Tag::RemoveAds: offerAdvertRemoval(); break;
        case Tag::MoreGames: platform::openUrl(platform::Settings::current().portalUrl); break;
        case Tag::ChangeBackground: openBackgroundChangeLayer(info, record); break;
        case Tag::WeaponSystem:
            // The caller's info is not used here; the panel is given the current new-weapon data
            // instead.
            openWeaponSystemLayer({{"newWeapon", DataManager::sharedManager().newWeapon.getNewWeaponData()}},
                                  record);
            break;
        // Accepted, though this edition has no screen for them.
        case Tag::Share:
        case Tag::OfferWall:
        case Tag::Feedback:
        case Tag::Purchase: break;
        // A tag known to neither switch is reported to the caller as not opened.
        default: return false;
    }
    return true;
}

void MainGameScene::openBackpack(const Dictionary& info, bool record) {
    addChild(Backpack::create(Tag::Backpack, info, record), SceneDepth::kPopUp)->setDelegate(this);
    DataManager& data = DataManager::sharedManager();
    // Opening the bag counts as having seen the new items. The counts are cleared before
    // reshowBagNewPropNum, so that it runs on the new values.
    data.prop.propNewAdd = 0;
    data.prop.propNewAddInfo.clear();
    data.user.addBulletNum = 0;
    reshowBagNewPropNum();
}

void MainGameScene::openBadgeCollectLayer(const Dictionary& info, bool record) {
    // Records the visit and stops the particles on the menu item, which had drawn attention to it.
    DataManager::sharedManager().setSublayerOpened(toInt(Tag::BadgeCollect));
    topLayer_->playMenuParticleWithTag(Tag::BadgeCollect, 0, false);
    addChild(BadgeCollectLayer::create(Tag::BadgeCollect, info, record), SceneDepth::kPopUp)
        ->setDelegate(this);
}

void MainGameScene::openPropshopLayer(const Dictionary& info, bool record) {
    // While the shop tips show, the shop opens on the weapon page, unless the caller named a page.
    // A null dictionary is left alone, as there is nothing to write into.
    if (shopTipsShowing_ && info && !info.contains("page")) info.set("page", "weapon");
    addChild(PropShopLayer::create(Tag::PropShop, info, record), SceneDepth::kPopUp)->setDelegate(this);
}

void MainGameScene::openWeaponSystemLayer(const Dictionary& info, bool record) {
    // The info must exist because an entry is written into it below, and a second weapon layer
    // must not go on top of one already showing.
    if (!info || WeaponSystemController::getInstance().isShowWeaponLayer()) return;
    // The finger and text that pointed to the new weapon have done their work once the layer
    // opens.
    bottomLayer_->removeChildByTag(SceneTag::kNewWeaponFinger);
    bottomLayer_->removeChildByTag(SceneTag::kNewWeaponText);
    // Has to be set before the layer is created, since create receives this dictionary.
    info.set("NEED_BUY", "1");
    addChild(WeaponSystemLayer::create(Tag::WeaponSystem, info, record), SceneDepth::kPopUp);
}

void MainGameScene::openNicknameLayer() {
    // The check comes first, so an offline player gets an error message instead of the panel.
    if (!ReachabilityAdapater::isReachable()) {
        return GameHelper::showMessage(GameHelper::getStringByKey("general_network_error"));
    }
    addChild(NicknameLayer::create(this), SceneDepth::kPopUp);
}

void MainGameScene::offerAdvertRemoval() {
    // Once the removal has been bought, the player is told so and not offered it again.
    if (KeyValueStore::shared().getBool(GameHelper::kAdvertsRemovedKey)) {
        GameHelper::showMessage(GameHelper::getStringByKey("ads_remove"));
    } else {
        sell(product::kRemoveAdverts, SceneDepth::kFront);
    }
}

void MainGameScene::sell(ProductIndex product, int depth) {
    // create can give nothing for a product, and then no layer is added.
    if (const auto layer = BuyOptionsLayer::create(product)) addChild(layer, depth);
}

void MainGameScene::firstSublayerAdded(GameSubLayerTag /*tag*/, Dictionary /*info*/) {
    GameHelper::playBackgroudMusic(BackgroundMusicType::Menu);
    // Only the first pop-up dims the battle; others opened on top of it do not darken it further.
    dimTo(*dimLayer_, kDimOpacity);
}

void MainGameScene::lastSublayerRemoved(GameSubLayerTag tag, Dictionary info) {
    // Reads where the purchase pop-up was opened from: closing one that came from the wheel tells
    // the draw to reset.
    if (tag == Tag::Purchase && info["from"].text() == "wheel") postNotification(notice::kResetDraw);
    GameHelper::playBackgroudMusic(BackgroundMusicType::Battle);
    dimTo(*dimLayer_, 0);
    // Play goes on only if no board is open, and levelUp comes last, when the music has been
    // switched back and the fade has begun.
    resumeUnlessBoardOpen();
    levelUp();
}

}  // namespace lagoon
