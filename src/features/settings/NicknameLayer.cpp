/*
 * Sends a chosen name to the server and turns the reply into one message and, on success, a stored
 * name and a closing dialog. The constructor offers either an entry field or the account's id. An
 * upload first passes the checks in upLoadNickname; its reply then clears the flag, stores the
 * name and only after that turns to the dialog.
 */
#include "features/settings/NicknameLayer.h"

#include "data/DataManager.h"
#include "economy/ui/PanelParts.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

constexpr std::string_view kNameTakenPhrase = "IOSUserGame::updateUserName name is not unique";
constexpr int kIllegalName = -1;

// Kept outside the class, so that a reply can clear it after its dialog has gone, and a second
// dialog cannot send in the meantime.
bool uploading = false;

struct Verdict {
    bool accepted;
    std::string_view messageKey;
};

// The two specific refusals are tested before the general legality of the reply, so that each gets
// its own message instead of "name_fail".
Verdict verdictOf(const ServerReply& reply) {
    const Value& message = reply.root()["msg"];
    if (message.text().find(kNameTakenPhrase) != std::string::npos) return {false, "gift_code_nick_exist"};
    if (IntValueFromString(message) == kIllegalName) return {false, "name_illegal"};
    return reply.isLegal() ? Verdict{true, "name_success"} : Verdict{false, "name_fail"};
}

void say(std::string_view key) { GameHelper::showMessage(panel::text(key)); }

}  // namespace

NicknameLayer::NicknameLayer(NicknameLayerProtocol* protocol)
    : TextEntryDialog(
          panel::text("nickname_confirm"), [this] { upLoadNickname(); }, [this] { close(false); }),
      protocol_(protocol) {
    if (protocol_) protocol_->nicknameLayerDidBegin();
    const DataManager& data = DataManager::sharedManager();
    if (data.user.getUserName().empty()) {
        addField(panel::text("nickname_title"), panel::text("change_nick_name2"));
    } else {
        addNotice(panel::text("your_ID") + data.getFishID());
    }
}

void NicknameLayer::upLoadNickname() {
    if (uploading || isClosing()) return;
    if (entry().empty()) return say("no_name");
    if (!ReachabilityAdapater::isReachable()) {
        // A dialog whose close button is hidden would leave an offline player no way out, so it
        // closes itself.
        if (!canBeClosedByHand()) close(false);
        return say("iapNerworkError");
    }
    // Without an account no request goes out, and no reply would end the wait.
    if (!DataManager::sharedManager().hasAccount()) return;

    uploading = true;
    // Only this part touches the dialog and so needs the guard; the flag and the stored name do
    // not depend on it.
    const auto show = guard([this](Verdict verdict) {
        say(verdict.messageKey);
        if (verdict.accepted) close(true);
    });
    // The field can be edited while the upload is out: it is the name that was sent that counts.
    HttpManager::sharedManager().updateUserName(entry(), [show, name = entry()](const std::string& reply) {
        uploading = false;
        const Verdict verdict = verdictOf(ServerReply(reply));
        if (verdict.accepted) DataManager::sharedManager().user.setUserName(name);
        show(verdict);
    });
}

void NicknameLayer::close(bool changed) {
    if (isClosing()) return;
    dismiss();
    // The listener is told at once, while the dialog is still sliding out. The test above keeps
    // this to one call per dialog.
    if (protocol_) protocol_->nicknameLayerDidEnd(changed);
}

}  // namespace lagoon
