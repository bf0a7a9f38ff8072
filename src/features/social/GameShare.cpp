/*
 * Fills a popup with a sideways-scrolling row of download tiles and, below it, a strip about the
 * game's WeChat account. The constructor builds everything before it calls show(), and nothing
 * here changes it afterwards. The tiles come from a fixed table, and one without a scan code gets
 * a notice in place of the picture. Leaving goes through closeGameShare(), which tells the Android
 * return controller to close before it hides the popup.
 */
#include "features/social/GameShare.h"

#include <array>

#include "economy/ui/PanelParts.h"
#include "engine/ui/ScrollView.h"
#include "features/common/CloseButtons.h"
#include "foundation/device/AndroidReturnController.h"

namespace lagoon {
namespace {

struct Tile {
    std::string_view titleKey;
    std::string_view scanCode;  ///< Empty while the game is not out there.
};

constexpr std::array kTiles{
    Tile{"android_downLoad", ""},
    Tile{"android_hd_downLoad", ""},
    Tile{"iphone_downLoad", "iphone_wexin.png"},
    Tile{"ipad_downLoad", "ipad_weixin.png"},
};

constexpr Size kTileSize{180, 180};
// Counted from the middle of the view: with the pitch of 215 the four tiles stand at -110, 105,
// 320 and 535.
constexpr float kFirstTileX = -110;
constexpr float kTilePitch = 215;
// Has to hold the last tile: on a view 568 wide its centre is at 284 + 535 = 819 and its right
// edge at 909. Another tile needs a wider row.
constexpr float kRowWidth = 940;
constexpr int kRowDepth = 2;

void addTile(Node& row, const Tile& tile, Vec2 position) {
    const auto board = panel::addBoard(row, "textbg.png", 16, kTileSize, position);
    panel::addText(*board, panel::text(tile.titleKey), {.size = 10, .bold = true, .anchor = anchor::kBottom},
                   board->at(0.5f, 1.01f));
    if (tile.scanCode.empty()) {
        panel::addText(*board, panel::text("stay_tuned"),
                       {.size = 15, .color = {77, 42, 0}, .bold = true, .width = 160}, board->center());
    } else {
        panel::addPicture(*board, tile.scanCode, board->center());
    }
}

}  // namespace

GameShare::GameShare(GameSubLayerTag tag, Dictionary info, bool record)
    : GameSubLayer(tag, std::move(info), record) {
    setUpDisPlay();
    show();
}

void GameShare::setUpDisPlay() {
    constexpr float kGap = 5;
    setDimension();
    addSmallCloseButton(
        *this, "top_close", panel::fromCenter(415, 257), [this] { closeGameShare(); }, kRowDepth);

    const auto account = panel::addPicture(*this, "weixin.png", panel::fromCenter(0, -250));
    panel::addText(*account, panel::text("weixin_text"), {.size = 10, .bold = true},
                   account->center() - Vec2{0, 10});
    // The labels are 200 wide whatever their text. Alignment and anchor must name the same side,
    // so that even a short text ends or begins 5 points from the picture.
    const auto addHint = [&](std::string_view key, TextAlignment alignment, Vec2 anchor, Vec2 position) {
        account
            ->addChild(Label::create(panel::text(key), "Helvetica-Bold", 15, Size{200, 0}, alignment),
                       position)
            ->setAnchor(anchor);
    };
    addHint("open_weixin", TextAlignment::Right, anchor::kRight, account->at(0, 0.5f) - Vec2{kGap, 0});
    addHint("saomiao_weixin", TextAlignment::Left, anchor::kLeft, account->at(1, 0.5f) + Vec2{kGap, 0});
}

void GameShare::setDimension() {
    const Size view = GameHelper::visibleSize();
    const auto row = addChild(make<ScrollView>(view, ScrollView::Direction::Horizontal),
                              GameHelper::visibleOrigin(), kRowDepth)
                         ->container();
    row->setContentSize({kRowWidth, view.height});
    Vec2 position = view.center() + Vec2{kFirstTileX, 0};
    for (const Tile& tile : kTiles) {
        addTile(*row, tile, position);
        position.x += kTilePitch;
    }
}

void GameShare::closeGameShare() {
    AndroidReturnController::sharedController().close();
    hide();
}

}  // namespace lagoon
