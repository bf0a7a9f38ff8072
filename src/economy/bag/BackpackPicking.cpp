/*
 * Moves items between the bag's shelves and its slot row. addUse() asks for one at once, while
 * openCountDialog() settles a number first, and both end in pick(). After a pick or a return,
 * showPicks() rebuilds the row and refreshes the shelves from slots_, so the widgets are never a
 * source of counts. The dialog's item and number live in dialogCode_ and dialogCount_, which are
 * set on opening and read by the stepper and the confirm handler.
 */
#include <algorithm>

#include "data/DataManager.h"
#include "economy/bag/ArenaHours.h"
#include "economy/bag/Backpack.h"
#include "economy/bag/BagCell.h"
#include "economy/props/PropController.h"
#include "economy/ui/PanelParts.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kDialogDepth = 128;
// A use dialog shows no price, but its stepper asks for one.
constexpr int kHiddenPrice = 100;
constexpr int kArenaContent = 62;

// Slots stand 79 units apart: slot 0 is at x 124 and slot 9, the last of ten, at x 835.
Vec2 slotPosition(int slot) { return canvas(124 + 79 * slot, 562); }

// Leftover seconds are dropped: 7500 reads as 2 hours 5 minutes, and 7200 as hours alone. Anything
// under a minute, such as 30, reads as 1 minute, so the text never announces a wait of zero.
std::string arenaWaitText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    std::string wait = hours > 0 ? std::to_string(hours) + text("time_hour") : "";
    if (minutes > 0 || hours == 0) wait += std::to_string(std::max(minutes, 1)) + text("time_minute");
    return text("last_fight_will") + wait + text("fight_will_begin");
}

}  // namespace

void Backpack::addUse(int code) {
    GameHelper::playButtonSound();
    pick(code, 1);
}

// A full row also answers true and lets the dialog close, because no smaller number would make
// room for a new kind. With too few left or a conflict the dialog stays open.
bool Backpack::pick(int code, int count) {
    const BagSlots::Pick result = slots_.pick(code, count);
    if (result == BagSlots::Pick::NoneLeft) GameHelper::showMessage(text("all_prop_use"));
    if (result == BagSlots::Pick::SlotsFull) GameHelper::showMessage(text("us_temp_full"));
    showPicks();
    return result != BagSlots::Pick::NoneLeft && result != BagSlots::Pick::Conflict;
}

void Backpack::openCountDialog(int code) {
    // With none left there is nothing to count, so addUse() is left to have pick() refuse the
    // item.
    if (slots_.left(code) < 1) return addUse(code);
    dialogCode_ = code;
    dialogCount_ = 1;
    AlertContent content;
    content.type = UICustomLayerType::Use;
    content.description = PropController::getPropDescription("prop", code);
    content.backdrop = 1;
    content.onConfirm = [this] { batchAddUse(); };
    content.onClose = [this] { closeAlertLayer(); };
    content.delegate = this;
    dialog_ = addChild(UICustomLayerBuilder::alertLayerWithPropName(content), kDialogDepth);
}

std::optional<PropQuantity> Backpack::propNumChanged(int delta) {
    // The floor of 1 is applied last and wins even when none are left. With 7 left, 5 + 10 becomes
    // 7, and 1 - 10 becomes 1.
    dialogCount_ = std::max(std::min(dialogCount_ + delta, slots_.left(dialogCode_)), 1);
    return PropQuantity{dialogCount_, kHiddenPrice};
}

void Backpack::batchAddUse() {
    if (pick(dialogCode_, dialogCount_)) closeAlertLayer();
}

void Backpack::closeAlertLayer() {
    AndroidReturnController::sharedController().close();
    GameHelper::playButtonSound();
    // dialog_ is emptied before the node goes, so a second call finds nothing to remove.
    if (const Ref<Node> dialog = std::exchange(dialog_, nullptr)) dialog->removeFromParent();
}

void Backpack::removeUseFromSequeue(int code) {
    GameHelper::playButtonSound();
    slots_.putBack(code);
    showPicks();
}

void Backpack::showPicks() {
    slotRow_->removeAllChildren();
    if (slots_.picked().empty()) addPicture(*slotRow_, GameHelper::localize("words.png"), canvas(480, 562));
    int slot = 0;
    for (const auto [code, count] : slots_.picked()) {
        const Vec2 position = slotPosition(slot++);
        const auto icon = slotRow_->addChild(bagIcon(code), position);
        // Multiplied, not set outright, since bagIcon() may already have scaled the picture down.
        icon->setScale(icon->scale() * 0.55f);
        slotRow_->addChild(countBadge(count), position - Vec2{8, 11})->setScale(0.8f);
        // The handler needs its own copy of the code, as the loop's binding is gone by the time of
        // a press.
        const auto remove = button("delate", [this, code = code] { removeUseFromSequeue(code); });
        addButton(*slotRow_, remove, position + Vec2{13, 12}, 1);
    }
    for (const Ref<BagCell>& cell : cells_) cell->setCount(slots_.left(cell->code()));
    canBeUse();
}

// A pick or a return can change what other kinds conflict with, so every cell is asked again.
void Backpack::canBeUse() {
    for (const Ref<BagCell>& cell : cells_) cell->setBlocked(BagSlots::conflicts(cell->code()));
}

// Only a picture moves here; slots and stock stay as they are. An item without a cell among those
// on show has no starting point and gets no flight.
void Backpack::animation(int code) {
    constexpr float kFlightSeconds = 0.4f;
    const auto cell = std::ranges::find(cells_, code, &BagCell::code);
    if (cell == cells_.end()) return;
    addChild(bagIcon(code), fromWorld((*cell)->worldPosition()), 1)
        ->run(
            sequence(spawn(moveTo(kFlightSeconds, canvas(480, 640)), fadeOut(kFlightSeconds)), removeSelf()));
}

// Both refusals leave the bag open with its picks. Only when the level and the hour allow it does
// the bag close, before the arena opens.
void Backpack::gotoMingRenTang() {
    if (!GameHelper::canUnlockBuilding(GameSubLayerTag::ChallengeRanking)) {
        const int level = GameHelper::levelToUnlockContent(kArenaContent);
        return GameHelper::showMessage(GameHelper::formatStringByKey("unlock_hhzb_level", level));
    }
    const LocalTime now = Clock::toLocal(Clock::now());
    // Seconds since local midnight: 13:30:15 gives 48615.
    const int wait = secondsUntilContest((now.hour * 60 + now.minute) * 60 + now.second);
    if (wait > 0) return GameHelper::showMessage(arenaWaitText(wait));
    close();
    GameSubLayerManager::sharedManager().gotoSublayerWithInfo(GameSubLayerTag::ChallengeRanking,
                                                              Dictionary::none());
}

// Bullet bags are counted in the user's data, where ownedCountOf() reads them, and not among the
// props.
void Backpack::useBulletBags() { DataManager::sharedManager().user.offsetBulletBags(-1); }

void Backpack::showMessageInChallenge() { GameHelper::showMessage(text("backpack_can_use")); }

void Backpack::showMessageBullet() { GameHelper::showMessage(text("backpack_bullet_not_use")); }

}  // namespace lagoon
