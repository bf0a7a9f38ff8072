// UICustomLayerBuilder: the modal dialogs.

#include "foundation/device/AndroidReturnController.h"
#include "foundation/dialogs/CountStepper.h"
#include "foundation/dialogs/UICustomLayerBackground.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/HXFitSprite.h"

namespace lagoon {
namespace {

using Builder = UICustomLayerBuilder;
using Type = UICustomLayerType;

// Besides being a board's picture, this sets the width of all dialogs that AlertComposer makes,
// even those drawn on another picture.
constexpr std::string_view kOfferBoard = "achievement_text_bg.png";
constexpr float kMargin = 15;
constexpr float kRowGap = 5;
constexpr float kTextSize = 10;
constexpr Color kTextColor{249, 226, 122};
constexpr Color kHeadingColor{252, 255, 0};

/// A plain button whose caption is black, and white while pressed.
Ref<MenuItem> textButton(std::string_view captionKey, Builder::Handler handler) {
    // Called once for each state of the button, so each gets its own plate and label.
    const auto face = [&](std::string_view picture, Color ink) {
        auto plate = Sprite::create(picture);
        plate->addChild(Label::create(GameHelper::getStringByKey(captionKey), "Arial", 12, ink),
                        plate->center());
        return plate;
    };
    return MenuItem::createWithNodes(face("use_bg.png", color::kBlack), face("use_bg_cli.png", color::kWhite),
                                     nullptr, std::move(handler));
}

Ref<MenuItem> buyAndUseButton(Builder::Handler handler) {
    const auto face = [](std::string_view platePicture, std::string_view captionPicture) {
        const auto caption = Sprite::create(GameHelper::localize(captionPicture));
        // The ends are those of the plain button's plate, less its rim.
        const float end = Sprite::create("use_bg.png")->width() / 2 - 19;
        // The width follows the caption, whose length depends on the language: a caption 100 wide
        // asks for 1.2 * 100 - 32 = 88.
        auto plate = HXFitSprite::createScaleSprite(HXFitSprite::Mode::Sideways, platePicture,
                                                    {end, end, 0, 0}, {1.2f * caption->width() - 32, 0});
        plate->addChild(caption, plate->center());
        return plate;
    };
    return MenuItem::createWithNodes(face("publicuse_bg.png", "buy_use.png"),
                                     face("publicuse_bg_cli.png", "buy_use_cli.png"), nullptr,
                                     std::move(handler));
}

/// Fills a dialog row by row from the top, and then puts a board of the right height behind the rows.
class AlertComposer {
public:
    // Keeps a reference to the content, which therefore has to outlive the composer. The buttons
    // get copies of its handlers, so the finished dialog does not need it.
    explicit AlertComposer(const AlertContent& content) : content_(content) {
        dialog_->setDelegate(content.delegate);
    }

    // The order of the calls is the order of the rows from top to bottom, because each one moves
    // y_ down. The board has to come last, since its height is the final y_.
    Builder::Dialog compose() {
        addTexts();
        if (isOneOf({Type::Buy, Type::Use, Type::BuyAndUse})) addStepper();
        if (content_.type == Type::Choose) addYesAndNo();
        if (content_.onCheckBox) addCheckBox();
        // Dialogs with tips or a check box get no purchase button, so a plain margin closes them
        // at the bottom. With the button there is no margin, as it hangs over the edge.
        if (!content_.onCheckBox && content_.tips.empty()) {
            addConfirmButtons();
        } else {
            y_ -= kMargin;
        }
        addBoard();
        return dialog_;
    }

private:
    bool isOneOf(std::initializer_list<Type> types) const {
        return std::ranges::count(types, content_.type) > 0;
    }

    /// Makes room for a row below the last, and answers the height of its middle.
    float takeRow(float height) {
        // Heights are negative, as they run down from 0 at the board's top edge. From y_ = -15, a
        // row 30 high moves y_ to -50 and gets -35 as its middle, which leaves a gap of 5 above
        // it.
        y_ -= kRowGap + height;
        return y_ + height / 2;
    }

    void addTexts() {
        // Tips take the place of name, description and price, which are then not shown even if
        // they are set.
        if (!content_.tips.empty()) return addText("", content_.tips);
        addText("diamondToProp_name", content_.name);
        addText(content_.diamond ? "diamondToProp_info" : "", content_.description);
        addText("diamondToProp_price", content_.priceText);
    }

    /// The heading is drawn again over the start of its line, brighter.
    void addText(std::string_view headingKey, const std::string& text) {
        // An absent text takes no room, so a dialog without a name or price simply starts or ends
        // sooner.
        if (text.empty()) return;
        const auto addLabel = [&](const std::string& words, Color ink) {
            auto label =
                Label::create(words, "Arial", kTextSize, ink, {width_ - 2 * kMargin, 0}, TextAlignment::Left);
            // With the top left corner as anchor, y_ is the upper edge of the text, and further
            // lines grow downwards.
            label->setAnchor(anchor::kTopLeft);
            return rows_->addChild(label, {kMargin, y_});
        };
        const std::string heading = headingKey.empty() ? "" : GameHelper::getStringByKey(headingKey);
        // The height is that of heading and text together. The second label has the same font,
        // size, width and place, so its words cover the first ones exactly and need no room of
        // their own.
        const float height = addLabel(heading + text, kTextColor)->height();
        if (!heading.empty()) addLabel(heading, kHeadingColor);
        y_ -= std::ceil(height);
    }

    void addStepper() {
        const auto stepper = make<CountStepper>(*dialog_, width_, content_.type != Type::Use);
        // The stepper is placed by its lower edge, which is y_ after this call, so the middle that
        // takeRow answers is not needed.
        takeRow(stepper->height());
        rows_->addChild(stepper, {0, y_});
    }

    void addYesAndNo() {
        const auto yes = textButton("button_label_yes", content_.onConfirm);
        const float y = takeRow(yes->height());
        addButton(*rows_, yes, {0.25f * width_, y});
        // No runs the same handler as the close button in the corner. One height serves both
        // buttons, as they share their plate pictures.
        addButton(*rows_, textButton("button_label_no", content_.onClose), {0.75f * width_, y});
    }

    void addCheckBox() {
        const auto box = MenuItem::create("badge_change_hookbg.png", "", content_.onCheckBox);
        const Vec2 place{2 * kMargin, takeRow(box->height())};
        // Box and tick get the same place, and the tick is added later so that it is drawn over
        // the box.
        const auto menu = rows_->addChild(Menu::create({box}), place);

        const auto tick = rows_->addChild(Sprite::create("badge_change_hook.png"), place);
        tick->setVisible(false);
        // The link that toggleCheckBox follows from the box to its tick. It is a plain pointer and
        // does not keep the tick alive; the row node that holds both does.
        box->userData = menu->userData = tick.get();

        const std::string caption = GameHelper::getStringByKey("prop_change_no_notice");
        rows_->addChild(Label::create(caption, "Arial", kTextSize, kTextColor), {2 * box->width(), place.y})
            ->setAnchor(anchor::kLeft);
    }

    /// These hang a little over the board's lower edge.
    void addConfirmButtons() {
        constexpr float kOverhang = 0.15f;
        // The button says "use" only if the dialog is of type Use and has a backdrop; otherwise it
        // shows the purchase caption.
        const bool saysUse = content_.type == Type::Use && content_.backdrop != 0;
        const auto confirm =
            GameHelper::captionedButton("use_bg", saysUse ? "use" : "buydia", content_.onConfirm);
        const float y = takeRow(confirm->height());
        // Gives back part of the row, so that the board ends above the button's lower edge. For a
        // button 40 high after y_ = -100, takeRow leaves -145 and this makes it -139, so the
        // button reaches 6 below the board.
        y_ += kOverhang * confirm->height();

        const bool isPair = content_.type == Type::BuyAndUse;
        rows_->addChild(Menu::create({confirm}), {(isPair ? 0.25f : 0.5f) * width_, y}, 0,
                        Builder::kConfirmMenuTag);
        if (isPair) {
            // Both buttons of the pair run the same onConfirm. Their menus differ in tag, by which
            // they can be told apart.
            rows_->addChild(Menu::create({buyAndUseButton(content_.onConfirm)}), {0.65f * width_, y}, 0,
                            Builder::kBuyAndUseMenuTag);
        }
    }

    void addBoard() {
        using Mode = HXFitSprite::Mode;
        // y_ is negative, so its opposite is the height that the rows have used, rounded up to a
        // whole number.
        const Size size{width_, std::ceil(-y_)};
        const auto board =
            content_.type == Type::BuyAndUse || !content_.tips.empty()
                ? HXFitSprite::createScaleSprite(Mode::BothWays, "boardBg.png", {16, 16, 32, 32}, size)
                : HXFitSprite::createScaleSprite(Mode::Upwards, kOfferBoard, {38, 38, 0, 0}, size);
        board->setPosition(GameHelper::getCenter());
        // Hung at the board's top left corner, so that the negative heights of the rows fall
        // inside the board.
        board->addChild(rows_, board->at(0, 1));

        const auto close =
            MenuItem::create("achievement_close.png", "achievement_close_cli.png", content_.onClose);
        addButton(*board, close, board->at(1, 1) + Vec2{0.2f * close->width(), 0});
        // The return key's controller gets the same handler as the close button, so both ways out
        // do the same.
        AndroidReturnController::sharedController().push(dialog_.get(), close.get(), content_.onClose);

        // Needs the board's final position, because it takes the board's bounding box. It is added
        // first in order to lie behind the board.
        dialog_->addChild(UICustomLayerBackground::create(content_.backdrop, board->boundingBox()));
        dialog_->addChild(board);
    }

    const AlertContent& content_;
    const Builder::Dialog dialog_ = UICustomLayerAlertLayer::create();
    const Ref<Node> rows_ = make<Node>();  // its origin is the board's top left
    const float width_ = Sprite::create(kOfferBoard)->width();
    // Starts one margin below the top edge. Only takeRow, the texts and the closing steps of the
    // layout move it.
    float y_ = -kMargin;  // the bottom of the last row
};

}  // namespace

// The composer lives for this one call, while the dialog outlives it through the returned
// reference.
Builder::Dialog UICustomLayerBuilder::alertLayerWithPropName(const AlertContent& content) {
    return AlertComposer(content).compose();
}

Builder::Dialog UICustomLayerBuilder::alertLayerForTips(std::string_view text, Handler onCheckBox,
                                                        Handler onClose) {
    return alertLayerWithPropName(
        {.tips = std::string(text), .onCheckBox = std::move(onCheckBox), .onClose = std::move(onClose)});
}

// Both the "no" button and the close button run onNo, so the caller cannot tell a refusal from a
// dismissal.
Builder::Dialog UICustomLayerBuilder::alertLayerForChoose(std::string_view text, Handler onYes,
                                                          Handler onCheckBox, Handler onNo) {
    return alertLayerWithPropName({
        .type = Type::Choose,
        .tips = std::string(text),
        .onCheckBox = std::move(onCheckBox),
        .onConfirm = std::move(onYes),
        .onClose = std::move(onNo),
    });
}

Builder::Dialog UICustomLayerBuilder::alertLayerForProps(std::string_view name, std::string_view description,
                                                         std::string_view priceText, unsigned backdrop,
                                                         Handler onConfirm, Handler onClose,
                                                         UICustomLayerAlertProtocol* delegate, Type type) {
    return alertLayerWithPropName({
        .type = type,
        .name = std::string(name),
        .description = std::string(description),
        .priceText = std::string(priceText),
        .backdrop = backdrop,
        .onConfirm = std::move(onConfirm),
        .onClose = std::move(onClose),
        .delegate = delegate,
    });
}

// The text goes in as the description, without a name or price. The diamond flag puts the heading
// in front of it.
Builder::Dialog UICustomLayerBuilder::alertLayerForCoins(std::string_view text, bool diamond,
                                                         Handler onConfirm, Handler onClose,
                                                         UICustomLayerAlertProtocol* delegate, Type type) {
    return alertLayerWithPropName({
        .type = type,
        .description = std::string(text),
        .diamond = diamond,
        .onConfirm = std::move(onConfirm),
        .onClose = std::move(onClose),
        .delegate = delegate,
    });
}

// A small question box laid out by hand, without AlertComposer: it has no close button and does
// not register with the return key's controller here.
Builder::Dialog UICustomLayerBuilder::alertLayer(std::string_view text, Handler onConfirm, Handler onCancel) {
    constexpr float kButtonWidth = 68;
    auto dialog = UICustomLayerAlertLayer::create();
    dialog->addChild(make<ColorLayer>(color::kBlack, 120));

    const auto label = Label::create(text, "Arial", kTextSize, Color{255, 244, 172}, {165, 0});
    label->setAnchor(anchor::kBottomLeft);
    // The 55 is 40 below the text for the buttons and 15 above it. A text 30 high gives a board of
    // 85, with the text from 40 to 70.
    const auto board =
        dialog->addChild(NineSlice::create("boardBg.png", Insets::all(10), {200, label->height() + 55}),
                         GameHelper::getCenter());
    board->addChild(label, {15, 40});
    // The two buttons are placed 70 apart, so a limit of 68 keeps long translations from
    // overlapping.
    addButton(*board, textButton("exit_mainGame_message_confirm", std::move(onConfirm)), {60, 25})
        ->shrinkToFit(kButtonWidth);
    addButton(*board, textButton("exit_mainGame_message_cancel", std::move(onCancel)), {130, 25})
        ->shrinkToFit(kButtonWidth);
    return dialog;
}

// Flips the tick and answers the new state. A box without a tick pointer fails the check and
// counts as not ticked.
bool UICustomLayerBuilder::toggleCheckBox(MenuItem& box) {
    Node* const tick = box.userData;
    if (!check(tick != nullptr, "not a dialog's check box")) return false;
    tick->setVisible(!tick->isVisible());
    return tick->isVisible();
}

}  // namespace lagoon
