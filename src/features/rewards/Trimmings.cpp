/*
 * Builds small nodes and texts for other screens to place, and keeps no state of its own.
 * Composite pieces are made from simpler ones: the title plate goes through makeRow, which
 * measures each piece as scaled and sets the final size and anchor. A piece must therefore be
 * scaled or shrunk before it is handed to makeRow.
 */
#include "features/rewards/Trimmings.h"

#include <algorithm>
#include <array>

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

// Indexed by the value of LampColor, so the order must match the enum's.
constexpr std::array kLampFrames{"redlamp_%d.png", "greenlamp_%d.png", "bluelamp_%d.png", "whitelamp_%d.png"};
constexpr int kLampFrameCount = 8;
constexpr float kCaptionMargin = 6;
constexpr float kTitleOverlap = 1;
constexpr float kStretchedMiddle = 6;

}  // namespace

Ref<Sprite> makeLamp(LampColor color, float frameSeconds, float wait, bool backwards) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kLampFrameCount; ++frame) {
        frames.push_back(formatText(kLampFrames[static_cast<int>(color)], frame));
    }
    if (backwards) std::ranges::reverse(frames);

    // The first frame of the chosen direction stands still during the wait; backwards, that is
    // frame 8.
    auto lamp = Sprite::create(frames.front());
    lamp->run(sequence(delay(wait), forever(animate(frames, frameSeconds))));
    return lamp;
}

Ref<Label> addCaption(Node& plate, std::string_view text, float fontSize, Color color,
                      std::string_view font) {
    auto label = plate.addChild(Label::create(text, font, fontSize, color), plate.center(), 1);
    label->shrinkToFit(plate.width() - 2 * kCaptionMargin);
    return label;
}

Ref<Node> makeTitlePlate(float middleStretch) {
    auto middle = Sprite::create("title_m.png");
    middle->setScaleX(middleStretch);
    return makeRow({Sprite::create("title_l.png"), middle, Sprite::create("title_r.png")}, -kTitleOverlap);
}

Ref<Node> makeRow(std::initializer_list<Ref<Node>> pieces, float gap) {
    float height = 0;
    for (const Ref<Node>& piece : pieces) height = std::max(height, piece->boundingBox().size.height);

    auto row = make<Node>();
    float x = 0;
    for (const Ref<Node>& piece : pieces) {
        piece->setAnchor(anchor::kLeft);
        row->addChild(piece, {x, height / 2});
        x += piece->boundingBox().size.width + gap;
    }
    // The last piece added one gap too many: widths 20 and 30 with a gap of 2 bring x to 54, and
    // the row is 52 wide.
    row->setContentSize({x - gap, height});
    row->setAnchor(anchor::kCenter);
    return row;
}

Vec2 onCanvas(Vec2 place) { return GameHelper::myPos(place.x, place.y); }

Ref<NineSlice> makeStretched(std::string_view picture, float width) {
    auto slice = make<NineSlice>(picture);
    // A picture 46 wide gives insets of 20, so only the middle 6 stretch.
    const float ends = (slice->width() - kStretchedMiddle) / 2;
    slice->setInsets({.left = ends, .right = ends});
    slice->setContentSize({width, slice->height()});
    return slice;
}

Ref<Sprite> makeSprite(std::string_view picture, float scale) {
    auto sprite = Sprite::create(picture);
    sprite->setScale(scale);
    return sprite;
}

std::string changeToTimeStr(int seconds) {
    seconds = std::max(0, seconds);
    // Hours wrap at 24: 90061 seconds, which is a day and 01:01:01, read as 01:01:01.
    return formatText("%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace lagoon
