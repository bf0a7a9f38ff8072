/*
 * Runs props through a battle. A new prop is checked against those in use, stocked, saved and
 * announced; later it is counted down by shots or seconds, and ending it notifies the battle and
 * may give the cannon back. All of this works on `loadedProps_`, which holds one model per kind at
 * the index of its code, and a count above zero is what makes a kind "in use". The constructor
 * restores that list first, because the lookups index into it without a check of its length.
 */
#include "economy/props/PropController.h"

#include <algorithm>
#include <bit>

#include "data/DataManager.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr int kPropBarPlaces = 6;

}  // namespace

PropController& PropController::sharedController() {
    static Immortal<PropController> controller;
    return *controller;
}

PropController::PropController() { getLoadedPropInfo(); }

PropModel* PropController::findModel(PropType type) {
    return isPropCode(toInt(type)) ? &loadedProps_[toInt(type)] : nullptr;
}

bool PropController::loadOneProp(PropType type, int count, bool isCard, bool resuming) {
    PropModel* model = findModel(type);
    if (!model) return false;
    // Resuming skips both the conflict check and the stocking, since the restored count already
    // stands. A kind with nothing left is not announced, but the answer is still true.
    if (resuming) {
        if (model->getCountNumber() > 0) announce(*model, isCard);
        return true;
    }
    if (const std::optional<std::string> alert = propMutexCheck(type, isCard)) {
        postNotification(notice::kPropDidFailedLoad, *alert);
        return false;
    }
    stock(*model, count, isCard);
    announce(*model, isCard);
    return true;
}

void PropController::stock(PropModel& model, int count, bool isCard) {
    // Has to be read before the count grows; afterwards a timer loaded for the first time would
    // look like one being extended.
    const bool extendsTimer = model.getCountNumber() > 0 && model.getCountType() == PropCountType::Seconds;
    // The new props add to what is left: 2 props of a kind worth 30, loaded on top of 10, give 70.
    // A negative count adds nothing.
    model.offsetCountNumber(std::max(count, 0) * PropModel::create(model.getType(), isCard).getCountNumber());
    model.setIsCard(isCard);
    // Topping up a timed prop that is in use enables it at once. A card, like a prop loaded
    // afresh, waits for `activateLoadedProp` unless the kind is already enabled.
    if (extendsTimer && !isCard) model.activate();
    savePropData();
    mobEvent(toInt(model.getType()), count, isCard);
}

void PropController::announce(const PropModel& model, bool isCard) {
    const PropType type = model.getType();
    DataClassNewWeapon& weapons = DataManager::sharedManager().newWeapon;
    // Noted before the basic cannon is requested below, because `giveCannonBack` asks for this
    // weapon when a cannon upgrade ends.
    weapons.setWeaponTypeForProp(weapons.getLastWeaponType());
    if (isCannonProp(type)) {
        WeaponSystemController::requestWeapon(WeaponCode::Basic);
        WeaponSystemController::getInstance().enableEnterButton(false, true);
    }
    reorderPotionColor(type, true);
    postNotification(notice::kPropDidLoad, Dictionary{{"type", StringFromIntValue(toInt(type))},
                                                      {"count", StringFromIntValue(model.getCountNumber())},
                                                      {"iscard", StringFromBoolValue(isCard)}});
}

void PropController::unload(PropType type) {
    PropModel* model = findModel(type);
    if (!model) return;
    model->deactivate();
    // The count must be cleared before `giveCannonBack` runs, which would otherwise find this prop
    // still in use and do nothing.
    model->resetCountNumber();
    reorderPotionColor(type, false);
    postNotification(notice::kPropDidUnload,
                     Dictionary{{"type", StringFromIntValue(toInt(type))},
                                {"countType", StringFromIntValue(static_cast<int>(countTypeOf(type)))}});
    giveCannonBack(type);
}

void PropController::giveCannonBack(PropType ended) {
    // While another cannon prop has something left, the cannon stays with it. After the last one,
    // an ended upgrade brings the kept weapon back and enables the button; an ended cannon prop of
    // another sort only enables the button, and a prop that has nothing to do with the cannon
    // changes nothing.
    if (hasCannonPropInUse()) return;
    if (isCannonUpgrade(ended)) {
        const WeaponCode kept = DataManager::sharedManager().newWeapon.getWeaponTypeForProp();
        if (kept != WeaponCode::None) WeaponSystemController::requestWeapon(kept);
    } else if (!isCannonProp(ended) || isAnyInUse(isCannonUpgrade)) {
        return;
    }
    WeaponSystemController::getInstance().enableEnterButton(true, true);
}

void PropController::activateLoadedProp() {
    for (PropModel& model : loadedProps_) model.activate();
}

void PropController::deactivateProp(PropType type) {
    if (PropModel* model = findModel(type)) model->deactivate();
}

int PropController::decreasePropCount(PropType type) {
    PropModel* model = findModel(type);
    if (!model) return 0;
    const bool firing = model->isEnabled() && model->getCountType() == PropCountType::Shots;
    // A timed or disabled prop yields 0 without being counted down, so it is unloaded just like
    // one that has fired its last shot.
    const int left = firing ? model->decreaseCountNumber() : 0;
    if (left == 0) unload(type);
    savePropData();
    return left;
}

void PropController::decreasePropTimer(PropType type, int secondsLeft) {
    PropModel* model = findModel(type);
    if (!model) return;
    if (model->isEnabled()) {
        const bool timed = model->getCountType() == PropCountType::Seconds;
        // The order matters: a prop that counts shots is unloaded without having seconds written
        // into its count. Negative seconds are raised to 0 and so end a timed prop too.
        if (!timed || model->setCountNumber(secondsLeft) == 0) unload(type);
    }
    savePropData();
}

void PropController::dropProp(PropType type) {
    if (PropModel* model = findModel(type)) model->resetCountNumber();
    savePropData();
}

void PropController::dropAllProp() {
    for (PropModel& model : loadedProps_) model.resetCountNumber();
    savePropData();
}

PropMask PropController::propInUse() const {
    PropMask inUse = 0;
    for (const PropModel& model : loadedProps_) {
        if (model.getCountNumber() > 0) inUse |= maskOf(model.getType());
    }
    return inUse;
}

bool PropController::isPropEnabled(PropType type) const {
    // Both tests are needed, because dropping a prop empties its count but leaves its enabled flag
    // as it was.
    return isUsingProp(type) && loadedProps_[toInt(type)].isEnabled();
}

bool PropController::isAnyInUse(bool (*kinds)(PropType)) const {
    return std::ranges::any_of(loadedProps_, [kinds](const PropModel& model) {
        return model.getCountNumber() > 0 && kinds(model.getType());
    });
}

// Counts kinds, not units: six different props fill the bar, however many shots or seconds each
// has.
bool PropController::isKindsOfUsingPropFull() const { return std::popcount(propInUse()) >= kPropBarPlaces; }

PropMask PropController::availableProp() const {
    const PropMask inUse = propInUse();
    // With a full bar no new kind fits, but those already in use can still be topped up.
    if (isKindsOfUsingPropFull()) return inUse;
    PropMask available = 0;
    for (const PropModel& model : loadedProps_) {
        if ((conflictsOf(model.getType()) & inUse) == 0) available |= maskOf(model.getType());
    }
    return available;
}

std::optional<std::string> PropController::propMutexCheck(PropType type, bool isCard) const {
    return propMutexCheck(type, isCard, propInUse());
}

std::optional<std::string> PropController::propMutexCheck(PropType type, bool isCard, PropMask inUse) {
    const std::optional<std::string_view> stem = conflictAlertKey(type, inUse);
    if (!stem) return std::nullopt;
    const std::string key = std::string(*stem) + (isCard ? "_card" : "");
    // Without a text for the key, the key itself is returned. The answer must not be empty here,
    // since `loadOneProp` takes an empty one as leave to load.
    return GameHelper::findStringByKey(key).value_or(key);
}

void PropController::reorderPotionColor(PropType type, bool add) {
    if (potionColorOf(type) == 0) return;
    // Erasing first keeps a potion from being listed twice and moves one that is loaded again to
    // the end, where `colorOfLastUsingPotion` looks. Loading A, B and A again leaves B, A.
    std::erase(potionOrder_, type);
    if (add) potionOrder_.push_back(type);
}

int PropController::colorOfLastUsingPotion() const {
    return potionOrder_.empty() ? 0 : potionColorOf(potionOrder_.back());
}

void PropController::setImmediatePropsUse(PropType type, bool immediate) {
    immediateUse_ = immediate ? immediateUse_ | maskOf(type) : immediateUse_ & ~maskOf(type);
}

bool PropController::isPropForSelf(PropType type) const {
    using enum PropType;
    // Speed-up and the rival's pause are a pair: when just one of them acts at once, the other is one's own.
    const bool speedUpAtOnce = getImmediatePropsUse(SpeedUp);
    const bool pauseAtOnce = getImmediatePropsUse(RivalPause);
    // If only the pause acts at once, both speed-ups count as one's own; if only the speed-up
    // does, the pause does. With both flags set or both clear, all three answer false.
    if (type == SpeedUp || type == RivalSpeedUp) return pauseAtOnce && !speedUpAtOnce;
    if (type == RivalPause) return speedUpAtOnce && !pauseAtOnce;
    return isPropCode(toInt(type)) && type != Shark && type != Scatter && type != Ink && type != RivalShark;
}

}  // namespace lagoon
