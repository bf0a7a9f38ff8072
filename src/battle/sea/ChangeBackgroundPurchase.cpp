// The board on which the map chooser sells a locked map.

#include "battle/sea/ChangeBackground.h"
#include "data/DataManager.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "foundation/widgets/HXFitSprite.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

constexpr int kBoardTag = 24;
constexpr int kShadeTag = 25;
constexpr int kShadeDepth = 10;
constexpr int kBoardDepth = 11;
constexpr Size kBoardSize{180, 80};
constexpr float kBoardMargin = 10;
constexpr float kButtonWidth = 78;

// Uses the map number as it is, from 0, whereas the picture names count from 1. It is looked up on
// each call: once for the question and again for the charge.
int priceOf(int map) { return UMengParameterLoader::loadInt(formatText("background_price_%d", map)); }

Ref<Node> stretchedButtonPlate(std::string_view picture) {
    // Each end keeps half of the picture less 9, which leaves a band 18 wide in the middle to
    // stretch. A picture 60 wide keeps 21 at either end.
    const float end = Sprite::create(picture)->width() / 2 - 9;
    return HXFitSprite::createScaleSprite(HXFitSprite::Mode::Sideways, picture, {end, end, 0, 0},
                                          {kButtonWidth, 0});
}

}  // namespace

void ChangeBackground::showMessageWithIndex(int map) {
    showBlackLayer();
    // Added to the chooser itself rather than to content_, so it does not scroll with the strip.
    // Its depth of 11 puts it over the shade at 10, and its tag is how closeLayerMenuClick finds
    // it again.
    auto board = addChild(NineSlice::create("boardBg.png", Insets::all(16), kBoardSize),
                          GameHelper::getCenter(), kBoardDepth, kBoardTag);

    auto question =
        Label::create(GameHelper::formatStringByKey("diamond_buy_background", priceOf(map)), "", 12);
    // The board's 180 less a margin of 10 on both sides leaves 160 for the question.
    question->shrinkToFit(kBoardSize.width - 2 * kBoardMargin);
    board->addChild(question, board->at(0.5f, 1) - Vec2{0, question->height() + kBoardMargin});

    auto buy = MenuItem::createWithNodes(stretchedButtonPlate("publicuse_bg.png"),
                                         stretchedButtonPlate("publicuse_bg_cli.png"), nullptr,
                                         [this, map] { sureBuyMenuClick(map); });
    buy->addChild(Label::create(GameHelper::getStringByKey("coinDeliveredOK"), "", 11, color::kBlack),
                  buy->center());
    addButton(*board, buy, {board->width() / 2, buy->height()});

    addButton(*board,
              MenuItem::create("achievement_close.png", "achievement_close_cli.png",
                               [this] { closeLayerMenuClick(); }),
              board->at(1, 1) + Vec2{-2, -3});
}

void ChangeBackground::showBlackLayer() {
    addChild(MaskLayer::create(0, true, false), kShadeDepth, kShadeTag)->run(fadeTo(0.3f, 100));
}

void ChangeBackground::sureBuyMenuClick(int map) {
    // The board and its shade go first, whether or not the player can pay. This also plays the
    // button sound.
    closeLayerMenuClick();
    // The price is passed as a negative change. When that is refused, nothing is unlocked and the
    // player is sent to the shop.
    if (!DataManager::sharedManager().offsetUserDiamonds(-priceOf(map))) return alertOK();
    GameHelper::postUpdateDiamondNote();
    unLockSceneSucceed(map);
}

void ChangeBackground::closeLayerMenuClick() {
    GameHelper::playButtonSound();
    removeChildByTag(kBoardTag);
    removeChildByTag(kShadeTag);
}

// Off to the shop for more diamonds; the chooser comes back when that closes.
void ChangeBackground::alertOK() {
    // This slides the chooser out without a word to the delegate, so no map is chosen, and
    // closing_ makes the cards ignore taps meanwhile.
    closeMenuClick();
    GameSubLayerManager::sharedManager().gotoSublayerDefault(GameSubLayerTag::PropShop);
}

}  // namespace lagoon
