/*
 * Shows the player's VIP level, the way to the next one and the privileges of both, first from the
 * stored record and again when the server has answered. The constructor builds all widgets before
 * setVipDisplayLevel() fills them. updateVIPInfo() stores the reply in DataManager, and
 * didFinishUpdatingVIPInfo() draws from there, never from the reply itself. Level 0 shows
 * invitation_, while higher levels show privileges_ and lamps_ in its place.
 */
#include "economy/offers/GameVipLayer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/offers/LampRow.h"
#include "economy/ui/PanelParts.h"
#include "economy/ui/PaymentBar.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "foundation/widgets/GrayImage.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kTopLevel = 5;
constexpr double kYuanPerDollar = 6.754;

// These pictures change with the level and are not kept in members; the tags are how
// setVipSpriteForVipLevel() finds the old ones.
constexpr int kBadgeTag = 20;
constexpr int kPictureTag = 22;
constexpr int kNextBadgeTag = 25;

constexpr Color kInk{69, 28, 10};
constexpr Color kPale{255, 238, 146};
constexpr TextStyle kHeadingStyle{.size = 10, .color = color::kYellow, .bold = true, .anchor = anchor::kLeft};
constexpr TextStyle kButtonStyle{.size = 13, .color = kInk, .bold = true};

DataManager& data() { return DataManager::sharedManager(); }

// Sums are kept in whole yuan and only converted for display: with 100 needed and 30 paid, the
// text says ¥70, or $10.36 in other languages. The next level is named only once something has
// been paid.
std::string stillToPayText(int level) {
    const int yuan = data().getVipNextLevelRmb() - data().getVipRmb();
    const std::string money =
        GameHelper::isChinese() ? formatText("¥%d", yuan) : formatText("$%0.2f", yuan / kYuanPerDollar);
    return data().getVipRmb() > 0 ? GameHelper::formatStringByKey("vip_accumulat_more", money, level + 1)
                                  : GameHelper::formatStringByKey("vip_accumulat", money);
}

std::string badgeOf(int level) { return level > 0 ? formatText("VIP%d.png", level) : "non-vip.png"; }

}  // namespace

Ref<GameVipLayer> GameVipLayer::create(GameSubLayerTag tag, const Dictionary& info, bool record) {
    return make<GameVipLayer>(tag, info, record);
}

GameVipLayer::GameVipLayer(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record) {
    // The picture frames must be loaded before the build steps ask for them.
    loadResources();
    setUpDisPlay();
    setControlDisPlay();
    VipLayerDisplay();
    setVipDisplayLevel(data().getVipLevel());
    updateVIPInfo();
    show();
}

void GameVipLayer::loadResources() { GameHelper::addSpriteFramesWithFile("vip.plist"); }

void GameVipLayer::unloadResources() { GameHelper::removeFrameCacheAndTextureWithName("vip"); }

void GameVipLayer::setUpDisPlay() {
    progress_ = addPaymentBoard(*this, GameHelper::localize("title.png"), [this] { closeClicked(); });
    title_ =
        addText(*this, "",
                {.size = 10, .color = {102, 102, 102}, .bold = true, .anchor = anchor::kLeft, .width = 195},
                fromCenter(-214, 102));
    const auto recharge = button("VIP_botton", [this] { RechargeClicked(); });
    recharge->setDisabledImage(GrayImage::create("VIP_botton.png"));
    addButton(*this, captioned(recharge, text("vip_recharge"), kButtonStyle), fromCenter(262, 102));
    lamps_ = addChild(make<LampRow>(), fromCenter(-200, -253), 20);
}

void GameVipLayer::setControlDisPlay() {
    invitation_ = addBoard(*this, "Transparent-board.png", 10, {330, 140}, fromCenter(0, -88));
    addPicture(*invitation_, "normal.png", {262, 84});
    TextStyle heading = kHeadingStyle;
    heading.size = 13;
    addText(*invitation_, text("become_vip"), heading, {16, 120});
    // The level is fixed at 0 because the invitation is visible at no other level.
    addText(*invitation_, stillToPayText(0), kHeadingStyle, {16, 101});
    addText(*invitation_, text("vip_viplevel0"),
            {.size = 10, .color = kPale, .anchor = anchor::kTopLeft, .width = 190}, {16, 88});
    const auto join = wideButton("publicuse_bg", 120, [this] { BecomeVIPClick(); });
    addButton(*invitation_, captioned(join, text("supreme_vip"), kButtonStyle), {262, 34});
}

void GameVipLayer::VipLayerDisplay() {
    privileges_ = addBoard(*this, "Transparent-board.png", 10, {198, 130}, fromCenter(-130, -88));
    // The next level's board is a child of privileges_, so hiding that hides both. It is 124 wide
    // around x 266 and starts at 204, which leaves a gap of 6 after the 198 wide board; the axis
    // pictures stand in its middle, at 201.
    const auto next = addBoard(*privileges_, "Transparent-board.png", 10, {124, 130}, {266, 65});
    for (const float y : {35.0f, 95.0f}) addPicture(*privileges_, "axis.png", {201, y}, 1, 1);
    addText(*privileges_, text("current_privilege"), kHeadingStyle, {15, 112});
    upgradeLabel_ = addText(*next, text("upgrade_vip"), kHeadingStyle, {12, 112});
    TextStyle list{.size = 9, .color = kPale, .bold = true, .anchor = anchor::kTopLeft, .width = 176};
    currentText_ = addText(*privileges_, "", list, {15, 96});
    list.width = 108;
    nextText_ = addText(*next, "", list, {12, 92});

    // The server has no call for claiming the diamonds yet, so the button does nothing.
    freeDiamonds_ = wideButton("publicuse_bg", 110, {});
    freeDiamonds_->setDisabledImage(
        NineSlice::create("use_bg_cli_grey.png", Insets::all(16), freeDiamonds_->contentSize()));
    const TextStyle caption{.color = kInk, .bold = true};
    const Vec2 middle = freeDiamonds_->center();
    // Each state's image carries its own caption, so setEnabled() alone switches between the
    // "before" and "after" words.
    addText(*freeDiamonds_->normalImage(), text("vip_getgem_before"), caption, middle);
    addText(*freeDiamonds_->selectedImage(), text("vip_getgem_before"), caption, middle);
    addText(*freeDiamonds_->disabledImage(), text("vip_getgem_after"), caption, middle);
    // The number of times serves as a flag: zero disables the button.
    addButton(*privileges_, freeDiamonds_, {128, 22})->setEnabled(data().getVipFreeGemTimes());
}

void GameVipLayer::setVipDisplayLevel(int level) {
    // The top level has no next one to measure against, so its bar is simply full.
    setProgressVaule(level == kTopLevel ? 1 : data().getVipLevelUpProgress(), true);
    // Picture names and text keys are built from the level, so a value outside 0 to 5 is drawn as
    // the nearest one inside.
    const int shown = std::clamp(level, 0, kTopLevel);
    setVipSpriteForVipLevel(shown);
    setTitleLabelWithLevel(shown);
}

void GameVipLayer::setProgressVaule(float fraction, bool animate) {
    progress_->setFraction(fraction, animate);
}

void GameVipLayer::setVipLayerVisible(bool isVip) {
    invitation_->setVisible(!isVip);
    privileges_->setVisible(isVip);
    lamps_->setVisible(isVip);
}

void GameVipLayer::setVipSpriteForVipLevel(int level) {
    // All three go first, because not every level puts them all back. On the step from 4 to 5 the
    // next badge would otherwise stay.
    for (const int tag : {kBadgeTag, kPictureTag, kNextBadgeTag}) removeChildByTag(tag);
    setVipLayerVisible(level > 0);
    addPicture(*this, badgeOf(level), fromCenter(-274, 124))->setTag(kBadgeTag);
    if (level == 0) return;

    addPicture(*this, formatText("PIC%d.png", level), fromCenter(-258, -164))->setTag(kPictureTag);
    const bool hasNext = level < kTopLevel;
    upgradeLabel_->setVisible(hasNext);
    if (hasNext) addPicture(*this, badgeOf(level + 1), fromCenter(225, 6), 0.6f)->setTag(kNextBadgeTag);
    // The next level's key is a literal 1 followed by the level: at level 3 the keys are
    // vip_viplevel3 and vip_viplevel14. At level 5 a "stay tuned" text takes the second place.
    setVipBeforeStr(text(formatText("vip_viplevel%d", level)),
                    text(hasNext ? formatText("vip_viplevel1%d", level + 1) : "home_building_stay_tuned"));
}

void GameVipLayer::setVipBeforeStr(const std::string& current, const std::string& next) {
    currentText_->setText(current);
    nextText_->setText(next);
}

void GameVipLayer::setTitleLabelWithLevel(int level) {
    // At the top there is no further sum to announce, so the line is hidden.
    title_->setVisible(level < kTopLevel);
    title_->setText(stillToPayText(level));
}

void GameVipLayer::updateVIPInfo() {
    if (!ReachabilityAdapater::isReachable()) return GameHelper::showMessage(text("general_network_error"));
    // Sets the flag and leaves if it was already set, so one request runs at a time. This has to
    // follow the network test, or going offline would leave the flag set with no reply to clear
    // it.
    if (std::exchange(requesting_, true)) return;
    // Everything that touches the panel goes through this guarded callback; the handler below
    // captures it and not the panel. A failed reply comes here too, to clear the flag so that
    // another request can start.
    const auto answered = guard([this](bool accepted) {
        requesting_ = false;
        if (accepted && !isHiding()) didFinishUpdatingVIPInfo();
    });
    // The record is stored even if the panel has gone by then.
    HttpManager::sharedManager().updateVIPInfo([answered](const std::string& reply) {
        const Dictionary record = ServerReply(reply).data();
        if (record) {
            // Both fields are taken out before storing, so they never reach the kept VIP data.
            record.remove("vip_ac");
            record.remove("fh_signature");
            data().setVipDataWithDic(record);
        }
        answered(static_cast<bool>(record));
    });
}

// Runs after the record is stored, so data() already gives the new level. The notification goes
// out last, when this panel is up to date.
void GameVipLayer::didFinishUpdatingVIPInfo() {
    setVipDisplayLevel(data().getVipLevel());
    freeDiamonds_->setEnabled(data().getVipFreeGemTimes());
    postNotification("ref_vip_title");
}

// Closes this panel before the purchase panel is opened.
void GameVipLayer::BecomeVIPClick() {
    closeClicked();
    GameSubLayerManager::sharedManager().gotoSublayerDefault(GameSubLayerTag::Purchase);
}

void GameVipLayer::closeClicked() {
    GameHelper::playButtonSound();
    // Closing does not cancel the request: its reply is still stored, but a panel that is hiding
    // is not redrawn.
    if (requesting_) GameHelper::hideLoading();
    hide();
    AndroidReturnController::sharedController().close();
}

}  // namespace lagoon
