/*
 * Sends a typed gift code to the server, stores the gifts that come back and shows them.
 * exchangeGift checks the entry and raises busy_; the reply callback saves the gifts without
 * needing the dialog; showOutcome, reached through the guard, lowers busy_ and picks what the
 * player sees. An outcome with gifts closes the dialog, and the others leave it open for another
 * try.
 */
#include "features/settings/RedemptionCode.h"

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

// Codes are issued in China only, and these texts are not translated.
constexpr std::string_view kTitle = "兑换礼物";
constexpr std::string_view kEnterACode = "请输入兑换码";
constexpr std::string_view kWrongCodeText = "兑换码错误";
constexpr std::string_view kUsedCodeText = "兑换码已使用";
constexpr std::string_view kGiftsHeading = "兑换的礼物：";

constexpr int kWrongCode = 540107;
constexpr int kUsedCode = 540108;

// For the two refusal codes the content is not even read, so a refusal can grant nothing.
Array giftsOf(const ServerReply& reply) {
    const bool refused = reply.code() == kWrongCode || reply.code() == kUsedCode;
    return refused ? Array::none() : reply.data()["content"].array();
}

}  // namespace

RedemptionCode::RedemptionCode()
    : TextEntryDialog(
          kTitle, [this] { exchangeGift(); }, [this] { close(); }) {
    addField(kTitle, GameHelper::getStringByKey("redemption_code"));
}

void RedemptionCode::exchangeGift() {
    if (busy_ || isClosing()) return;
    GameHelper::playButtonSound();
    if (entry().empty()) return GameHelper::showMessage(kEnterACode);
    // Without an account no request goes out, and no reply would end the wait.
    if (!DataManager::sharedManager().hasAccount()) return;

    busy_ = true;
    const auto show =
        guard([this](std::optional<int> code, const Array& gifts) { showOutcome(code, gifts); });
    HttpManager::sharedManager().exchangeGive(entry(), [show](const std::string& text) {
        const ServerReply reply(text);
        const Array gifts = giftsOf(reply);
        // Saved here and not in showOutcome, which is skipped once the dialog has gone.
        if (gifts) GameHelper::saveGiftData(gifts, "compensation");
        show(reply.code(), gifts);
    });
}

void RedemptionCode::showOutcome(std::optional<int> replyCode, const Array& gifts) {
    busy_ = false;
    if (replyCode == kWrongCode) return GameHelper::showMessage(kWrongCodeText);
    if (replyCode == kUsedCode) return GameHelper::showMessage(kUsedCodeText);
    if (!gifts) return;
    // Goes on the running scene because this dialog is about to remove itself, and would take a
    // child with it.
    Director::shared().runningScene()->addChild(
        GameHelper::showGiftWithArrary(gifts, nullptr, kGiftsHeading, /*closable=*/true));
    close();
}

void RedemptionCode::close() {
    if (!isClosing()) dismiss();
}

}  // namespace lagoon
