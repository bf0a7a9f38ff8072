/*
 * Builds the dialog about one cannon, with its facts on the left board and a firing demonstration
 * on the right one. addFacts draws the picture and description and, for a locked cannon, asks
 * wayToGet for the condition and the player's standing. The two free functions at the end, for the
 * title and the chained close button, are shared with the weapon screen.
 */
#include "economy/weapons/WeaponDescription.h"

#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "economy/ui/PanelParts.h"
#include "economy/weapons/CannonsOnSale.h"
#include "economy/weapons/WeaponCard.h"
#include "economy/weapons/WeaponDemonstration.h"
#include "economy/weapons/WeaponForSale.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr Color kPale{254, 255, 170};
constexpr Color kBright{255, 240, 0};

struct WayToGet {
    std::string condition;
    std::string standing;  // how far the player has got
};

// The first way that applies wins, in the order level, VIP, sign-in: a row with level 5 and vip 3
// speaks of the level alone. A level gift is said to be unlocked at its level, another cannon with
// a level to be for sale from it, and both leave the standing empty. With no way set, both strings
// are empty.
WayToGet wayToGet(const WeaponEntry& weapon) {
    const DataManager& data = DataManager::sharedManager();
    if (weapon.level > 0 && isLevelGift(weapon.code))
        return {GameHelper::formatStringByKey("can_unluck", weapon.level), ""};
    if (weapon.level > 0)
        return {GameHelper::formatStringByKey("can_buy_weapon", weapon.level, text("diam")), ""};
    if (weapon.vip > 0)
        return {formatText("VIP%d可免费获得", weapon.vip), formatText("您现在是VIP%d", data.getVipLevel())};
    if (weapon.sign <= 0) return {};
    return {formatText("连续签到%d天可免费获得", weapon.sign),
            formatText("您已连续签到%d天", data.userDefault.getIntValueForKey("con_sign_times"))};
}

// A cannon with no price of its own is shown at a middling level.
int describedLevel(WeaponCode code) {
    const int level = GameHelper::getCannonLevel(code);
    // A level equal to the basic cannon's is the sign of having none of its own, so the basic
    // cannon itself is shown at 7 as well.
    return level == GameHelper::getCannonLevel(WeaponCode::Basic) ? 7 : level;
}

void addFacts(Node& board, const WeaponEntry& weapon) {
    board.addChild(framedCannon(weapon.code, describedLevel(weapon.code)), {39, 120});
    addText(board, text("Function"), {.color = kBright, .bold = true, .anchor = anchor::kLeft}, {71, 143});
    addText(board, PropController::getPropDescription("new_weapon", static_cast<int>(weapon.code)),
            {.color = kPale, .anchor = anchor::kTopLeft, .width = 134}, {71, 134});
    // For an unlocked cannon the board ends with the description.
    if (!weapon.isLock) return;
    const WayToGet way = wayToGet(weapon);
    // The board is 218 wide, so lines wrap at 182 and keep 18 free on either side.
    const TextStyle style{.color = kBright, .width = board.width() - 36};
    addText(board, GameHelper::formatStringByKey("get_way", way.condition), style, {board.width() / 2, 59});
    addText(board, way.standing, style, {board.width() / 2, 30});
}

}  // namespace

WeaponDescription::WeaponDescription(const WeaponEntry& weapon)
    : MaskLayer(color::kBlack, 100, Director::shared().designSize()) {
    addChainedCloseButton(*this, 884, 170, [this] { closeWeaponDescribeLayer(); });
    addFacts(*addBoard(*this, "boardBg.png", 16, {218, 169}, canvas(356, 320)), weapon);
    addBoard(*this, "boardBg.png", 16, {128, 169}, canvas(698, 320));
    // Shares the board's centre; its stage of 100 by 142 leaves a rim of the 128 by 169 board in
    // sight.
    addChild(make<WeaponDemonstration>(weapon.code), canvas(698, 320));
    addWeaponTitle(*this, WeaponForSale{static_cast<int>(weapon.code)}.name(), canvas(355, 146));
    for (const float y : {176.0f, 462.0f}) addPicture(*this, "axis.png", canvas(570, y));
}

void addWeaponTitle(Node& parent, std::string_view title, Vec2 position) {
    addPicture(parent, "versus_tili8.png", position, 0.8f);
    addText(parent, title, {.color = kPale, .bold = true}, position + Vec2{0, 2});
}

void addChainedCloseButton(Node& parent, float canvasX, float canvasY, MenuItem::Handler close) {
    addPicture(parent, "chain.png", canvas(canvasX - 30, canvasY + 71));
    // Depth 1 keeps the button above the chain, wherever the two overlap.
    addButton(parent, MenuItem::create("close.png", "close_click.png", std::move(close)),
              canvas(canvasX, canvasY), 1);
}

}  // namespace lagoon
