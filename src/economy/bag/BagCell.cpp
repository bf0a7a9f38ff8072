/*
 * Draws one cell as two layers that take turns. controls_ holds the icon, its count and the button
 * for details, while details_ exists only as long as the board is open. setInfo() hides the first
 * and builds the second; closePropInfo() undoes both steps. The owner keeps the cell current
 * through setCount() and setBlocked(), which work on controls_ even while it is hidden.
 */
#include "economy/bag/BagCell.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "economy/ui/PanelParts.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/widgets/KvMenu.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr float kIconSide = 58;
constexpr int kDimmedOpacity = 100;
constexpr int kTimesToShowTip = 3;
constexpr Color kInk{69, 28, 10};

// Asking counts as showing: each true answer raises the stored counter, which all cells share. The
// first three calls answer true and later ones false, so ask only when the tip will really appear.
bool shouldShowTip() {
    constexpr std::string_view kShownKey = "tipsCount";
    DataClassUserDefault& counters = DataManager::sharedManager().userDefault;
    const int shown = counters.getIntValueForKey(kShownKey);
    if (shown >= kTimesToShowTip) return false;
    counters.setValueForKey(kShownKey, shown + 1);
    return true;
}

}  // namespace

Ref<Sprite> bagIcon(int code) {
    auto icon = Sprite::create(PropController::getPropIcon("prop", code));
    if (isCannonUpgrade(PropType{code})) icon->setScale(0.7f);
    icon->shrinkToFit(kIconSide, kIconSide);
    return icon;
}

Ref<Node> countBadge(int count) {
    constexpr int kWidestPlate = 3;
    const std::string digits = std::to_string(count);
    // The plate is chosen by the number of digits: 7 takes 1_bg.png, 42 takes 2_bg.png, and both
    // 100 and 12345 take 3_bg.png. Longer numbers rely on the shrinking below.
    auto plate = Sprite::create(formatText("%d_bg.png", std::min<int>(digits.size(), kWidestPlate)));
    addText(*plate, digits, {.size = 12, .bold = true}, plate->center())->shrinkToFit(plate->width() - 4);
    return plate;
}

BagCell::BagCell(int code, bool isNew, Handlers handlers) : code_(code), handlers_(std::move(handlers)) {
    addName();
    // The name hangs on the cell itself and stays when controls_ is hidden. controls_ must exist
    // before addIcon(), which fills it.
    controls_ = addChild(make<Node>());
    addIcon();
    const TextStyle caption{.size = byLanguage(12.0f, 10.0f), .color = kInk, .bold = true};
    const auto look =
        captioned(wideButton("use_bg", 72, [this] { setInfo(); }), text("look_introduce"), caption);
    addButton(*controls_, look, {0, -33})->shrinkToFit(72, 22);
    if (isNew) {
        const auto mark = addPicture(*controls_, "price_free_bg.png", {-26, 23}, 0.4f, 1);
        addText(*mark, "NEW", {.size = 17, .bold = true}, mark->center() + Vec2{0, 4});
    }
}

void BagCell::addName() {
    const auto plate = addBoard(*this, "Transparent-board.png", 10, {byLanguage(77.5f, 87.5f), 18}, {0, 44});
    addText(*plate, PropController::getPropName("prop", code_), {.size = 10, .bold = true}, plate->center())
        ->shrinkToFit(plate->width() - 6);
}

void BagCell::addIcon() {
    icon_ = hotspot({kIconSide, kIconSide}, [this](MenuItem& icon) {
        KvMenu::isLongPress(icon) ? handlers_.pickSeveral() : handlers_.pickOne();
    });
    icon_->addChild(bagIcon(code_), icon_->center());
    // The long-press menu is built only if there is a handler for it, since calling an empty
    // std::function throws.
    const Ref<Menu> menu =
        handlers_.pickSeveral ? KvMenu::create({icon_}, KvMenu::Mode::LongPress) : Menu::create({icon_});
    controls_->addChild(menu, Vec2{});
    // The cover answers taps while the icon beneath is disabled. It is added after the icon's menu
    // to lie over it, and setBlocked() needs both to exist.
    cover_ = addButton(*controls_,
                       hotspot({60, 60}, [] { GameHelper::showMessage(text("propWeaponAlert")); }), {});
    setBlocked(false);
}

// The badge is replaced, not edited, because its plate depends on the digits: going from 10 to 9
// needs another picture. There is no badge until the first call.
void BagCell::setCount(int count) {
    if (badge_) badge_->removeFromParent();
    badge_ = controls_->addChild(countBadge(count), {27, 22}, 1);
}

void BagCell::setBlocked(bool blocked) {
    icon_->setEnabled(!blocked);
    icon_->setOpacity(blocked ? kDimmedOpacity : kOpaque);
    cover_->setVisible(blocked);
}

void BagCell::setInfo() {
    GameHelper::playButtonSound();
    controls_->setVisible(false);
    // The board is wider than the icon, so the cell is raised over its neighbours while it is
    // open.
    setDepth(1);
    details_ = addChild(make<Node>(), {0, -10});
    const auto description = addText(*details_, PropController::getPropDescription("prop", code_),
                                     {.size = 9, .color = {236, 209, 108}, .bold = true, .width = 76}, {}, 1);
    // The board grows with the text but never falls below 88: a text 20 high gives 88, one 50 high
    // gives 110.
    const Size size{98, std::max(description->height() + 60, 88.0f)};
    addBoard(*details_, "boardBg.png", 16, size, {});

    const auto close = addButton(*details_, button("achievement_close", [this] { closePropInfo(); }),
                                 size.center() - Vec2{6, 6}, 2);
    // Paired with the close() in closePropInfo(), which serves both the button and the return key.
    AndroidReturnController::sharedController().push(this, close.get(), [this] { closePropInfo(); });
    // A fixed 20 above the bottom edge: y is -24 on a board 88 high and -35 on one 110 high.
    const Vec2 foot{0, 20 - size.height / 2};
    // The arena button and the tip share the foot of the board. Testing for the arena first also
    // keeps such items from using up one of the three tips.
    if (handlers_.gotoArena) {
        description->setPositionY(10);
        const auto arena = wideButton("publicuse_bg", 88, handlers_.gotoArena);
        addButton(*details_, captioned(arena, text("go_to_hhzb"), {.color = kInk, .bold = true}), foot, 1)
            ->setScale(0.85f);
    } else if (shouldShowTip()) {
        details_
            ->addChild(GameHelper::showBlackAndWhiteText(text("click_witter"), 110, true), foot - Vec2{0, 28},
                       3)
            ->setScale(0.75f);
    }
}

// Expects an open board, because details_ is used without a test.
void BagCell::closePropInfo() {
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    std::exchange(details_, nullptr)->removeFromParent();
    controls_->setVisible(true);
    setDepth(0);
}

}  // namespace lagoon
