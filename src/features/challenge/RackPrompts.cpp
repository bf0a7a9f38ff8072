/*
 * Builds the rack's dialogs and carries out their answers. A prompt, in prompt_, explains a card
 * that was tapped; an alert, in alert_, asks about an arriving card or says that the rack is full.
 * Both come from buildPromptAt, and those about a card are then dressed with a flare and a button.
 * Every answer closes its dialog first and acts afterwards, because the action may open the next
 * one.
 */
#include <utility>

#include "features/challenge/ChallengeControlRightLayer.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Rack = ChallengeControlRightLayer;
using Builder = UICustomLayerBuilder;

constexpr Vec2 kPromptPoint{240, 160};
constexpr float kPromptWidth = 240 * GameHelper::imgScale();
constexpr Vec2 kFlarePoint{240, 200};
constexpr Vec2 kPromptCardPoint{139, 232};
constexpr int kFlareFrames = 10;
constexpr int kBehindEverything = -10;
constexpr float kButtonDrop = 14 * GameHelper::imgScale();

// Neither of these has been written yet.
constexpr std::string_view kReplaceText = "本地化处理";
constexpr std::string_view kRackFullText = "本地文案";

Ref<Node> buildPromptAt(Vec2 point, std::string_view text, float width, MenuItem::Handler close,
                        std::string_view title = {}) {
    return Builder::buildPrompt(point, text, width, std::move(close), title);
}

/// Turns a plain prompt into one about a card: a flare behind it, and a button below.
void dressForCard(Node& prompt, float x, CardCode code, const Ref<MenuItem>& button) {
    std::vector<std::string> frames;
    for (int frame = 0; frame < kFlareFrames; ++frame) frames.push_back(formatText("baitflare%d.png", frame));
    prompt.addChild(Sprite::create(frames.front()), kFlarePoint, kBehindEverything)
        ->run(forever(animate(frames, 0.1f)));

    // The button hangs below the prompt's lower edge, as measured from its corner piece, so it
    // follows the height of the prompt.
    const float bottom = prompt.childByTag(Builder::kPromptCornerTag)->boundingBox().minY();
    addButton(prompt, button, {x, bottom - kButtonDrop}, 1);
    // From here on the close button carries the card's code as its tag and is no longer found
    // under kPromptCloseTag.
    prompt.childByTag(Builder::kPromptCloseTag)->setTag(code);
}

Ref<MenuItem> makeUseButton(MenuItem::Handler use) {
    return GameHelper::captionedButton("anbg3", "use_anbg3", std::move(use));
}

/// Its caption comes in one version, for both languages.
Ref<MenuItem> makeReplaceButton(MenuItem::Handler replace) {
    const auto face = [](std::string_view plate, std::string_view caption) {
        auto picture = Sprite::create(plate);
        picture->addChild(Sprite::create(caption), picture->at(0.5f, 0.35f));
        return picture;
    };
    return MenuItem::createWithNodes(face("anbg3.png", "tihuan.png"), face("anbg3_cli.png", "tihuan_cli.png"),
                                     nullptr, std::move(replace));
}

}  // namespace

void Rack::addNormalPrompt(Vec2 point, std::string_view text, float width) {
    // The flag is also set while a card is on its way to its prompt, so this refuses then too, and
    // the scene isn't asked to pause twice.
    if (std::exchange(promptOpen_, true)) return;
    delegate_.rackWillShowPrompt();
    prompt_ = addChild(buildPromptAt(point, text, width, [this] { removePrompt(); }), kPlainPrompt);
}

void Rack::addPromptForCardAt(Vec2 point, std::string_view text, float width, int tagOrCode,
                              MenuItem::Handler close, std::string_view title) {
    // The test is on prompt_ and not on promptOpen_, because a tap sets the flag before the card's
    // prompt exists.
    if (prompt_) return;
    // Tag 2105 gives code 105, and a bare 105 stays 105. The button keeps the full number, so that
    // using the card takes a copy from the right slot.
    const CardCode code = tagOrCode % kSlotFactor;
    promptOpen_ = true;
    prompt_ = addChild(buildPromptAt(point, text, width, std::move(close), title), kPrompt);
    prompt_->addChild(RackCard::makePicture(code), kPromptCardPoint);
    const auto use = makeUseButton([this, tagOrCode] { removePromptAndUseCard(tagOrCode); });
    use->setTag(tagOrCode);
    dressForCard(*prompt_, point.x, code, use);
}

void Rack::showCardPrompt(int tagOrCode) {
    addPromptForCardAt(kPromptPoint, RackCard::cardInfoTextWithCardCode(tagOrCode % kSlotFactor),
                       kPromptWidth, tagOrCode, [this] { removePrompt(); }, {});
}

// A prompt must be open. The member is cleared before the node is removed.
void Rack::closePrompt() {
    promptOpen_ = false;
    std::exchange(prompt_, nullptr)->removeFromParent();
}

void Rack::removePrompt() {
    closePrompt();
    delegate_.rackDidClosePrompt();
}

// The number is passed by value, so it stays valid even if closing the prompt destroys the button
// whose closure held it.
void Rack::removePromptAndUseCard(int tagOrCode) {
    closePrompt();
    if (useCard(tagOrCode)) delegate_.rackDidClosePrompt();
}

// Asks whether to use an arriving card now or, with `replace`, whether it should take the oldest
// one's place. The alert is tagged with the code, which is how both answers know the card.
void Rack::showCardAlertWithCardCode(CardCode code, bool replace) {
    if (alert_) return;
    replaceMode_ = replace;
    const std::string text = replace ? std::string(kReplaceText) : RackCard::cardInfoTextWithCardCode(code);
    // The title is the number of cards that declining would cost.
    const bool titled = !replace && !isSpecialCardCode(code);
    const std::string title = titled ? std::to_string(cards_.empty() ? 0 : cards_.front()->count()) : "";
    alert_ = addChild(buildPromptAt(
                          kPromptPoint, text, kPromptWidth, [this] { alertCancelButtonClicked(); }, title),
                      kPrompt, code);

    const auto confirm =
        (replace ? makeReplaceButton : makeUseButton)([this] { alertConfirmButtonClicked(); });
    confirm->setTag(code);
    dressForCard(*alert_, kPromptPoint.x, code, confirm);
    // A waiting card would hide the text in the middle; it waits where a prompt shows its card.
    if (!isSpecialCardCode(code) && flyingCard_) flyingCard_->setPosition(kPromptCardPoint);
}

void Rack::closeAlert() { std::exchange(alert_, nullptr)->removeFromParent(); }

// The code is read first, since closing the alert clears alert_. A bare code is then used without
// spending a copy, because the arriving card was never counted on the rack.
void Rack::alertConfirmButtonClicked() {
    const CardCode code = alert_->tag();
    closeAlert();
    delegate_.rackDidClosePrompt();
    if (std::exchange(replaceMode_, false)) {
        drop(flyingCard_);
        // The bare factor, 1000, is a tag for slot 1, the oldest card. Its removal makes room, so
        // the card added next finds a free slot and raises no new question.
        removeOneCard(kSlotFactor);
        addNewCardWithCardCode(code);
    } else if (useCard(code)) {
        // When useCard answers false, useSpecialCard has already dropped the picture, and the flow
        // is ended elsewhere.
        drop(isSpecialCardCode(code) ? flyingSpecial_ : flyingCard_);
        delegate_.rackDidFinish();
    }
}

// Declining to use a special card keeps it. Declining to replace gives up the new card. Declining
// to use a fourth kind costs the oldest card with all its copies, and the new one takes the free
// place.
void Rack::alertCancelButtonClicked() {
    const CardCode code = alert_->tag();
    closeAlert();
    delegate_.rackDidClosePrompt();
    if (isSpecialCardCode(code) && flyingSpecial_) {
        keepFlyingSpecial();
    } else if (std::exchange(replaceMode_, false)) {
        drop(flyingCard_);
        if (!alertForThreeCards() && tempPending_) finishTempCards();
    } else if (flyingCard_) {
        // The removal has to come first, as hangFlyingCard needs a free slot.
        removeOneCard(kSlotFactor);
        hangFlyingCard();
    }
}

// It also answers false when another alert is open, so a caller that gets false must end the flow
// itself.
bool Rack::alertForThreeCards() {
    if (alert_ || std::ssize(cards_) != kSlots) return false;
    alert_ = addChild(buildPromptAt(kPromptPoint, kRackFullText, kPromptWidth,
                                    [this] { alertForThreeCardsCloseButtonClicked(); }),
                      kPrompt);
    return true;
}

// This is the end of the flow that didLand held back.
void Rack::alertForThreeCardsCloseButtonClicked() {
    closeAlert();
    finishFlow();
}

}  // namespace lagoon
