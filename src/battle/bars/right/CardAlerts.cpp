// The card bar's alerts, and what their buttons do.

#include "battle/bars/GameRightLayer.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {

using Kind = CardAlert::Kind;

// A second alert is never built while one shows.
void GameRightLayer::buildAlert(std::string_view text, std::string_view warning, Kind kind) {
    if (alert_) return;
    CardAlert::Handlers handlers{.close = [this] { closeButtonClicked(); },
                                 .confirm = [this] { confirmButtonClicked(); }};
    alert_ = addChild(make<CardAlert>(kind, text, warning, std::move(handlers)), GameHelper::getCenter());
}

void GameRightLayer::showMessage(std::string_view textKey) {
    // buildAlert() would refuse quietly, and the alert already on screen would then be told to
    // show again.
    if (alert_) return;
    buildAlert(GameHelper::getStringByKey(textKey), "", Kind::Message);
    alert_->alertShow();
}

void GameRightLayer::raisePictureOverAlert(float seconds) {
    // Half of both heights puts the picture's lower edge on the alert's upper edge: 200 and 100
    // points give 150 above the alert's centre.
    const Vec2 top = alert_->position() + Vec2{0, (alert_->height() + flying_->height()) / 2};
    flying_->run(
        sequence(spawn(moveTo(seconds, top), scaleTo(seconds, 1)), call([this] { alert_->alertShow(); })));
}

Kind GameRightLayer::dismissAlert() {
    GameHelper::playButtonSound();
    // The member is emptied first, because what follows may build another alert and buildAlert()
    // refuses while one is set. The local reference keeps the old one alive until its kind is
    // read.
    const Ref<CardAlert> alert = std::exchange(alert_, nullptr);
    alert->dismiss();
    return alert->kind();
}

void GameRightLayer::closeButtonClicked() {
    if (!alert_) return;
    switch (dismissAlert()) {
        case Kind::Message: break;  // a card may be flying in beneath it
        case Kind::Explain:
        case Kind::SwapOnly: hideBigCard(); break;
        case Kind::UseOrSwap: replaceFirstCard(); break;
        case Kind::UnlockCard: {
            const CardCode code = current_->getCardCode();
            hideBigCard();
            // So far the card was only shown. This records it, or offers a swap if the bar is
            // full.
            addACard(code);
            break;
        }
    }
    continueQueue();
    postNotification(notice::kGameCardAccepted);
}

void GameRightLayer::confirmButtonClicked() {
    if (!alert_) return;
    // In a UseOrSwap alert confirming uses the card and closing swaps it in.
    dismissAlert() == Kind::SwapOnly ? replaceFirstCard() : useCard();
    postNotification(notice::kGameCardAccepted);
}

}  // namespace lagoon
