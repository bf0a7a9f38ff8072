// The dialogs, messages and widgets that all screens share, each on plain water.

#include "drive/Registry.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/DiamondDisplayLayer.h"
#include "foundation/widgets/GrayImage.h"
#include "foundation/widgets/HXFitSprite.h"
#include "foundation/widgets/KvAnimateLabel.h"
#include "foundation/widgets/KvBadgeNumber.h"
#include "foundation/widgets/KvSlider.h"
#include "foundation/widgets/KvSlot.h"
#include "foundation/widgets/KvSprite.h"
#include "foundation/widgets/KvSwitcher.h"
#include "foundation/widgets/StrokeLabel.h"

namespace lagoon {
namespace {

using Builder = UICustomLayerBuilder;
using Type = UICustomLayerType;

// The language is asked for on each call. Because shortText and longText are functions and not
// constants, their texts are chosen when a screen is shown, not while the table is built.
std::string say(const char* chinese, const char* english) {
    return GameHelper::isChinese() ? chinese : english;
}
std::string shortText() { return say("金币不足！", "Not enough coins!"); }
std::string longText() {
    return say("一段时间内，捕获的每条鱼都能获得双倍金币。",
               "For a while, every fish that you catch pays double coins.");
}

// Starts the game, replaces its scene with a new one that holds only a blue layer, and lets build
// fill it. The scene is already running when build is called, because the message and loading
// builders pass no scene to their helpers.
std::function<void(Driver&)> onWater(std::function<void(Scene&)> build) {
    return [build = std::move(build)](Driver& driver) {
        driver.launch();
        const auto scene = make<Scene>();
        scene->addChild(make<ColorLayer>(Color{18, 143, 184}, kOpaque));
        Director::shared().runScene(scene);
        build(*scene);
        driver.wait(1);
    };
}

// Answers a dialog that changes its quantity by delta. The count starts at 9 and stays within 1 to
// 999, so a step of -1 at 1 leaves 1; each answer carries the new count and a fixed 5.
struct Basket : UICustomLayerAlertProtocol {
    int count = 9;
    std::optional<PropQuantity> propNumChanged(int delta) override {
        count = std::clamp(count + delta, 1, 999);
        return PropQuantity{count, 5};
    }
};

std::function<void(Driver&)> alert(Type type) {
    return onWater([type](Scene& scene) {
        // The dialog is given a pointer to the basket and stays up after this lambda has returned,
        // so the basket is static. Its count also carries over to a later alert in the same run.
        static Basket basket;
        // Takes the dialog to be the scene's last child, which holds because it is added after the
        // water. With another node added later, close would remove that one instead.
        const auto close = [&scene] { scene.children().back()->removeFromParent(); };
        AlertContent content{.type = type,
                             .diamond = type != Type::Confirm,
                             .backdrop = 1,
                             .onConfirm = close,
                             .onClose = close,
                             .delegate = &basket};
        // Tips and Choose carry their text in tips and have a check box; the other types carry it
        // in description.
        if (type == Type::Tips || type == Type::Choose) {
            content.tips = longText();
            content.onCheckBox = Builder::toggleCheckBox;
        } else {
            content.description = longText();
        }
        if (type == Type::Buy || type == Type::BuyAndUse) {
            content.name = say("双倍得分", "Double Score");
            content.priceText = say("5金钻", "5 diamonds");
        }
        scene.addChild(Builder::alertLayerWithPropName(content));
    });
}

void addTextBoxes(Scene& scene) {
    using enum GameHelper::ArrowSide;
    scene.addChild(GameHelper::showBlackMessage(longText()), {100, 270});
    scene.addChild(GameHelper::showBlackMessageWithStr(shortText(), 0), {284, 270});
    scene.addChild(GameHelper::showBlackAndWhiteText(longText(), 140, true), {468, 270});
    scene.addChild(GameHelper::showLeftBlackAndWhiteText(longText(), 140, true), {100, 180});
    // x is raised before it is used, so the four arrowed boxes stand at 83, 216, 349 and 482.
    float x = -50;
    for (const auto side : {Below, Above, Left, Right}) {
        scene.addChild(GameHelper::showBlackWithArrow(shortText(), 80, 12, side, false), {x += 133, 50});
    }
    GameHelper::showNoResponseUnder2G();
}

void addBubbles(Scene& scene) {
    using enum UICustomMessageLayerDirection;
    // All four bubbles are given the same centre, so their sides alone keep them apart; only Below
    // has the long text.
    for (const auto side : {Below, Right, Above, Left}) {
        const std::string text = side == Below ? longText() : shortText();
        scene.addChild(Builder::messageLayer(text, side, GameHelper::getCenter(), 50, 0, {}));
    }
    scene.addChild(Builder::fingerSpriteAtPosition(GameHelper::getCenter()));
}

void addPrompts(Scene& scene) {
    scene.addChild(Builder::buildPrompt({150, 160}, longText(), 220, {}, shortText()));
    scene.addChild(Builder::buildPrompt({410, 160}, longText(), 220, {}, Builder::kButtonRequest));
}

void addTeachingMask(Scene& scene) {
    const Vec2 point{380, 220};
    scene.addChild(Sprite::create("card_double.png"), point);
    // The mask gets a sprite of its own, since a node can have only one parent. It is the same
    // picture at the same point as the card added above, so the two coincide.
    scene.addChild(
        GameHelper::blackMaskWithPositionAndMenuSelect(Sprite::create("card_double.png"), point, {}, {}));
    scene.addChild(GameHelper::fingerSpriteAtPosition(point));
}

void addControls(Scene& scene) {
    // Makes a new sprite on each call: card_ball.png is used three times here, and one node cannot
    // sit in several places.
    const auto picture = [](const char* name) { return Sprite::create(name); };
    // Both bars of the slider are the same picture, so its first child is tinted dark to tell the
    // two apart.
    scene
        .addChild(KvSlider::create(picture("loading_bar.png"), picture("loading_bar.png"),
                                   picture("public_plus.png"), picture("public_plus_cli.png"), {30, 30}),
                  {284, 290})
        ->children()
        .front()
        ->setColor(Color{40, 60, 110});
    scene.addChild(KvSwitcher::create(picture("public_price_bg.png"), {85, 21}, picture("public_minus.png"),
                                      picture("public_minus_cli.png"), {21, 19}),
                   {500, 290});
    scene
        .addChild(KvSlot::create({picture("card_ball.png"), picture("card_laser.png"),
                                  picture("card_pause.png"), picture("card_ball.png")},
                                 KvSlot::Direction::Up),
                  {70, 200})
        ->start(1, KvSlot::Direction::Up, 2, 0.8f, 0);
    scene.addChild(make<DiamondDisplayLayer>(310));

    scene.addChild(GrayImage::create("card_laser.png"), {150, 200});
    scene.addChild(GameHelper::createWithSprite(*GameHelper::getCoinIcon(200, false, 0, true)), {230, 200});
    scene.addChild(KvBadgeNumber::createWithCount(7), {300, 220});
    scene.addChild(KvBadgeNumber::createWithCount(128), {300, 190});
    scene.addChild(HXFitSprite::create("use_bg.png", HorizontalInsets{20, 20}, 170), {440, 230});
    scene.addChild(GameHelper::createLabel(shortText(), "Arial", 14), {440, 195});
    scene.addChild(
        StrokeLabel::create(Label::create(shortText(), "Arial-Bold", 16), {74, 38, 4}, color::kYellow, 2),
        {370, 150});

    // A tinted sprite shows its tint and opacity on what it holds.
    const auto tinted = scene.addChild(KvSprite::create(), {130, 140});
    // addChild returns the child, so the scale of 0.5 affects the picture alone and not the label
    // or the parent.
    tinted->addChild(picture("card_ball.png"), {-18, 0})->setScale(0.5f);
    tinted->addChild(Label::create(say("染色", "Tinted"), "Arial", 10), {18, 0});
    tinted->setColor(Color{120, 200, 255});
    tinted->setOpacity(160);
    // A plain label rolls its number up as well as a digit strip does.
    const auto rolling = scene.addChild(
        KvAnimateLabel::createAnimateWithLabelTTF(Label::create("0", "Arial", 14)), {230, 140});
    // The format has a single %d, which the value fills: 1250 ends as "1250 points". It is set
    // before the value so that the rolling number already carries it.
    rolling->setFormatStr(say("共%d分", "%d points"));
    rolling->setValue(1250);

    float x = -30;
    // Places the icons at x 70, 170, 270 and 370, with a tenth of the coins as the third argument:
    // 20, 100, 1000 and 5000. The icon after the loop follows at 470.
    for (const int coins : {200, 1000, 10000, 50000}) {
        scene.addChild(GameHelper::getCoinIcon(coins, true, coins / 10, true), {x += 100, 80});
    }
    scene.addChild(GameHelper::getCoinIcon(60, true, 5, false), {x + 100, 80});
}

const Screens kScreens{
    {"dialog-tips", alert(Type::Tips)},
    {"dialog-buy", alert(Type::Buy)},
    {"dialog-use", alert(Type::Use)},
    {"dialog-buy-and-use", alert(Type::BuyAndUse)},
    {"dialog-confirm", alert(Type::Confirm)},
    {"dialog-choose", alert(Type::Choose)},
    {"dialog-exit", onWater([](Scene& scene) { scene.addChild(Builder::alertLayer(longText(), {}, {})); })},
    {"message", onWater([](Scene&) { GameHelper::showMessage(shortText()); })},
    {"message-long", onWater([](Scene&) { GameHelper::showMessage(longText()); })},
    {"loading-indicator", onWater([](Scene&) { GameHelper::showLoading(true, true); })},
    {"text-boxes", onWater(addTextBoxes)},
    {"bubbles", onWater(addBubbles)},
    {"prompts", onWater(addPrompts)},
    {"prompt-card", onWater([](Scene& scene) {
         // The cannon frames are loaded first, so that they are there when the prompt for card
         // 1206 is built.
         GameHelper::addSpriteFramesWithFile("cannons.plist");
         scene.addChild(Builder::buildPromptForCard({284, 250}, longText(), 260, 1206, {}, {}, ""));
     })},
    {"teaching-mask", onWater(addTeachingMask)},
    {"widgets", onWater(addControls)},
};

}  // namespace
}  // namespace lagoon
