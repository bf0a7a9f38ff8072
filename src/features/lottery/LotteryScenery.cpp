/*
 * Builds the unmoving background of the lottery screen and the decorations it is made of.
 * setupStaticDisplay adds the shade, the flare, the table of pieces, the name plate, the ribbon,
 * the lamps and a caption to the screen it is given, and keeps no hold on them. squarePosition
 * uses the same canvas coordinates, so prizes placed with it line up with the painted board.
 */
#include "features/lottery/LotteryScenery.h"

#include <array>

#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

constexpr int kShade = 120;
// These depths share one parent with those in LuckyDrawBoxLayer.cpp: the lamps at 11 lie between
// its follow queue at 10 and its diamond counter at 12.
constexpr int kTitleDepth = 4;
constexpr int kLampDepth = 11;
constexpr int kNoteDepth = 13;
constexpr float kRibbonEnds = 28;

// Places are on the canvas.
constexpr std::array kColumns{381, 479, 580};
constexpr std::array kRows{259, 357, 456};

// The fields are filled in this order, so a row that needs a rotation or a scale has to spell out
// the depth before it, even when that is 0.
struct Piece {
    std::string_view picture;
    Vec2 place;
    int depth = 0;
    float rotation = 0;
    float scale = 1;
};
constexpr std::array kPieces{
    Piece{"lucky_draw_bg.png", {477, 305}},
    Piece{"lucky_draw_board.png", {479, 157}},
    Piece{"box_meirenyu.png", {319, 138}, 3},
    Piece{"ld_icon_lottery.png", {287, 359}, 0, -20},
    Piece{"box_name_bg.png", {698, 255}},
    Piece{"box_coin1.png", {760, 417}, 0, -135},
    Piece{"box_coin1.png", {254, 290}, 3},
    Piece{"box_coin1.png", {221, 338}, 0, -145, 0.38f},
    Piece{"box_coin2.png", {253, 387}, 0, 0, 0.5f},
    Piece{"box_shadow.png", {480, 385}},
    Piece{"chain.png", {841, 141}},
    Piece{"box_jiuge.png", {480, 349}, 2},
};

}  // namespace

Ref<Sprite> makeFlare() {
    auto flare = Sprite::create("box_flare_1.png");
    flare->run(GameHelper::frameActionByFormatName("box_flare_%d.png", 9, 0.1f, 0));
    return flare;
}

void addTitleRibbon(Node& screen, std::string_view titleKey) {
    const auto title = Label::create(GameHelper::getStringByKey(titleKey), "Arial", 10, Color{255, 221, 183});
    const auto ribbon = make<NineSlice>("piao_dai.png");
    ribbon->setInsets({.left = kRibbonEnds, .right = kRibbonEnds});
    // The insets keep both ends of the ribbon unstretched, and the middle takes the width of the
    // text: a title 100 wide gives a ribbon of 156.
    ribbon->setContentSize({title->width() + 2 * kRibbonEnds, ribbon->height()});
    screen.addChild(ribbon, GameHelper::myPos(480, 60), kTitleDepth);
    screen.addChild(title, GameHelper::myPos(480, 74), kTitleDepth);
}

Ref<Node> makeVelvetFrame(std::string_view picture, Size size) {
    // The ground is 4 smaller than `size` each way and the frame on it has the full size. The node
    // handed back is the ground, so its own size is the smaller one.
    auto ground = NineSlice::create(picture, Insets::all(8), {size.width - 4, size.height - 4});
    ground->addChild(NineSlice::create("box_k.png", {12, 11, 13, 12}, size), ground->center());
    return ground;
}

void setupStaticDisplay(Node& screen, bool levelupBox) {
    screen.addChild(make<ColorLayer>(color::kBlack, kShade));
    screen.addChild(makeFlare(), GameHelper::myPos(480, 87));
    for (const Piece& piece : kPieces) {
        screen.addChild(makeSprite(piece.picture, piece.scale), onCanvas(piece.place), piece.depth)
            ->setRotation(piece.rotation);
    }
    addSprite(GameHelper::localizePictureName(levelupBox ? "box_name_up.png" : "box_name_gold.png"), 698, 255,
              1, 0, screen);
    addTitleRibbon(screen, "lucky_draw_title_treasure");

    screen.addChild(makeLamp(LampColor::Blue, 0.05f), GameHelper::myPos(549, 200), kLampDepth)
        ->setScale(0.5f);
    screen.addChild(makeLamp(LampColor::Green, 0.06f, 0.25f), GameHelper::myPos(607, 200), kLampDepth)
        ->setScale(0.5f);

    const auto note = NineSlice::create("versus_module3.png", Insets::all(6), {134, 15});
    addCaption(*note, GameHelper::getStringByKey("free_draw"), 10, color::kBlack);
    screen.addChild(note, GameHelper::myPos(480, 540), kNoteDepth);
}

Vec2 squarePosition(int square) {
    // Square 5 is column 2 and row 1, so it lies at 580, 357. The index is not clamped: 9 would
    // read past the end of kRows.
    return onCanvas({kColumns[square % kColumns.size()], kRows[square / kColumns.size()]});
}

}  // namespace lagoon
