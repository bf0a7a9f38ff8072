/*
 * Lays out a message box around one or two paragraphs of text and wires its buttons to the
 * handlers it is given. The constructor builds all of it once, hidden, and registers the close
 * handler for the back key, so showing and hiding later only flip visibility. An alert that has
 * been built should leave through `dismiss`, which undoes that registration before removing the
 * node.
 */
#include "battle/cards/CardAlert.h"

#include "foundation/device/AndroidReturnController.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kBoxWidth = 240;
constexpr float kLeastHeight = 80;
constexpr float kMargin = 12;
constexpr float kTextWidth = kBoxWidth - 2 * kMargin;
constexpr Rect kStretchingPart{32, 36, 60, 4};
constexpr Vec2 kCloseOffset{-3, -3};

Ref<Label> createParagraph(std::string_view text, Color color) {
    auto label = Label::create(text, "Arial", 12, color, {kTextWidth, 0}, TextAlignment::Left);
    label->setAnchor(anchor::kTopLeft);
    return label;
}

}  // namespace

CardAlert::CardAlert(Kind kind, std::string_view text, std::string_view warning, Handlers handlers) {
    // The tag is the only record of the kind. It must be set before `addConfirmButton`, which
    // reads it back through `kind()`.
    setTag(static_cast<int>(kind));
    const auto first = createParagraph(text, color::kBlack);
    const auto second = warning.empty() ? nullptr : createParagraph(warning, color::kRed);
    const float textHeight = first->height() + (second ? second->height() + kMargin / 2 : 0);

    // A text height of 100 gives a box of 130, while 40 would give 70 and is raised to 80.
    setContentSize({kBoxWidth, std::max(kLeastHeight, textHeight + 2.5f * kMargin)});
    setAnchor(anchor::kCenter);
    addChild(NineSlice::createWithCenter("textbg.png", kStretchingPart, contentSize()), center());
    // Paragraphs hang from their top left corner, so this is the top of a vertically centred
    // block: 115 in a box of 130 with 100 of text.
    addChild(first, {kMargin, (height() + textHeight) / 2});
    if (second) addChild(second, first->position() - Vec2{0, first->height() + kMargin / 2});

    closeButton_ =
        addButton(*this, MenuItem::create("prompt_close.png", "prompt_close_cli.png", handlers.close),
                  at(1, 1) + kCloseOffset);
    // `handlers.close` is used twice, so it is copied here; `confirm` has one use and may be
    // moved.
    AndroidReturnController::sharedController().push(this, closeButton_.get(), handlers.close);
    if (kind != Kind::Message) addConfirmButton(std::move(handlers.confirm));
    alertHide();
}

void CardAlert::addConfirmButton(std::function<void()> confirm) {
    const bool swaps = kind() == Kind::SwapOnly;
    auto button = MenuItem::create("anbg3.png", "anbg3_cli.png", std::move(confirm));
    button->addChild(Sprite::create(GameHelper::localize(swaps ? "tihuan.png" : "use_anbg3.png")),
                     button->at(0.5f, swaps ? 0.35f : 0.47f));
    addButton(*this, button, {width() / 2, -kMargin});
    if (swaps) return;

    // A card that is ready for use stands in a halo.
    addChild(Sprite::create("baitflare1.png"), at(0.5f, 1), -1)
        ->run(GameHelper::frameAction("baitflare", 9, 0.1f, 0));
}

void CardAlert::alertShow() { setVisible(true); }

void CardAlert::dismiss() {
    AndroidReturnController::sharedController().close();
    removeFromParent();
}

}  // namespace lagoon
