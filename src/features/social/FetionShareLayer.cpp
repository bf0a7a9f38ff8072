/*
 * Shows a saved picture on a board with two share buttons, hands the share over through GameHelper
 * and, once told that it has finished, asks the server for the reward. The photo is added first,
 * because the places of the buttons and of the board depend on its scaled height. A tap leads from
 * sureButtonClicked to shareDidFinish, and from there through the server's reply to showAward.
 * Gifts are stored in the reply callback, and only their display needs the dialog.
 */
#include "features/social/FetionShareLayer.h"

#include "battle/scene/DropCoinsLayer.h"
#include "data/StoredNumbers.h"
#include "data/gifts/GiftItem.h"
#include "data/identity/FetionController.h"
#include "economy/ui/PanelParts.h"
#include "engine/io/Files.h"
#include "features/common/CloseButtons.h"
#include "features/social/ShareShade.h"
#include "foundation/codes/Notifications.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

constexpr float kSlideSeconds = 0.3f;
// Given to the share buttons and the close button alike, because the layer itself swallows touches
// at kMenuTouchPriority.
constexpr int kButtonPriority = -384;
constexpr int kAwardDepth = 10;

constexpr float kPhotoWidth = 190;
/// How far the photo stands out above the board.
constexpr float kPhotoOverhang = 20;
constexpr float kPhotoBorder = 4;

// Raises a point by the height of the visible area's top edge, which puts a point on the screen
// above it. The board both comes from there and leaves that way.
Vec2 aboveScreen(Vec2 position) { return position + Vec2{0, Director::shared().visibleRect().maxY()}; }

}  // namespace

FetionShareLayer::FetionShareLayer(std::string_view picture, int value) : value_(value) {
    enableTouches(kMenuTouchPriority, Swallow::Yes);
    GameHelper::addSpriteFramesWithFile("fetionShare.plist");
    addShareShade(*this);
    board_ = addChild(Sprite::create("share_bg2.png"));
    // With a board 300 high and a photo of 250 this is 50, and the buttons sit at 45. The free
    // strip below the photo is really 70, since the photo stands 20 above the board's edge.
    const float spareHeight = board_->height() - addPhoto(picture);
    addTrimmings();
    addShareButton(Audience::Friends, "share_to_friends", 90, {53, spareHeight - 5});
    addShareButton(Audience::Moments, "Share_to_friends_circle", 100, {150, spareHeight - 5});

    // A spare height of 50 makes the second coordinate 302 + 85 / 2 = 344.5.
    const Vec2 rest = GameHelper::myPos(528, 302 + (35 + spareHeight) / 2);
    board_->setPosition(aboveScreen(rest));
    board_->run(moveTo(kSlideSeconds, rest));
}

float FetionShareLayer::addPhoto(std::string_view picture) {
    const auto photo = Sprite::create(Files::writableDirectory() + std::string(picture));
    // The test avoids a division by zero for a picture without width. One 380 wide is scaled by
    // 0.5 in both directions, so it keeps its proportions.
    if (photo->width() > 0) photo->setScale(kPhotoWidth / photo->width());
    photo->setAnchor(anchor::kTop);
    board_->addChild(photo, board_->at(0.5f, 1) + Vec2{0, kPhotoOverhang}, 1);
    // Read only after scale, anchor and position are set, because the frame is built around these
    // bounds: 190 + 2 * 4 = 198 wide and centred on the photo.
    const Rect bounds = photo->boundingBox();
    panel::addBoard(*board_, "share_bg3.png", kPhotoBorder,
                    {kPhotoWidth + 2 * kPhotoBorder, bounds.size.height + 2 * kPhotoBorder}, bounds.center());
    return bounds.size.height;
}

void FetionShareLayer::addTrimmings() {
    const auto heading =
        panel::addPicture(*board_, "share_bg1.png", board_->at(0.5f, 1) + Vec2{0, 2 * kPhotoOverhang});
    heading->addChild(Sprite::create("fx_share_text_cn.png"), heading->center());

    const auto bubble = panel::addPicture(*board_, "share_textbg.png", board_->at(0, 0.65f));
    // Anchored by its right edge to the board's left edge, so the bubble lies beside the board,
    // not on it.
    bubble->setAnchor(anchor::kRight);
    panel::addText(*bubble, panel::text("share_someing"), {.size = 11, .color = {77, 42, 0}, .width = 95},
                   bubble->at(0.46f, 0.5f));

    addChainedCloseButton(*board_, board_->at(1, 1) + Vec2{32, 10}, [this] { closeButtonClicked(); })
        ->parent()
        ->setTouchPriority(kButtonPriority);
}

void FetionShareLayer::addShareButton(Audience audience, std::string_view captionKey, float width,
                                      Vec2 position) {
    const auto button =
        panel::wideButton("achievement_getbg", width, [this, audience] { sureButtonClicked(audience); });
    panel::captioned(button, panel::text(captionKey), {.size = 12, .color = {23, 60, 8}, .bold = true});
    addButton(*board_, button, position, 1, kButtonPriority)->setTag(static_cast<int>(audience));
}

void FetionShareLayer::sureButtonClicked(Audience audience) {
    const std::string message = GameHelper::formatStringByKey("share_single_bullet_message", value_);
    const std::string source = panel::text("share_source");
    // Starts before the share is handed over, so that even a finish reported at once is heard.
    observe(notice::kShareDidFinish, [this] { shareDidFinish(); });

    FetionController& fetion = FetionController::getInstance();
    fetion.shareDidStarted(static_cast<int>(audience));
    // The two calls take their texts in different orders and use different pictures: the thumbnail
    // for friends, the image for moments.
    if (audience == Audience::Friends) {
        GameHelper::fetionFriendInviteMessage(panel::text("share_single_bullet_title"), source, message,
                                              fetion.getThumbUrl(), fetion.getJumpUrl(), "");
    } else {
        GameHelper::fetionShareMoments(panel::text("share_app_name"), message, source, fetion.getImageUrl(),
                                       fetion.getJumpUrl(), message, "0");
    }
}

// The server pays a reward only once, so it is granted even if the dialog has gone by then.
void FetionShareLayer::shareDidFinish() {
    // One finished share asks for one reward; the next tap on a share button starts observing
    // again.
    stopObserving(notice::kShareDidFinish);
    const auto present = guard([this](const Array& award) { showAward(award); });
    HttpManager::sharedManager().fetionGetShareGift([present](const std::string& reply) {
        const Array award = ServerReply(reply).data()["award"].array();
        // An empty award is neither stored nor shown, so the dialog just stays as it is.
        if (award.empty()) return;
        GameHelper::saveGiftData(award, "fetionShareReward");
        present(award);
    });
}

void FetionShareLayer::showAward(const Array& award) {
    addChild(GameHelper::showGiftWithArrary(award, nullptr, panel::text("allready_get"), /*closable=*/true),
             kAwardDepth);
    int coins = 0;
    for (const GiftItem& item : giftItems(award)) {
        // Several coin entries are added up, so 300 and 200 drop 500 coins; gifts of other kinds
        // are only listed in the window above.
        if (item.code == GiftItem::kCoins) coins = saturatedSum(coins, item.count);
    }
    if (coins > 0) addChild(DropCoinsLayer::createDropCoins(coins, /*sound=*/true), kAwardDepth);
}

void FetionShareLayer::closeButtonClicked() {
    // The layer goes only when the board has left the screen. A reward reply that comes later
    // still stores its gifts but shows nothing.
    board_->run(sequence(moveTo(kSlideSeconds, aboveScreen(GameHelper::myPos(528, 302))),
                         call([this] { removeFromParent(); })));
}

}  // namespace lagoon
