/*
 * Builds the step board, the skip button and the end panel of the tutorial, and hands each one
 * back unattached for the caller to add and later remove. What a button does comes in as a
 * handler. Positions are counted from the centre of the screen through fromCentre(), and
 * keptOnScreen() then pulls the step board and the skip button inwards where the screen is too
 * narrow. The step board and the end panel start invisible and fade in by their own actions.
 */
#include "battle/tutorial/TutorialBoards.h"

#include <algorithm>

#include "foundation/helper/GameHelper.h"

namespace lagoon::tutorial_boards {
namespace {

constexpr Size kStepTextBox{230, 54};
constexpr Color kQuietCaption{218, 218, 218};
constexpr float kEndTextWidth = 134;
constexpr float kEndFadeSeconds = 0.2f;
constexpr int kEndShadeOpacity = 128;
constexpr int kEndMenuTag = 100;

Ref<Node> captionedPlate(std::string_view picture, std::string_view captionKey, Color color) {
    auto plate = Sprite::create(picture);
    plate->addChild(Label::create(GameHelper::getStringByKey(captionKey), "Arial", 12, color),
                    plate->center());
    return plate;
}

// Each state needs a plate and a label of its own, as a node can have only one parent; the caption
// turns from grey to white while pressed.
Ref<MenuItem> createQuietButton(std::string_view captionKey, MenuItem::Handler handler) {
    return MenuItem::createWithNodes(captionedPlate("skipbg.png", captionKey, kQuietCaption),
                                     captionedPlate("skipbg_cli.png", captionKey, color::kWhite), nullptr,
                                     std::move(handler));
}

/// Moves a centred node of that size sideways until it lies wholly on a narrow screen.
float keptOnScreen(float x, float width) {
    constexpr float kMargin = 2;
    const Rect screen = Director::shared().visibleRect();
    const float half = width / 2 + kMargin;
    // std::clamp needs its lower bound not above the upper one, hence the inner max: a node wider
    // than the screen is lined up with the left edge. On a screen from 0 to 480, a width of 100
    // gives a half of 52 and an x between 52 and 428.
    return std::clamp(x, screen.minX() + half, std::max(screen.minX() + half, screen.maxX() - half));
}

void fadeInWhole(Node& node, float seconds) {
    GameHelper::setOpacityRecursive(&node, 0, 0);
    GameHelper::fadeNode(&node, kOpaque, seconds, true, false);
}

}  // namespace

Vec2 fromCentre(float x, float y) { return GameHelper::caculatePosition2(GameHelper::getCenter(), {x, y}); }

Ref<Node> createStepBoard(std::string_view text, bool withPlusButton, MenuItem::Handler onClose) {
    const bool chinese = GameHelper::isChinese();
    auto board = Sprite::create("tutorial_bg.png");
    auto label =
        board->addChild(Label::create(text, "Arial", chinese ? 16 : 12, kStepTextBox, TextAlignment::Left),
                        board->at(0.28f, chinese ? 0.72f : 0.68f));
    label->setAnchor(anchor::kTopLeft);

    if (withPlusButton) {
        auto plus = board->addChild(Sprite::create("plus2.png"),
                                    label->position() + (chinese ? Vec2{35, 4} : Vec2{28, 4}));
        plus->setAnchor(anchor::kTopLeft);
        plus->setScale(chinese ? 1 : 0.8f);
    }
    addButton(*board, MenuItem::create("prompt_close.png", "prompt_close_cli.png", std::move(onClose)),
              board->at(1, 1) + Vec2{-4, -8});

    const float x = keptOnScreen(fromCentre(-125, 0).x, board->width());
    // This is a screen height plus the board's own above the centre, so the fade is over, out of
    // sight, before the drop begins.
    board->setPosition({x, fromCentre(0, GameHelper::visibleSize().height + board->height()).y});
    fadeInWhole(*board, 0.3f);
    board->run(sequence(delay(0.3f), easeElasticOut(moveTo(1, {x, fromCentre(0, 147).y}))));
    return board;
}

Ref<Node> createSkipButton(MenuItem::Handler onSkip) {
    auto button = createQuietButton("playerGuideSkip", std::move(onSkip));
    const Vec2 place = fromCentre(388, -184);
    auto menu = Menu::create({button});
    menu->setPosition({keptOnScreen(place.x, button->width()), place.y});
    return menu;
}

Ref<Node> createEndPanel(MenuItem::Handler onReplay, MenuItem::Handler onLeave) {
    auto panel = make<Layer>();
    auto shade = make<ColorLayer>(color::kBlack, 0);
    shade->run(fadeTo(kEndFadeSeconds, kEndShadeOpacity));
    // The shade is itself a button, and stays out of `content`, whose fade would drive it to full
    // opacity. onLeave is copied here because the play button takes it below.
    addButton(*panel, MenuItem::createWithNodes(shade, nullptr, nullptr, onLeave), panel->center());

    auto content = panel->addChild(make<Node>());
    auto speech = content->addChild(Sprite::create("tutorial_endbg.png"), fromCentre(48, 95));
    speech->addChild(
        Label::create(GameHelper::getStringByKey("playerGuideExitText"), "Arial", 12, {kEndTextWidth, 0}),
        speech->center());
    content->addChild(Sprite::create("tutorial_fish.png"), fromCentre(-189, -29))->setFlipX(true);

    auto menu = content->addChild(Menu::create(), Vec2{}, 0, kEndMenuTag);
    menu->addChild(createQuietButton("playerGuideReview", std::move(onReplay)), fromCentre(48, -152));
    menu->addChild(GameHelper::captionedButton("tutorial_again", "tutorial_play", std::move(onLeave)),
                   fromCentre(48, -74));
    fadeInWhole(*content, kEndFadeSeconds);
    return panel;
}

}  // namespace lagoon::tutorial_boards
