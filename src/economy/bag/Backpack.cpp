/*
 * Shows the player's items as a panel with four tabs and pages of eight cells. setupItems()
 * filters the stock for a tab and builds its cells on grid_, a strip of pages side by side, and
 * changePage() slides that strip under arrows or swipes. The constructor has to add the frame and
 * tabs before the first setupItems(), which uses the grid, the arrows and the tab buttons.
 */
#include "economy/bag/Backpack.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/bag/BagCell.h"
#include "economy/props/PropController.h"
#include "economy/ui/PanelParts.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

using namespace panel;

namespace {

using Tab = Backpack::Tab;

struct TabButton {
    Tab tab;
    std::string_view titleKey;
    float canvasX;
};
constexpr std::array kTabButtons{
    TabButton{Tab::All, "backback_all", 190}, TabButton{Tab::Props, "backback_prop", 340},
    TabButton{Tab::Baits, "backback_fish", 500}, TabButton{Tab::Other, "backback_other", 655}};

constexpr int kColumns = 4;
constexpr int kCellsPerPage = 8;
constexpr float kTurnSeconds = 0.2f;

DataClassProp& stock() { return DataManager::sharedManager().prop; }

// A code that fits no narrower tab appears under All alone. Gems and energy count as props, as
// does the bullet bag, while engine oil is the one item under Other.
bool belongsTo(Tab tab, int code) {
    switch (tab) {
        case Tab::All: return true;
        case Tab::Baits: return item::isBait(code);
        case Tab::Other: return code == item::kEngineOil;
        case Tab::Props: break;
    }
    // isPropCode() is asked before the code is treated as a PropType. Types from RapidFire on are
    // left out unless they are cannon upgrades.
    const bool isListedProp =
        isPropCode(code) && (PropType{code} < PropType::RapidFire || isCannonUpgrade(PropType{code}));
    return isListedProp || item::isGem(code) || item::isEnergy(code) || code == item::kBulletBag;
}

std::vector<int> itemsOf(Tab tab) {
    std::vector<int> codes;
    for (const auto& [key, count] : stock().getUnactivatedInfo()) codes.push_back(IntValueFromString(key));
    // Bullet bags are counted apart from the stock, and come last.
    std::erase(codes, item::kBulletBag);
    // Added even when the stock has no entry for it; the filter below drops it if the player owns
    // none.
    codes.push_back(item::kBulletBag);
    std::erase_if(codes, [tab](int code) {
        return !belongsTo(tab, code) || ownedCountOf(code) < 1 ||
               PropController::getPropIcon("prop", code).empty();
    });
    return codes;
}

// New means more than unactivatedCopy remembers: 5 against 3 is new, while 3 against 5 is not.
bool isNew(int code) {
    return stock().countForDeactivatedProp(code) > IntValueFromString(stock().unactivatedCopy[code]);
}

void forgetUsedUpItems() {
    const Dictionary owned = stock().getUnactivatedInfo();
    // Walks a list of the keys, because entries are removed from the dictionary on the way.
    for (const std::string& key : owned.keys()) {
        if (IntValueFromString(owned[key]) < 1) owned.remove(key);
    }
}

// Index 13 is cell 5 of the second page: column 1, row 1, so canvas(383, 422) moved right by one
// page width. The page number relies on the integer division coming before the multiplication.
Vec2 cellPosition(int index) {
    const int cell = index % kCellsPerPage;
    return canvas(190 + 193 * (cell % kColumns), 212 + 210 * (cell / kColumns)) +
           Vec2{index / kCellsPerPage * pageWidth(), 0};
}

}  // namespace

Ref<Backpack> Backpack::create(GameSubLayerTag tag, const Dictionary& info, bool record) {
    return make<Backpack>(tag, info, record);
}

Backpack::Backpack(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record) {
    GameHelper::addSpriteFramesWithFile("backPack.plist");
    forgetUsedUpItems();
    dimmer_ = addChild(make<ColorLayer>(color::kBlack, 100));
    // Starts one page width to the right and slides in at the end of the constructor. The dimmer
    // is no child of it, and so does not slide along.
    content_ = addChild(make<Node>(), {pageWidth(), 0});
    addFrame();
    addTabs();
    addHint();
    setupItems(Tab::All);
    content_->run(moveTo(kSlideSeconds, {}));
}

void Backpack::removeResources() { GameHelper::removeFrameCacheAndTextureWithName("backPack"); }

void Backpack::addFrame() {
    addPicture(*content_, "tzs_bg.png", canvas(480, 320));
    addPicture(*content_, "back.png", canvas(480, 320));
    for (const float y : {246.0f, 456.0f}) addPicture(*content_, "top_bg3.png", canvas(480, y));

    addCloseButton(*content_, canvas(837, 33), [this] { close(); });
    previousArrow_ = addPageArrow(
        *content_, -1, 314, [this] { changePage(-1); }, 2);
    nextArrow_ = addPageArrow(
        *content_, 1, 314, [this] { changePage(1); }, 2);
    slotRow_ = content_->addChild(make<Node>());
    grid_ = content_->addChild(make<Node>(), 1);
}

void Backpack::addTabs() {
    addPicture(*content_, "bag_title.png", canvas(427, 17));
    for (const float x : {260.0f, 420.0f, 580.0f}) addPicture(*content_, "tag_dot.png", canvas(x, 32));
    for (const TabButton& button : kTabButtons) {
        const auto item =
            itemWithTitleName(text(button.titleKey), 13, [this, tab = button.tab] { setupItems(tab); });
        tabButtons_[button.tab] = addButton(*content_, item, canvas(button.canvasX, 33));
    }
}

void Backpack::addHint() {
    const auto bubble =
        addBoard(*content_, "red_tip.png", 7, {byLanguage(201, 260), 15}, canvas(byLanguage(305, 345), 82));
    addText(*bubble, text("click_use_all"), {.size = 9, .color = {254, 237, 169}, .bold = true},
            bubble->center());
}

void Backpack::setupItems(Tab tab) {
    GameHelper::playButtonSound();
    // The open tab's button is disabled, so it cannot be pressed again until another tab is
    // chosen.
    for (const auto& [other, button] : tabButtons_) button->setEnabled(other != tab);
    grid_->removeAllChildren();
    // A page turn may still be under way and would carry the grid off the position set next.
    grid_->stopAllActions();
    grid_->setPosition({});
    cells_.clear();
    for (const int code : itemsOf(tab)) {
        BagCell::Handlers handlers;
        handlers.pickOne = [this, code] { addUse(code); };
        if (code != item::kEngineOil) handlers.pickSeveral = [this, code] { openCountDialog(code); };
        if (code == item::kBulletBag) handlers.gotoArena = [this] { gotoMingRenTang(); };
        // The number of cells made so far is the index of the next one, which is why cells_ is
        // cleared above.
        const Vec2 position = cellPosition(static_cast<int>(cells_.size()));
        cells_.push_back(grid_->addChild(make<BagCell>(code, isNew(code), std::move(handlers)), position));
    }
    page_ = 0;
    // A step of 0 turns no page but brings the arrows in line with the new number of cells.
    changePage(0);
    showPicks();
}

void Backpack::changePage(int step) {
    // Eight cells give last page 0 and nine give 1. An empty tab would make the count -1, so it is
    // raised to 0.
    const int lastPage = std::max(static_cast<int>(cells_.size()) - 1, 0) / kCellsPerPage;
    page_ = std::clamp(page_ + step, 0, lastPage);
    grid_->stopAllActions();
    // The target comes from page_, not from where the grid is, so cutting a slide short does no
    // harm to the next. A step past either end just settles on the same page.
    grid_->run(easeSineOut(moveTo(kTurnSeconds, {-page_ * pageWidth(), 0})));
    previousArrow_->setVisible(page_ > 0);
    nextArrow_->setVisible(page_ < lastPage);
}

bool Backpack::onTouchBegan(const Touch&) {
    touchStartTime_ = Clock::preciseNow();
    return true;
}

void Backpack::onTouchEnded(const Touch& touch) {
    // The start time kept by onTouchBegan() lets the helper weigh the swipe's duration as well as
    // its two ends; its answer is the step.
    changePage(GameHelper::checkIfCanChangePage(touch.startLocation, touch.location, touchStartTime_,
                                                Clock::preciseNow()));
}

void Backpack::close() {
    // A second call while the panel is hiding would otherwise remove the dimmer and close the
    // return controller again.
    if (isHiding()) return;
    hide();
    dimmer_->removeFromParent();
    slotRow_->removeAllChildren();
    AndroidReturnController::sharedController().close();
    GameHelper::playButtonSound();
    slots_.checkItemInQueue(delegate_);
    stock().copy();
    // The delegate is optional and hears of the closing last, after the slots and the stock have
    // been dealt with.
    if (delegate_) delegate_->propShopDidClose();
}

}  // namespace lagoon
