/*
 * Builds the prompt that shows a list of rewards, and closes it again. showGiftWithArrary turns
 * the stored list into items and constructs a GiftPrompt, which lays down a shade, a board, a
 * title bar and the item pictures. All but the shade hang from board_, so the board has to be made
 * before them. A closable prompt stays until closeClicked removes it; any other removes itself
 * after a few seconds.
 */
#include "data/gifts/GiftPrompt.h"

#include "data/gifts/GiftLayout.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kTouchPriority = -256;
constexpr int kShadeOpacity = 100;
constexpr float kFadeSeconds = 0.3f;
constexpr float kStaySeconds = 3;

constexpr float kMiddle = GiftLayout::kBoardWidth / 2;
constexpr float kHeightBelowText = 140;
constexpr Size kTextColumn{150, 0};
constexpr Insets kBoardInsets = Insets::all(30);
constexpr Color kTextColor{254, 247, 184};
constexpr Color kTitleColor{77, 42, 0};
constexpr float kTitleShare = 0.8f;  // of the bar's width, between its rivets
constexpr int kTitleBarDepth = 3;
constexpr int kPhoneCreditDepth = 10;
constexpr float kGemScale = 0.8f;

bool isGem(int code) { return code == 401 || code == 402 || code == GiftItem::kGem; }

/// The item's picture, fitted to its slot, with its count. An item without a picture shows the count alone.
Ref<Sprite> itemPicture(const GiftItem& item) {
    const std::string name = GameHelper::propNamneWithTypeAndNumber(item.kind, item.code);
    const auto picture = name.empty() ? Sprite::create() : Sprite::create(name);
    // An empty sprite has no width, and the scale below would divide by zero. It is given the size
    // of a slot, which also leaves room to place the count.
    if (picture->width() == 0) picture->setContentSize({GiftLayout::kItemWidth, GiftLayout::kItemWidth});
    // The longer side decides, so the proportions are kept: a picture of 100 by 80 gets a scale of
    // 0.5.
    picture->setScale(GiftLayout::kItemWidth / std::max(picture->width(), picture->height()));
    if (item.count == 0) return picture;

    const auto count =
        GameHelper::createAtlasLabel(std::to_string(item.count), "level_number.png", 20, 32, '0');
    // A child is scaled along with its parent. Dividing by the picture's scale cancels that: under
    // a picture at 0.5 the label is doubled and appears at its own size.
    count->setScale(count->scale() / picture->scale());
    count->setAnchor(anchor::kCenter);
    // The position is in the picture's own unscaled coordinates: centered for coins, otherwise 10
    // units in from the right edge.
    picture->addChild(count,
                      {item.code == GiftItem::kCoins ? picture->width() / 2 : picture->width() - 10, 10});
    if (isGem(item.code)) picture->setScale(kGemScale);
    return picture;
}

/// Opacity does not pass to children, so each part fades by itself.
void fadeFromClear(Node& part, const Action& fade) {
    part.setOpacity(0);
    part.run(fade);
    for (const Ref<Node>& child : part.children()) fadeFromClear(*child, fade);
}

}  // namespace

// The list must not be empty, since its first item is read at once; showGiftWithArrary sees to
// that.
GiftPrompt::GiftPrompt(std::vector<GiftItem> items, Ref<Node> title, std::string_view text, bool closable) {
    setContentSize(Director::shared().designSize());
    setPosition(GameHelper::getCenter());
    // Phone credit is recognized only as the first item. It then replaces the caller's text with
    // its own and gets its own lines on the board.
    const bool isPhoneCredit = items.front().code == GiftItem::kPhoneCredit;

    addShade();
    addBoard(isPhoneCredit ? GameHelper::getStringByKey("canAwardTip") : text);
    addTitleBar(std::move(title));
    if (isPhoneCredit) addPhoneCredit(items.front().count);
    // Phone credit is shown as text, so it has to go before addItems counts the items, or it would
    // take up a slot.
    std::erase_if(items, [](const GiftItem& item) { return item.code == GiftItem::kPhoneCredit; });
    addItems(items);

    if (closable) {
        // The button must be on the board before the fade starts, because fadeFromClear reaches
        // only the children that exist when it is called.
        addCloseButton();
        fadeFromClear(*board_, fadeIn(kFadeSeconds));
    } else {
        const Action appearance = sequence(fadeIn(kFadeSeconds), delay(kStaySeconds), fadeOut(kFadeSeconds));
        fadeFromClear(*board_, appearance);
        // The prompt waits as long as the board's whole appearance, 0.3 + 3 + 0.3 = 3.6 seconds,
        // and then goes, taking the shade with it.
        run(sequence(delay(appearance.duration()), removeSelf()));
    }
}

void GiftPrompt::addShade() {
    // The shade starts clear and darkens only after the board has had its 0.3 seconds to fade in.
    // It is added as a menu item with no action, at the same touch priority as the close button.
    const auto shade = make<ColorLayer>(color::kBlack, 0, contentSize());
    shade->run(sequence(delay(kFadeSeconds), fadeTo(0.2f, kShadeOpacity)));
    addButton(*this, MenuItem::createWithNodes(shade, nullptr, nullptr, {}), center(), 0, kTouchPriority);
}

void GiftPrompt::addBoard(std::string_view text) {
    const auto label = Label::create(text, "Arial-BoldMT", 12, kTextColor, kTextColumn);
    // The board grows with its text, so the label is made first and measured. A label 30 high
    // gives a board of 170 and is placed at 170 * 0.9 - 15 = 138.
    const Size size{GiftLayout::kBoardWidth, label->height() + kHeightBelowText};
    board_ = addChild(NineSlice::create("shtj_bg.png", kBoardInsets, size), center());
    board_->addChild(Sprite::create("tzs_scores_bg.png"), {kMiddle, 80})->setScale(0.8f);
    board_->addChild(NineSlice::create("Transparent-board.png", kBoardInsets, GiftLayout::kPlate.size),
                     GiftLayout::kPlate.center());
    board_->addChild(label, {kMiddle, size.height * 0.9f - label->height() / 2});
}

void GiftPrompt::addTitleBar(Ref<Node> title) {
    const auto bar = Sprite::create("mold_01.png");
    const float y = board_->height() + bar->height() / 2;
    board_->addChild(bar, {kMiddle, y}, kTitleBarDepth);
    board_->addChild(Sprite::create("mold_02.png"), {44, y})->setAnchor(anchor::kRight);
    const auto rightEnd = board_->addChild(Sprite::create("mold_02.png"), {158, y});
    rightEnd->setAnchor(anchor::kLeft);
    rightEnd->setFlipX(true);
    // The links lie 12 units outside either end of the bar, whatever its width.
    for (const float x : {-12.0f, bar->width() + 12}) {
        bar->addChild(Sprite::create("link.png"), {x, bar->height() / 2 - 4})->setAnchor(anchor::kTop);
    }
    if (!title) title = Label::create(GameHelper::getStringByKey("sail_award_title"), "Arial", 13);
    // Only text is tinted; a title of another node type, such as a picture, keeps its colors.
    if (dynamic_cast<Label*>(title.get())) title->setColor(kTitleColor);
    title->shrinkToFit(bar->width() * kTitleShare);
    bar->addChild(title, bar->center());
}

void GiftPrompt::addPhoneCredit(int amount) {
    board_->addChild(Label::create(formatText("%d元%s", amount, "话费"), "Arial", 13, kTextColor),
                     {kMiddle, 105}, kPhoneCreditDepth);
    const std::string note =
        GameHelper::formatStringByKey("get_call_free_indes", KeyValueStore::shared().getText("customPhone"));
    const auto label = Label::create(note, "Arial", 10, kTextColor, kTextColumn, TextAlignment::Left);
    // Anchored at its top, so that a longer note grows downward from 92.
    board_->addChild(label, {kMiddle, 92}, kPhoneCreditDepth)->setAnchor(anchor::kTop);
}

void GiftPrompt::addItems(const std::vector<GiftItem>& items) {
    // There is one slot for each item. When phone credit was the only gift, the list is empty here
    // and nothing is added.
    const GiftLayout layout = GiftLayout::forCount(static_cast<int>(items.size()));
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto picture = board_->addChild(itemPicture(items[index]), layout.slots[index]);
        // Multiplied, not set, to keep the scale that itemPicture chose for each picture.
        picture->setScale(picture->scale() * layout.scale);
    }
}

void GiftPrompt::addCloseButton() {
    board_->addChild(Sprite::create("chain.png"), board_->at(1, 1) + Vec2{25, -55});
    const auto button = MenuItem::create("close.png", "close_click.png", GameHelper::closeClicked);
    // closeClicked is shared by all prompts and finds the one to remove through this pointer.
    button->userData = this;
    addButton(*board_, button, board_->at(1, 1) + Vec2{40, -20}, 0, kTouchPriority);
    // The return controller gets the same handler as the button, so both ways of closing run the
    // same steps.
    AndroidReturnController::sharedController().push(this, button.get(), GameHelper::closeClicked);
}

Ref<Sprite> GameHelper::showGiftWithArrary(const Array& list, Ref<Node> title, std::string_view text,
                                           bool closable) {
    std::vector<GiftItem> items = giftItems(list);
    // With nothing to show, the caller still gets a node and not a null reference.
    if (items.empty()) return Sprite::create();
    return make<GiftPrompt>(std::move(items), std::move(title), text, closable);
}

void GameHelper::closeClicked(MenuItem& item) {
    playButtonSound();
    AndroidReturnController::sharedController().close();
    Node* prompt = item.userData;
    // Without a prompt attached, a click only plays the sound and closes the controller's entry.
    if (!prompt) return;
    prompt->removeFromParent();
    engine::postNotification(notice::kGiftPromptClosed, StringFromIntValue(prompt->tag()));
}

}  // namespace lagoon
