/*
 * Builds a dimmed layer with a board on which the player answers a purchase or calls off an
 * advert. The constructor lays out what both kinds share and leaves the headline empty; the two
 * factories add the rest. A button only calls the given answer with true or false, and taking the
 * sheet off the screen is left to its owner.
 */
#include "common/StoreSheet.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon::host {
namespace {

constexpr int kTouchPriority = -10000;
constexpr int kDimming = 170;
constexpr std::string_view kBold = "Sans-Bold";
constexpr Color kInk{74, 38, 4};
constexpr Color kPriceInk{21, 96, 196};
constexpr float kTextWidth = 230;

// Heights on the board, as fractions of it.
constexpr float kTitleRow = 0.905f;
constexpr float kHeadlineRow = 0.69f;
constexpr float kPriceRow = 0.565f;
constexpr float kNoteRow = 0.405f;
constexpr float kButtonRow = 0.2f;

}  // namespace

StoreSheet::StoreSheet(std::string_view titleKey, std::string_view noteKey)
    : ColorLayer(color::kBlack, kDimming) {
    // Swallowing, together with an onTouchBegan that accepts every touch, keeps taps beside the
    // buttons from the game below.
    enableTouches(kTouchPriority, Swallow::Yes);
    board_ = addChild(Sprite::create("store_board.png"), center());
    board_->addChild(GameHelper::createLabel(GameHelper::getStringByKey(titleKey), kBold, 14),
                     board_->at(0.5f, kTitleRow));
    headline_ = board_->addChild(Label::create("", kBold, 16, kInk), board_->at(0.5f, kHeadlineRow));
    board_->addChild(
        Label::create(GameHelper::getStringByKey(noteKey), "Sans", 11, kInk, Size{kTextWidth, 0}),
        board_->at(0.5f, kNoteRow));
}

Ref<StoreSheet> StoreSheet::forPurchase(std::string_view product, std::string_view price,
                                        const Answer& answer) {
    Ref<StoreSheet> sheet = make<StoreSheet>("store_title", "store_note");
    sheet->headline_->setText(product);
    // Must follow setText, since the fit depends on the text: a long product name has to stay
    // within the board.
    sheet->headline_->shrinkToFit(kTextWidth);
    sheet->board_->addChild(
        Label::create(GameHelper::formatStringByKey("store_price", price), kBold, 14, kPriceInk),
        sheet->board_->at(0.5f, kPriceRow));
    sheet->addAnswerButton(false, 0.3f, answer);
    sheet->addAnswerButton(true, 0.7f, answer);
    return sheet;
}

Ref<StoreSheet> StoreSheet::forAdvert(const Answer& answer) {
    Ref<StoreSheet> sheet = make<StoreSheet>("store_advert_title", "store_advert_note");
    // An advert has no price, so its headline sits halfway between the two rows, at (0.69 + 0.565)
    // / 2 = 0.6275.
    sheet->headline_->setPosition(sheet->board_->at(0.5f, (kHeadlineRow + kPriceRow) / 2));
    sheet->addAnswerButton(false, 0.5f, answer);
    return sheet;
}

void StoreSheet::showSecondsLeft(int seconds) {
    // The store calls this in the same update that opens the sheet, so the empty headline is not
    // left standing.
    headline_->setText(GameHelper::formatStringByKey("store_advert_countdown", seconds));
}

void StoreSheet::addAnswerButton(bool confirms, float across, const Answer& answer) {
    const std::string stem = confirms ? "store_confirm" : "store_cancel";
    // The lambda holds a copy of `answer`, as the caller's reference may be gone by the time of
    // the press.
    const Ref<MenuItem> button =
        MenuItem::create(GameHelper::localize(stem + ".png"), GameHelper::localize(stem + "_cli.png"),
                         [=] { answer(confirms); });
    // The buttons use the layer's own touch priority, so a change to one has to keep the other in
    // mind.
    addButton(*board_, button, board_->at(across, kButtonRow), 0, kTouchPriority);
}

}  // namespace lagoon::host
