/*
 * Builds two purchase popups and returns them without attaching them to a scene; it also fetches
 * an order id from the platform. Neither popup runs a clock or closes itself. The gold prompt
 * leaves its seconds in userObject and a tag on the countdown label, and the introduction board
 * leaves its list of faded nodes in userObject and a pointer to itself on the close button, so
 * that the caller's code can do the rest.
 */
#include "economy/products/PurchaseManager.h"
#include "economy/ui/PanelParts.h"
#include "foundation/widgets/MaskLayer.h"
#include "platform/Activity.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kOfferSeconds = 10;
constexpr Color kInk{84, 58, 28};
constexpr float kBuyButtonWidth = 70;

// The glyphs are cut from a strip of 15 by 17 cells that starts at '0', so only plain digits have
// a picture. A minus sign or a comma comes before '0' and has none.
Ref<CharMapLabel> addAmount(Node& parent, int amount, float scale, Vec2 position) {
    auto label = CharMapLabel::create(std::to_string(amount), "addCoin_2.png", {15, 17}, '0');
    label->setAnchor(anchor::kCenter);
    label->setScale(scale);
    return parent.addChild(label, position);
}

Ref<MenuItem> buyButton(std::string_view captionKey, MenuItem::Handler buy) {
    return captioned(wideButton("ym_rec", kBuyButtonWidth, std::move(buy)), text(captionKey),
                     {.size = 12, .bold = true});
}

Ref<Label> addLine(Node& prompt, std::string_view words, Color color, Vec2 topLeft, float width = 0) {
    return addText(prompt, words, {.size = 10, .color = color, .anchor = anchor::kTopLeft, .width = width},
                   topLeft);
}

Ref<Label> addCountdown(Node& prompt, Vec2 topLeft) {
    auto label = addLine(prompt, GameHelper::formatStringByKey("gold_unenough_time", kOfferSeconds),
                         color::kRed, topLeft);
    // The tag is how the label can be found again to rewrite the seconds; the text set here stays
    // at ten until then.
    label->setTag(GameHelper::kGoldPromptCountdownTag);
    return label;
}

// Sets one line above the centre and, below it, a row of four labels that must read as a single
// sentence, because each label has only one colour.
void addChinesePlea(Node& prompt, Vec2 center) {
    addText(prompt, text("gold_unenough_prompt"), {.size = 10, .color = kInk, .anchor = anchor::kBottom},
            center);
    const std::array row{addCountdown(prompt, center),
                         addLine(prompt, text("gold_unenough_delete"), kInk, center),
                         addLine(prompt, text("gold_unenough_discount"), color::kRed, center),
                         addLine(prompt, text("gold_unenough_pro"), kInk, center)};
    // The row is centred by its total width. With widths 40, 60, 50 and 30 around x 100, it starts
    // at 10 and the labels stand at 10, 50, 110 and 160. They are anchored on the left, so x is
    // their left edge. Nothing moves them again if the countdown's text later changes width.
    float x = center.x;
    for (const Ref<Label>& label : row) x -= label->width() / 2;
    for (const Ref<Label>& label : row) {
        label->setPositionX(x);
        x += label->width();
    }
}

void addEnglishPlea(Node& prompt, Vec2 center) {
    constexpr float kWidth = 160;
    const Vec2 left = center - Vec2{kWidth / 2, 0};
    addLine(prompt, "You have been very close to the first, please continue to fishing.", kInk,
            left + Vec2{0, 32}, kWidth);
    // The countdown stands on the leading blanks.
    const Vec2 second = left + Vec2{0, 7};
    const auto warning =
        addLine(prompt, "                               you will lose the opportunity to purchase this", kInk,
                second, kWidth);
    addCountdown(prompt, second);
    // Placed by the measured height of the wrapped warning, so this line stays right under it
    // however many lines it takes.
    addLine(prompt, "discount at 50%.", color::kRed, second - Vec2{0, warning->height()}, kWidth);
}

Ref<Node> addItemBox(Node& board, float x) {
    const auto box = addBoard(board, "versus_module6.png", 10, {60, 70}, {x, 80});
    addPicture(*box, "versus_jlbg.png", box->center())->shrinkToFit(54, 64);
    return box;
}

void addCoinGift(Node& box, int coins) {
    const float middle = box.width() / 2;
    addPicture(box, GameHelper::localize("zeng2.png"), {middle, 55});
    // Larger sums get smaller digits to stay inside the 60 wide box. At 15 a digit, 10000 takes 45
    // at scale 0.6, and 100000 takes 45 at scale 0.5.
    addAmount(box, coins, coins <= 10000 ? 0.6f : 0.5f, {middle, 35});
    addPicture(box, "award_coin.png", {middle, 16}, 0.5f);
}

// Walks the tree depth first, each node before its children. A menu is listed, but the walk does
// not go into it.
void collect(Node& node, GameHelper::NodeList& pieces) {
    pieces.push_back(&node);
    // A menu fades its buttons itself.
    if (dynamic_cast<Menu*>(&node)) return;
    for (const Ref<Node>& child : node.children()) collect(*child, pieces);
}

// Has to run once the board is complete: a piece added later would neither fade in nor be in the
// list kept in userObject.
void fadeInPieces(Node& board) {
    GameHelper::NodeList pieces;
    collect(board, pieces);
    for (Node* piece : pieces) {
        piece->setOpacity(0);
        piece->run(fadeIn(0.2f));
    }
    board.userObject = std::move(pieces);
}

}  // namespace

Ref<Node> GameHelper::showGoldUnenoughPrompt(MenuItem::Handler buy) {
    auto prompt = make<Node>();
    prompt->addChild(MaskLayer::create(125, true, false));
    addBoard(*prompt, "boardBg.png", 16, {234, 199}, canvas(480, 320));
    const Vec2 note = canvas(480, 222);
    addBoard(*prompt, "versus_module6.png", 10, {174, byLanguage(61, 71)}, note);
    isChinese() ? addChinesePlea(*prompt, note) : addEnglishPlea(*prompt, note);

    addPicture(*prompt, "tzs_scores_bg.png", canvas(480, 322), 0.8f, 0)->setOpacity(125);
    addPicture(*prompt, "award_coin_bg2.png", canvas(480, 338), 0.7f);
    addAmount(*prompt, PurchaseManager::sharedManager().getProductCount(product::kHalfPriceCoins), 1,
              canvas(480, 396));
    addButton(*prompt, buyButton("buy_now", std::move(buy)), canvas(480, 454));
    // Kept as text and taken from the same constant as the label, so the count starts from the
    // number on show.
    prompt->userObject = std::to_string(kOfferSeconds);
    return prompt;
}

// The format must have a place for the price, a float. Either picture may be empty, and coins of
// zero or less get no box.
Ref<Node> GameHelper::showBuyIntroduceLayer(int coins, std::string_view picture1, std::string_view picture2,
                                            std::string_view format, MenuItem::Handler buy,
                                            MenuItem::Handler close, float price) {
    constexpr float kBoxPitch = 72;
    const Ref<Node> board = NineSlice::create("boardBg.png", Insets::all(16), {237, 174});
    const float middle = board->width() / 2;
    addPicture(*board, "tzs_scores_bg.png", {middle, board->height() - 11}, 1, -1);
    addText(*board, formatText(format, price), {.size = 12, .color = {255, 247, 127}, .width = 200},
            {middle, 140});

    std::vector<std::string_view> pictures{picture1, picture2};
    // An empty string_view equals "", so the shorter overload can pass {} for a second picture and
    // get no empty box.
    std::erase(pictures, "");
    const bool withCoins = isPassReview() && coins > 0;
    // Centres the boxes 72 apart, with withCoins adding one or nothing. Three boxes on the 237
    // wide board stand at 46.5, 118.5 and 190.5; a single one stands at 118.5.
    float x = middle - kBoxPitch * static_cast<float>(std::ssize(pictures) + withCoins - 1) / 2;
    for (const std::string_view picture : pictures) {
        // Hands over the current x and moves on by one pitch, so after the loop x is already the
        // place of the coin box.
        const Ref<Node> box = addItemBox(*board, std::exchange(x, x + kBoxPitch));
        addPicture(*box, picture, box->center(), 0.8f)->shrinkToFit(54);
    }
    if (withCoins) addCoinGift(*addItemBox(*board, x), coins);

    addButton(*board, buyButton("Immediately_with", std::move(buy)), {middle, 25});
    // Lets the close handler get from its button to the board. It is a plain pointer because the
    // board owns the button, and an owning one would keep both alive in a circle.
    addButton(*board, button("achievement_close", std::move(close)), board->at(1, 1) + Vec2{10, 0})
        ->userData = board.get();
    fadeInPieces(*board);
    return board;
}

Ref<Node> GameHelper::showBuyIntroduceLayer(int coins, std::string_view picture, MenuItem::Handler buy,
                                            MenuItem::Handler close, float price) {
    return showBuyIntroduceLayer(coins, picture, {}, text("the_skil_is_socool"), std::move(buy),
                                 std::move(close), price);
}

// Calls a Java method that takes nothing and returns a String. If the call yields no value, the
// result is an empty string, which callers must take as having no id.
std::string GameHelper::getHWOrderId() {
    const auto id = platform::ask<std::string>({"getSecurityRandom", "()Ljava/lang/String;"});
    if (!check(id.has_value(), "getSecurityRandom方法不存在, 无法获取OrderId!")) return {};
    logDebug("getSecurityRandom=%s", *id);
    return *id;
}

}  // namespace lagoon
