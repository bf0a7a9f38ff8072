/*
 * Builds the invitation screen and runs the loop that hands out waiting gifts. A submitted code
 * goes to the server, and the gift array of the reply goes to DataManager. checkedGiftTemp() looks
 * through DataManager's giftCodeInfo and opens a page for the first entry with a gift type; taking
 * that gift pays it, removes the entry and schedules the next check, until none is left.
 * currentGiftKey_ ties the open page to its entry, and the child tagged kGiftTag keeps a second
 * page from opening.
 */
#include "features/social/GiftCodeLayer.h"

#include <utility>

#include "battle/scene/DropCoinsLayer.h"
#include "data/DataManager.h"
#include "economy/ui/PanelParts.h"
#include "features/common/CloseButtons.h"
#include "features/social/InvitationPages.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

using panel::addPicture;
using panel::addText;
using panel::byLanguage;
using panel::fromCenter;

constexpr int kRulesTag = 35;
constexpr int kGiftTag = 99;

enum Depth {
    kBackground = 1,
    kContent = 2,
    kButtons = 3,
    kField = 10,
    kGift = 15,
    kRules = 50,
    kCoins = 100
};

constexpr Size kFieldSize{95, 24};
constexpr int kMaxCharacters = 8;

constexpr float kReplyAllowanceSeconds = 5;
constexpr float kBetweenGiftsSeconds = 1;
constexpr float kRulesCloseSeconds = 0.3f;

// Fills in the player's own code first and the download address second, so each text passed
// through here must expect them in that order.
std::string invitationText(std::string_view key) {
    return GameHelper::formatStringByKey(key, DataManager::sharedManager().getGiftCode(),
                                         UMengParameterLoader::load("downloadURL"));
}

// Uses DataManager alone and holds no pointer to the layer, so a reply may come after the screen
// has gone. A reply that is not legal leaves the stored gifts as they were.
void storeGifts(const std::string& text) {
    const ServerReply reply(text);
    if (reply.isLegal()) DataManager::sharedManager().setGiftArray(reply.data()["gift"].array());
}

}  // namespace

GiftCodeLayer::GiftCodeLayer(GameSubLayerTag tag, Dictionary info, bool record)
    : GameSubLayer(tag, std::move(info), record), shareText_(invitationText("gift_code_weibo_text")) {
    GameHelper::addFrameCacheWithNames({"main", "gift_code"});
    setDisPlayer();
    checkedGiftTemp();
    show();
}

void GiftCodeLayer::setDisPlayer() {
    addPicture(*this, "invite_bg.png", fromCenter(9, -36), 1, kBackground);
    addPicture(*this, GameHelper::localize("invitation_bg.png"), fromCenter(64, 266), 1, kContent);
    addPicture(*this, "invite_title.png", fromCenter(64, 266), 1, kButtons);
    addText(*this, invitationText("gift_code_main_text"), {.size = 12, .width = 263}, fromCenter(70, 100),
            kContent);
    addSideColumn();
    addCodeRow();
    addShareButtons();
    addChainedCloseButton(
        *this, fromCenter(408, 200), [this] { returnBack(); }, kContent);
}

void GiftCodeLayer::addSideColumn() {
    addText(*this, panel::text("gift_code_left_text"),
            {.size = byLanguage(12.0f, 10.0f), .anchor = anchor::kTop, .width = 90}, fromCenter(-304, 226),
            kContent);
    addButton(
        *this,
        GameHelper::captionedButton("invite_detailbg", "invite_detail", [this] { showDetailRulesPage(); }),
        fromCenter(-308, 10), kButtons);
    addPicture(*this, GameHelper::localize("invited.png"), fromCenter(-310, -48), 1, kContent);
    addChild(Label::create(std::to_string(invitedCount_), "Arial", 12, Size{250, 0}, TextAlignment::Left),
             byLanguage(fromCenter(-58, -50), fromCenter(-176, -60)), kContent);
}

void GiftCodeLayer::addCodeRow() {
    const auto paper = NineSlice::create("editBox.png", Insets::all(3), kFieldSize);
    editBox_ = addChild(make<EditBox>(kFieldSize, paper, "Arail", 12), fromCenter(-95, -40), kField);
    editBox_->setMaxLength(kMaxCharacters);
    editBox_->capitalizesWords = true;
    addButton(*this,
              GameHelper::captionedButton("invite_subbg", "invite_submit", [this] { submitGiftCodeClick(); }),
              fromCenter(70, -40), kButtons);
    addButton(*this, GameHelper::captionedButton("invite_copybg", "invite_copy", nullptr),
              fromCenter(228, -40), kButtons);
}

// None of these services is connected on this platform, and the last button is parked out of sight.
void GiftCodeLayer::addShareButtons() {
    const auto add = [this](std::string_view stem, Vec2 position) {
        addButton(*this, panel::button(stem, nullptr), position, kContent);
    };
    add("invite_sina", fromCenter(320, -148));
    add("invite_tencent", fromCenter(-154, -146));
    add("invite_mail", fromCenter(12, -144));
    add(GameHelper::isChinese() ? "invite_wechat" : "invite_sms", {344, -325});
}

// The outcome is kept in wellFormed because the field is already empty when the message is chosen.
// A malformed code, such as "AB12" with its four characters, is not sent and stays in the field
// for correction.
void GiftCodeLayer::submitGiftCodeClick() {
    const bool wellFormed = isWellFormedGiftCode(editBox_->text());
    if (wellFormed) {
        HttpManager::sharedManager().submitGiftCode(editBox_->text(), storeGifts);
        editBox_->setText("");
    }
    GameHelper::showMessage(
        panel::text(wellFormed ? "gift_code_invite_code_submitted" : "gift_code_invite_code_incorrect"));
    // storeGifts() opens no page itself, so this later check is what brings up a gift from the
    // reply. It goes by the clock and not by the arrival of the reply.
    after(kReplyAllowanceSeconds, [this] { checkedGiftTemp(); });
}

void GiftCodeLayer::checkedGiftTemp() {
    if (childByTag(kGiftTag) || isHiding()) return;
    for (const auto& [key, gift] : DataManager::sharedManager().giftCodeInfo) {
        // The section also keeps the rewards of the rankings, which are not ours to take.
        if (gift["gift_type"].isNone()) continue;
        currentGiftKey_ = key;
        // The key is the gift's type as text: "121" with a param of 200 opens the page for type
        // 121. Returning here shows one gift at a time, and the entry is removed only later, from
        // the button, not while the loop walks the section.
        return showGiftPop(IntValueFromString(key), IntValueFromString(gift["param"]));
    }
}

void GiftCodeLayer::showGiftPop(int type, int param) {
    // An unknown type still gets a page, with no text and no coins. Its button leads to
    // closeGiftPop(), which removes the entry, so that it cannot block the gifts behind it.
    const InvitationGift gift = InvitationGift::of(type, param).value_or(InvitationGift{});
    addChild(makeInvitationGiftPage(gift, [this] { closeGiftPop(); }), kGift, kGiftTag);
}

// Builds the gift again from its key and param, so the param must be read before the entry is
// removed. Key "110", for instance, pays 500 coins and a badge. The page has to be gone before the
// next check, which would otherwise find its tag and show nothing.
void GiftCodeLayer::closeGiftPop() {
    DataManager& data = DataManager::sharedManager();
    const std::string key = std::exchange(currentGiftKey_, {});
    if (const auto gift = InvitationGift::of(IntValueFromString(key),
                                             IntValueFromString(data.giftCodeInfo[key]["param"]))) {
        gift->grant();
        if (gift->coins > 0) addChild(DropCoinsLayer::createDropCoins(gift->coins, /*sound=*/true), kCoins);
    }
    data.removeGiftWithKey(key);
    removeChildByTag(kGiftTag);
    after(kBetweenGiftsSeconds, [this] { checkedGiftTemp(); });
}

void GiftCodeLayer::showDetailRulesPage() {
    addChild(makeInvitationRulesPage([this] { closeDetailRulesPage(); }), kRules, kRulesTag);
}

void GiftCodeLayer::closeDetailRulesPage() {
    const Ref<Node> page = childByTag(kRulesTag);
    // The delayed removal counts as a running action. A second tap within those 0.3 seconds
    // therefore ends here, and the return controller is closed once for the page.
    if (!page || page->actionCount() > 0) return;
    page->run(sequence(delay(kRulesCloseSeconds), removeSelf()));
    AndroidReturnController::sharedController().close();
}

void GiftCodeLayer::returnBack() {
    AndroidReturnController::sharedController().close();
    hide();
}

}  // namespace lagoon
