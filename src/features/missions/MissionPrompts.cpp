/*
 * Builds the layers that open and close a timed mission, without showing or removing them. Each
 * board is a PromptBoard stacked from lines, and the player's answer goes back through the
 * callback that the caller passed in. The offer fades in over a shade and a touch blocker, while
 * the result is a shade that carries a board only after a loss.
 */
#include "features/missions/MissionPrompts.h"

#include "features/missions/MissionLayer.h"
#include "features/missions/PromptBoard.h"
#include "features/rewards/Trimmings.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

constexpr float kOfferWidth = 220;
constexpr float kOfferTextWidth = 165;
constexpr Color kOfferText{255, 244, 172};
constexpr int kOfferShade = 127;
constexpr int kResultShade = 150;
constexpr float kFadeSeconds = 0.3f;
constexpr int kLeftAndAbove = 0b1100;

// The first fish is lowest, as on the board that follows.
Ref<Node> fishList(const MissionData& mission) {
    constexpr float kFishX = -22.5f;
    constexpr float kCountX = 10;
    auto list = make<Node>();
    float y = 0;
    for (const MissionData::Slot& slot : mission.usedSlots()) {
        // Pictures and counts are placed by their middles, so the first row sits at 12.5 and the
        // next at 37.5.
        const float middle = y + MissionLayer::kRowHeight / 2;
        list->addChild(MissionLayer::fishPicture(slot.kind), {kFishX, middle});
        list->addChild(MissionLayer::countLabel(std::to_string(slot.target)), {kCountX, middle})
            ->setAnchor(anchor::kLeft);
        y += MissionLayer::kRowHeight;
    }
    // The width of 0 is deliberate: the board centres a line by its width, so x = 0 here falls on
    // the board's middle, with pictures to its left and counts to its right. The height must be
    // true, since the board's own height is summed from it.
    list->setContentSize({0, y});
    return list;
}

Ref<Node> rewardLine(const MissionData& mission) {
    const auto text = GameHelper::formatStringByKey("fish_mission_text2", mission.rewardCount);
    const auto icon = Sprite::create(mission.paysDiamonds() ? "diamond_l.png" : "gold-icon.png");
    icon->shrinkToFit(16);
    return makeRow({Label::create(text, "Helvetica", 12, kOfferText), icon});
}

Ref<Node> offerBoard(const MissionData& mission, std::function<void()> onAccept) {
    const auto accept = MenuItem::create("use_bg.png", "use_bg_cli.png", std::move(onAccept));
    addCaption(*accept, GameHelper::getStringByKey("coinDeliveredOK"), 12, color::kBlack, "Helvetica");

    const auto title = GameHelper::createLabel(GameHelper::getStringByKey("fish_mission_title"), "Helvetica",
                                               12, kOfferText, kOfferText, kLeftAndAbove);
    const auto task = Label::create(GameHelper::getStringByKey("fish_mission_text1"), "Helvetica", 12,
                                    kOfferText, {kOfferTextWidth, 0});
    // An empty line as high as the button, which keeps room for it at the bottom of the board. The
    // button itself is added separately, through addButton.
    const auto buttonRoom = Sprite::create(Size{0, accept->height()});

    auto board = PromptBoard::create(
        "boardBg.png", kOfferWidth,
        {{title}, {task, 10}, {fishList(mission), 5}, {rewardLine(mission), 5}, {buttonRoom, 5}});
    // The last line ends at the bottom margin, so this centre puts the button exactly over the
    // room kept for it.
    addButton(*board, accept, {kOfferWidth / 2, PromptBoard::kMargin + accept->height() / 2});
    return board;
}

Ref<Node> lossBoard(std::function<void()> onClose) {
    // The text wraps at 30% of the visible width, and the board adds a margin on either side of
    // it.
    const float textWidth = GameHelper::visibleSize().width * 0.3f;
    auto board = PromptBoard::create(
        "boardBg.png", textWidth + 2 * PromptBoard::kMargin,
        {{Label::create(GameHelper::getStringByKey("mission_fai_title"), "Arial", 14)},
         {Label::create(GameHelper::getStringByKey("mission_fai_desc"), "Arial", 11, Size{textWidth, 0}),
          10}});

    // The return controller's entry is closed first, while the board still exists, because onClose
    // may lead to its removal.
    const MenuItem::Handler close = [onClose = std::move(onClose)] {
        AndroidReturnController::sharedController().close();
        onClose();
    };
    // The same handler goes to the close button and to the return controller, so both ways out do
    // the same steps.
    AndroidReturnController::sharedController().push(board.get(), board->addCloseButton(close).get(), close);
    return board;
}

}  // namespace

Ref<Node> getMissionRewardInfoPrompt(const MissionData& mission, std::function<void()> onAccept) {
    auto layer = make<Layer>();

    // A button rather than a mask: while the offer is hidden with the battle's bars it must take no touches.
    const auto shade = make<ColorLayer>(color::kBlack, 0);
    // The shade is created at opacity 0, so this fade starts from clear.
    shade->run(fadeTo(kFadeSeconds, kOfferShade));
    layer->addChild(shade);
    const auto blocker = make<MenuItem>();
    blocker->setContentSize(layer->contentSize());
    // Added before the board, so that the board and its accept button lie above the blocker.
    addButton(*layer, blocker, layer->center());

    const auto board = layer->addChild(offerBoard(mission, std::move(onAccept)), GameHelper::getCenter());
    // Sets the whole board to transparent at once, which gives the fade on the next line its
    // starting point.
    GameHelper::setOpacityRecursive(board.get(), 0, 0);
    GameHelper::setOpacityRecursive(board.get(), kOpaque, kFadeSeconds);
    return layer;
}

Ref<Node> generateResultLayer(bool success, std::function<void()> onClose) {
    auto mask = MaskLayer::create(kResultShade, false, false);
    // After a win onClose is dropped and nothing here will call it, so the caller needs its own
    // moment to remove the layer.
    if (!success) mask->addChild(lossBoard(std::move(onClose)), GameHelper::getCenter());
    return mask;
}

}  // namespace lagoon
