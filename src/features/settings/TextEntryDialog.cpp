/*
 * Lays out the shared board of the dialogs that take one short word, and slides it to rest. A
 * derived class passes in its confirm and close handlers, then calls addField or addNotice from
 * its own constructor. Typed text arrives through the delegate calls into entry_, where the
 * confirm handler reads it.
 */
#include "features/settings/TextEntryDialog.h"

#include "economy/ui/PanelParts.h"
#include "features/common/CloseButtons.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

constexpr int kMaskOpacity = 128;
constexpr Size kBoardSize{190, 178};
constexpr float kBoardInsets = 12;
constexpr Vec2 kClosePosition{200, 188};
constexpr Vec2 kConfirmPosition{95, 30};
constexpr float kConfirmWidth = 70;
constexpr Color kGold{239, 209, 108};

constexpr Size kFieldSize{120, 24};
constexpr float kFieldFontSize = 24;
constexpr int kMaxCharacters = 8;

/// Above the middle, to leave room for a phone's keyboard.
constexpr Vec2 kRestingOffset{0, 30};

Action slideTo(Vec2 position) { return easeInOut(moveTo(0.35f, position), 3); }

}  // namespace

TextEntryDialog::TextEntryDialog(std::string_view confirmCaption, MenuItem::Handler confirm,
                                 const MenuItem::Handler& close) {
    addChild(MaskLayer::create(kMaskOpacity, /*swallow=*/true, /*removeOnTouch=*/false));
    content_ = addChild(make<Layer>());
    board_ = panel::addBoard(*content_, "boardBg.png", kBoardInsets, kBoardSize, GameHelper::getCenter());
    // The button's parent is what is kept: hiding it hides the button, and canBeClosedByHand reads
    // the same visibility.
    closeMenu_ = addSmallCloseButton(*board_, "achievement_close", kClosePosition, close)->parent();
    addButton(*board_,
              panel::captioned(panel::wideButton("ym_rec", kConfirmWidth, std::move(confirm)), confirmCaption,
                               {.size = 12, .color = color::kBlack}),
              kConfirmPosition);
    content_->run(slideTo(kRestingOffset));
}

void TextEntryDialog::addField(std::string_view title, std::string_view hint) {
    panel::addText(*board_, title, {.size = 12, .color = kGold}, board_->at(0.5f, 0.825f));
    panel::addText(*board_, hint, {.size = 12, .anchor = anchor::kTop, .width = kFieldSize.width},
                   board_->center());

    const auto paper = NineSlice::create("editBox.png", Insets::all(3), kFieldSize);
    // The field hangs on content_, not on the board, so its place is given in screen proportions;
    // it still slides along with the board.
    const auto field = content_->addChild(make<EditBox>(kFieldSize, paper, "Arail", kFieldFontSize),
                                          Director::shared().visibleRect().at(0.5f, 0.55f));
    field->setMaxLength(kMaxCharacters);
    field->capitalizesWords = true;
    field->setDelegate(this);
}

void TextEntryDialog::addNotice(std::string_view text) {
    // The line may take up 190 - 2 * 12 = 166 points before it is shrunk.
    panel::addText(*board_, text, {.size = 14, .color = kGold}, board_->center())
        ->shrinkToFit(kBoardSize.width - 2 * kBoardInsets);
}

void TextEntryDialog::dismiss() {
    // Raised before the slide begins, so that derived classes can turn away taps and late calls
    // during the 0.35 s in which the dialog is still on screen.
    closing_ = true;
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    content_->run(
        sequence(slideTo({0, -GameHelper::visibleSize().height}), call([this] { removeFromParent(); })));
}

}  // namespace lagoon
