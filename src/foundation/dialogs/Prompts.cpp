// UICustomLayerBuilder: the speech bubble, the framed prompts and the finger.

#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/HXFitSprite.h"

namespace lagoon {
namespace {

using Builder = UICustomLayerBuilder;

constexpr float kPromptMargin = 15;
constexpr float kPromptTextSize = 12;
// Codes that differ only in their thousands share one card: 1103 and 103 both give 103.
constexpr int kCardCodeModulus = 1000;

/// How a bubble stands to its point, by UICustomMessageLayerDirection.
struct BubbleSide {
    Vec2 away;
    float arrowDegrees;
};
// Indexed by the direction's value, so the order must stay Below, Right, Above, Left.
constexpr BubbleSide kBubbleSides[] = {{{0, -1}, 180}, {{1, 0}, 90}, {{0, 1}, 0}, {{-1, 0}, -90}};

constexpr std::pair<int, std::string_view> kCardPictures[] = {
    {103, "card_pause.png"},     {104, "card_speedup.png"},   {105, "card_ball.png"},
    {107, "card_copy2.png"},     {109, "card_laser.png"},     {201, "card_up1.png"},
    {202, "card_up2.png"},       {203, "card_up3.png"},       {204, "card_up4.png"},
    {206, "card_double.png"},    {207, "card_fourfold.png"},  {208, "card_eightfold.png"},
    {301, "card_sharkbait.png"}, {304, "card_whalebait.png"}, {901, "card_badge.png"},
    {902, "card_energy.png"},
};

// The layer's constructor turns touch swallowing on; prompts must let the screen behind them keep
// working, so it is turned off again.
Builder::Dialog transparentToTouches() {
    auto layer = UICustomLayerAlertLayer::create();
    layer->setTouchEnabled(false);
    return layer;
}

Ref<Node> bubbleWith(std::string_view text) {
    constexpr float kMargin = 10;
    const float widest = GameHelper::visibleSize().width / 2 - 2 * kMargin;
    const auto label = Label::create(text, "Arial", 11);
    // The label is first made without a limit, so a short text gets a snug bubble and only a
    // longer one wraps. On a screen 480 wide the limit is 220, and the two margins bring the
    // bubble to 240, half the screen.
    if (label->width() > widest) label->setDimensions({widest, 0});
    auto bubble = NineSlice::create("blackTextBg.png", Insets::all(kMargin),
                                    {label->width() + 2 * kMargin, label->height() + 2 * kMargin});
    bubble->addChild(label, bubble->center());
    return bubble;
}

/// Lays "prompt_1.png" to "prompt_9.png" round a point, behind all else, and answers the area that they
/// cover.
Rect addFrame(Node& layer, Vec2 center, Size wanted) {
    constexpr int kBottomLeftPiece = 7;
    constexpr float kLeastInside = 10;

    const Size corner = Sprite::create("prompt_1.png")->contentSize();
    // The corners keep their size and only the inside stretches. With corners 20 wide, a wanted
    // width of 100 leaves 60 inside; a wanted width of 30 would leave -10, so the inside becomes
    // 10 and the frame 50. The returned area can therefore be larger than the wanted one.
    const Size inside{std::round(std::max(wanted.width - 2 * corner.width, kLeastInside)),
                      std::round(std::max(wanted.height - 2 * corner.height, kLeastInside))};
    // Half the inside plus half a corner is the way from the frame's centre to a corner piece's
    // centre: 30 + 10 = 40 in the example of 100.
    const Vec2 toCorner = inside.center() + corner.center();
    int piece = 1;
    // Rows run from top to bottom and columns from left to right, so piece 1 is the top left and
    // piece 7 the bottom left.
    for (const int row : {1, 0, -1}) {
        for (const int column : {-1, 0, 1}) {
            const Size size{column == 0 ? inside.width : corner.width,
                            row == 0 ? inside.height : corner.height};
            layer.addChild(HXFitSprite::create(formatText("prompt_%d.png", piece), HXEdgeInsets{}, size),
                           center + Vec2{column * toCorner.x, row * toCorner.y}, -1,
                           piece == kBottomLeftPiece ? Builder::kPromptCornerTag : kNoTag);
            ++piece;
        }
    }
    return Rect::around(center, {inside.width + 2 * corner.width, inside.height + 2 * corner.height});
}

}  // namespace

Builder::Dialog UICustomLayerBuilder::messageLayer(std::string_view text,
                                                   UICustomMessageLayerDirection direction, Vec2 point,
                                                   float distance, int seconds, std::function<void()> done) {
    constexpr float kArrowGap = 2;
    auto layer = transparentToTouches();
    const Ref<Node> bubble = layer->addChild(bubbleWith(text), point);
    // NoArrow is -1, which the cast turns into the largest size_t. It fails the range test, and
    // the bubble stays at the point without an arrow.
    if (const auto index = static_cast<std::size_t>(direction); index < std::size(kBubbleSides)) {
        const BubbleSide& side = kBubbleSides[index];
        // The middle of the edge that faces the point becomes the anchor. Above has away {0, 1},
        // which gives {0.5, 0}, the bottom edge; the bubble then grows away from the point, and
        // `distance` is the gap between the two.
        const Vec2 facingEdge = anchor::kCenter - side.away / 2;
        bubble->setAnchor(facingEdge);
        bubble->setPosition(point + side.away * distance);
        bubble
            ->addChild(Sprite::create("operate.png"),
                       bubble->at(facingEdge.x, facingEdge.y) - side.away * kArrowGap)
            ->setRotation(side.arrowDegrees);
    }

    constexpr float kFadeSeconds = 0.3f;
    // Both calls walk the children present now, so the arrow and the label must already be in
    // place. The duration of 0 hides them at once, before the fade starts.
    GameHelper::setOpacityRecursive(bubble.get(), 0, 0);
    GameHelper::fadeNode(bubble.get(), kOpaque, kFadeSeconds, /*recursive=*/true, /*remove=*/false);
    // With 3 seconds the bubble waits 0.3 s for the fade, stays for 3 s, is removed, and then
    // `done` is called. With 0 the middle step is empty and the bubble stays until the caller
    // removes the layer.
    bubble->run(sequence(delay(kFadeSeconds),
                         seconds > 0 ? sequence(delay(static_cast<float>(seconds)), removeSelf()) : Action(),
                         call(std::move(done))));
    return layer;
}

// Stacks the text and its optional companion round `point`, summing their heights on the way. The
// frame comes last because it needs that sum, and still lies behind the texts through its lower
// z-order.
Builder::Dialog UICustomLayerBuilder::buildPrompt(Vec2 point, std::string_view text, float width,
                                                  Handler onClose, std::string_view secondText) {
    auto layer = transparentToTouches();
    const auto addText = [&](std::string_view words, Color ink) {
        return layer->addChild(
            Label::create(words, "Arial", kPromptTextSize, ink, {width - 2 * kPromptMargin, 0}), point);
    };

    const Ref<Label> label = addText(text, color::kBlack);
    float contentHeight = label->height();
    if (secondText == kButtonRequest) {
        // The OK button shares its handler with the close button, so it takes a copy here; the
        // original is moved only at the end.
        const auto ok = GameHelper::captionedButton("achievement_getbg", "achievement_ok", onClose);
        constexpr float kGap = 5;
        // Each part shifts by half of the other's height plus the gap, which keeps the pair
        // centred. A text 20 high moves up 17.5 and a button 30 high moves down 12.5; together
        // they span 55, from -27.5 to 27.5.
        addButton(*layer, ok, point - Vec2{0, (label->height() + kGap) / 2});
        label->setPositionY(point.y + (ok->height() + kGap) / 2);
        contentHeight += ok->height() + kGap;
    } else if (!secondText.empty()) {
        // The warning stands on top of the text.
        const Ref<Label> warning = addText(secondText, color::kRed);
        warning->setPositionY(point.y + label->height() / 2);
        label->setPositionY(point.y - warning->height() / 2);
        contentHeight += warning->height();
    }

    // The close button hangs off the frame's top-right corner.
    constexpr Vec2 kCloseOffset{15, 5};
    const Rect frame = addFrame(*layer, point, {width, contentHeight + 2 * kPromptMargin});
    layer->addChild(
        GameHelper::menuWithName("prompt_close.png", "prompt_close_cli.png", "", std::move(onClose)),
        frame.at(1, 1) + kCloseOffset, 0, kPromptCloseTag);
    return layer;
}

Builder::Dialog UICustomLayerBuilder::buildPromptForCard(Vec2 point, std::string_view text, float width,
                                                         int cardCode, Handler onClose, Handler onUse,
                                                         std::string_view secondText) {
    const auto fromCenter = [](Vec2 offset) {
        return GameHelper::caculatePosition2(GameHelper::getCenter(), offset);
    };
    const int card = cardCode % kCardCodeModulus;
    auto layer = buildPrompt(point, text, width, std::move(onClose), secondText);
    layer->setPosition(GameHelper::visibleOrigin());
    // kPromptCloseTag sits on the menu, so the card's code goes on the item inside it.
    layer->childByTag(kPromptCloseTag)->children().front()->setTag(card);

    layer->addChild(Sprite::create("baitflare1.png"), fromCenter({0, 78}), -2)
        ->run(GameHelper::frameAction("baitflare", 9, 0.1f, 0));
    // A code that is missing from the table adds no picture; the prompt still opens.
    for (const auto& [code, picture] : kCardPictures) {
        if (code == card) layer->addChild(Sprite::create(picture), fromCenter({0, -72.5f}), 3);
    }

    // Piece 7 touches the frame's lower edge, so the use button follows that edge however tall the
    // text made the frame.
    const float frameBottom = layer->childByTag(kPromptCornerTag)->boundingBox().minY();
    addButton(*layer, GameHelper::captionedButton("anbg3", "use_anbg3", std::move(onUse)),
              {point.x, frameBottom - 14}, 2)
        ->setTag(cardCode);
    return layer;
}

Ref<Sprite> UICustomLayerBuilder::fingerSpriteAtPosition(Vec2 point) {
    constexpr Vec2 kLift{3.5f, 3.5f};
    auto finger = Sprite::create("finger1.png");
    finger->setAnchor(anchor::kBottomLeft);
    finger->setPosition(point);
    finger->setOpacity(0);
    // moveTo returns to the exact point in every round, so the lifts don't add up. In the first
    // round the finger is already there, which makes that step a pause of 0.2 s.
    finger->run(
        sequence(delay(0.1f), fadeIn(0.3f), forever(sequence(moveTo(0.2f, point), moveBy(0.2f, kLift)))));
    return finger;
}

}  // namespace lagoon
