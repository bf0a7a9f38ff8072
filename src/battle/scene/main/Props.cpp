/*
 * Starts and ends the props and baits used in battle. A prop arrives as a notification in
 * addPropWithType, gets its board in uploadPropWithType and takes effect in startPropEffect;
 * leftLayerBoardUpdated follows the time left until unloadPropWithType undoes it all. activeProp_
 * holds the one prop whose turn it is, and PropController holds what is loaded. What
 * startPropEffect switches off must be switched on again at the end, so the two sides have to be
 * changed together.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/cannon/GameFingurSword.h"
#include "battle/fish/GameBaitLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "economy/weapons/WeaponSystemController.h"

namespace lagoon {
namespace {

constexpr float kSpeedUpFactor = 2;
constexpr float kNextPropSeconds = 1;
constexpr float kShortBaitSeconds = 60;
constexpr int kSwordGuide = 0;
constexpr float kBackpackHintSeconds = 5;

/// These change the fish's pace, and run beside any other prop.
bool isPaceProp(PropType type) { return type == PropType::Pause || type == PropType::SpeedUp; }

// Decides both whether the cannon is loaded with the prop at the start and whether the usual
// weapon is put back at the end.
bool touchesCannon(PropType type) {
    return !isPaceProp(type) && type != PropType::Sword && type != PropType::Shark;
}

}  // namespace

void MainGameScene::addPropWithType(const Value& info) {
    if (info.dictionary().empty()) return;
    // The notification carries its values as text, hence the conversions.
    const auto type = static_cast<PropType>(IntValueFromString(info["type"]));
    const bool isCard = BoolValueFromString(info["iscard"]);
    uploadPropWithType(type, IntValueFromString(info["count"]), isCard);
    // A card does not wait for the shop to close: the same activation steps are run at once.
    if (isCard) propShopDidClose();
    if (type == PropType::Sword) bottomLayer_->enableCannonLevelButton(false);
}

void MainGameScene::uploadPropWithType(PropType type, int count, bool isCard) {
    if (count <= 0) return;
    leftLayer_->addBoardWithNumber(count, type, isCard);
    // Pause and SpeedUp skip the turn-taking. They can start while a cannon prop is active, and
    // they do not occupy activeProp_.
    if (!isPaceProp(type)) {
        // It keeps its board, and takes its turn when the active one has ended.
        if (activeProp_) return;
        activeProp_ = type;
    }
    leftLayer_->enableBoard(type);
    startPropEffect(type);
}

void MainGameScene::startPropEffect(PropType type) {
    if (type == PropType::Pause) fishLayer_->usePauseProp();
    if (type == PropType::SpeedUp) fishLayer_->useSpeedUpProp(kSpeedUpFactor);
    if (type == PropType::Sword) {
        bottomLayer_->hideMultiplemenu(true);
        swordMaxLevel_ = bottomLayer_->cannonMaxLevel();
        // Kept in a member so that endPropEffect can remove it and propShopDidClose can show its
        // guide.
        fingerSword_ =
            addChild(GameFingurSword::createWithColor(GameFingurSwordColorType::White), SceneDepth::kSword);
    }
    if (touchesCannon(type)) bottomLayer_->loadCannonPropWithType(type);
    if (isCannonUpgrade(type)) {
        // The upgrade decides the weapon, so changing the level or entering the weapon system is
        // blocked until unloadPropWithType allows both again.
        bottomLayer_->loadWeaponByType(GameHelper::getWeaponTypeWithPropType(type), true);
        bottomLayer_->enableCannonLevelButton(false);
        WeaponSystemController::getInstance().enableEnterButton(false, true);
    }
}

void MainGameScene::leftLayerBoardUpdated(PropType type, int left, bool isCard) {
    // The controller hears first, so that the buttons that depend on it find the prop ended.
    if (type != kCandyCannonBoard) PropController::sharedController().decreasePropTimer(type, left);
    // The shark has its own handling for each tick; the other boards matter here only when their
    // time has run out.
    type == PropType::Shark ? sharkTimeTicked(left) : unloadPropWithType(type, left, isCard);
}

void MainGameScene::unloadPropWithType(PropType type, int left, bool isCard) {
    // Called on each update of a board, so it does nothing until no time is left.
    if (left > 0) return;
    // The candy cannon's board runs beside the props, and is not the active one.
    if (activeProp_ == type) activeProp_.reset();
    PropController::sharedController().unload(type);
    endPropEffect(type, isCard);

    // Allowed again for any prop that ends, even one that had not blocked these buttons.
    bottomLayer_->enableCannonButton(true);
    bottomLayer_->enableCannonLevelButton(true);
    if (touchesCannon(type)) {
        // Puts back the weapon the scene starts with in addLayers. It follows endPropEffect, which
        // first clears the candy cannon's weapon or unloads the prop.
        bottomLayer_->loadWeaponByType(DataManager::sharedManager().newWeapon.getMaxWeaponCannon(), true);
        WeaponSystemController::getInstance().enableEnterButton(true, true);
    }
    continueLevelUps();
    // The pause of one second separates the end of one prop from the start of the next.
    scheduleOnce("nextProp", kNextPropSeconds, [this] { resumeLoadedProp(); });
}

void MainGameScene::endPropEffect(PropType type, bool isCard) {
    DataManager& data = DataManager::sharedManager();
    if (type == PropType::Pause) fishLayer_->cancelPauseProp();
    if (type == PropType::SpeedUp) fishLayer_->cancelSpeedUpProp();
    // The check on the sword's node also keeps the coins from being paid without a sword in play.
    if (type == PropType::Sword && fingerSword_) {
        bottomLayer_->hideMultiplemenu(false);
        std::exchange(fingerSword_, nullptr)->removeFromParent();
        // Coins won with the sword are paid in one sum, and the tally goes back to 0 for the next
        // sword.
        data.user.addCoinsForSingleBullet(std::exchange(swordCoins_, 0));
    }
    if (type == kCandyCannonBoard) {
        candyTrial_ = false;
        data.newWeapon.setWeaponTypeForProp(WeaponCode::None);
    } else if (touchesCannon(type)) {
        bottomLayer_->unloadCannonPropWithType(type);
    }
    const bool wasTrial = isCannonUpgrade(type) && isCard;
    // A cannon tried out by card and not yet unlocked leads to a hint about the shop when the
    // trial ends.
    if (wasTrial && !data.newWeapon.getWeaponunLock(GameHelper::getWeaponTypeWithPropType(type)))
        showShoptips();
}

void MainGameScene::resumeLoadedProp() {
    // Resuming comes before activation, so that what was resumed can be activated by the call
    // below. The constructor uses the same path for props left from earlier.
    PropController::sharedController().resumeLoadedProp();
    propShopDidClose();
}

void MainGameScene::propShopDidClose() {
    PropController::sharedController().activateLoadedProp();
    activateBaits(false);
    // Reading the mark also clears it, so each sword asks for its guide once at most.
    if (fingerSword_ && std::exchange(fingerSword_->isNew, false)) showUserGuide(kSwordGuide, "use_sword");
    coinOfferShown_ = false;
}

void MainGameScene::showUserGuide(int guide, std::string_view messageKey) {
    // The message belongs to the guide: a player who no longer needs the guide does not see the
    // message either.
    if (!DataManager::sharedManager().shouldShowUserGuide(guide)) return;
    addChild(GameHelper::generateUserGuideLayer(guide), SceneDepth::kHints);
    if (!messageKey.empty()) GameHelper::showMessage(GameHelper::getStringByKey(messageKey));
}

bool MainGameScene::willChangeProp(PropType prop, int count, int /*diamonds*/, bool use) {
    // False means the prop was not put to use, either because the player did not ask for it or
    // because the controller refused it.
    return use && PropController::sharedController().load(prop, count, false);
}

bool MainGameScene::loadOrStoreProp(PropType type, bool isCard, bool mustWait) {
    // True means the prop is in use. If it must wait or the controller refuses it, one piece goes
    // into the bag, the player is told, and a finger points to the bag.
    if (!mustWait && PropController::sharedController().load(type, 1, isCard)) return true;
    DataManager::sharedManager().prop.addPropsWithType(toInt(type), 1);
    GameHelper::showMessage(
        "不同大炮的魔法瓶不能同时使用，您获得的新大炮魔法瓶已存入背包，请打开背包使用喔！");
    addChild(passingFinger(backpackPlace(), kBackpackHintSeconds), SceneDepth::kNotice);
    return false;
}

bool MainGameScene::changeBaitSucceeded(int bait, int count, int /*diamonds*/, bool use) {
    if (use) PropController::sharedController().loadBait(bait, count, false);
    return use;
}

void MainGameScene::baitDidLoad(const Value& info) {
    const bool isCard = BoolValueFromString(info["isCard"]);
    baitLayer_->addBaitReadyForUsing(IntValueFromString(info["baitType"]), IntValueFromString(info["amount"]),
                                     isCard);
    // Baits from cards take effect at once; others stay ready until propShopDidClose activates
    // them.
    if (isCard) activateBaits(true);
}

void MainGameScene::activateBaits(bool immediate) {
    for (const ItemCount& bait : PropController::sharedController().activateLoadedBait()) {
        // Baits that bring a shoal set the long flag, which no timer here clears; the others hold
        // the short flag for 60 seconds.
        if (shoalOfBait(bait.code)) {
            longBaitActive_ = true;
        } else {
            shortBaitActive_ = true;
            scheduleOnce("shortBait", kShortBaitSeconds, [this] { shortBaitActive_ = false; });
        }
    }
    baitLayer_->takeAllBaitsEffective(immediate);
}

void MainGameScene::gameRightLayerDidCardApply(CardCode code) {
    // The energy card fills the bar, the badge card needs nothing here, and any other code is
    // loaded as a single bait.
    if (code == kEnergyCard) {
        fillEnergy();
    } else if (code != kBadgeCard) {
        PropController::sharedController().loadBait(code, 1, true);
    }
}

void MainGameScene::fillEnergy() {
    // The full amount is divided by EnergyScale, so addEnergy receives it in scaled units.
    DataManager::sharedManager().addEnergy(DataClassUser::kMaxEnergy / DataClassUser::EnergyScale);
    bottomLayer_->updateEnergyBarWithActions(true);
}

}  // namespace lagoon
