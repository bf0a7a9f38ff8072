#pragma once

#include <string>
#include <string_view>

#include "foundation/Prelude.h"

// Small pieces that the reward, lottery and mission screens have in common.

namespace lagoon {

enum class LampColor { Red, Green, Blue, White };

/// A lamp that twinkles for ever, starting after `wait` seconds.
Ref<Sprite> makeLamp(LampColor color, float frameSeconds, float wait = 0, bool backwards = false);

/// Writes a text across the middle of a button or plate, smaller if it would not fit.
Ref<Label> addCaption(Node& plate, std::string_view text, float fontSize, Color color,
                      std::string_view font = "Arial");

/// The three-piece title plate, centred on its position.
Ref<Node> makeTitlePlate(float middleStretch = 1);

/// The nodes side by side and centred vertically, in a node that is anchored at its centre.
Ref<Node> makeRow(std::initializer_list<Ref<Node>> pieces, float gap = 2);

/// GameHelper::myPos, for places that are kept in tables.
Vec2 onCanvas(Vec2 place);

/// A button's or plate's picture at another width, with its ends kept as they are.
Ref<NineSlice> makeStretched(std::string_view picture, float width);

/// A picture at a scale.
Ref<Sprite> makeSprite(std::string_view picture, float scale);

/// "hh:mm:ss", within one day; a time that has run out reads as zero.
std::string changeToTimeStr(int seconds);

}  // namespace lagoon
