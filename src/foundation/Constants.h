/*
 * Defines two texture sets, the design resolution in points, and two tables of names that are read
 * by position. An entry's index is its meaning: phpAddress[2] is "levelLimit", and picture 11 is
 * "redlamp". Empty entries therefore hold their places, a repeated name such as
 * "versus_module6.png" at 25 and 35 is two separate numbers, and new names belong at the end. The
 * array sizes are written out, so an entry too many does not compile, while one too few leaves an
 * empty name at the end without a warning.
 */
#pragma once

#include <array>
#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

/// A set of textures: the screen that it was drawn for, in pixels, and its folder among the resources.
struct ResourceDescriptor {
    // Divided by the design resolution, this gives the pixels for each point. Width and height
    // should give the same factor, or the pictures would need a different scale each way.
    Size size;
    // Has no slash at its end, so one must be added before a file name. The view does not own its
    // text, which must live as long as the descriptor; string literals do.
    std::string_view directory;
};

// Equal to the design resolution of 568 x 320, so one pixel of these textures stands for one
// point.
inline constexpr ResourceDescriptor SmallResource{{568, 320}, "textures/SD"};
// Twice the design resolution both ways: 1136 / 568 = 2 and 640 / 320 = 2. A picture from this set
// has to be drawn at half its pixel size to cover the same points as its counterpart in the small
// set.
inline constexpr ResourceDescriptor MediumResource{{1136, 640}, "textures/HD"};

/// In points.
inline constexpr Size DesignResolutionSize{568, 320};

/// The activities' names on the server and in the save file, by activity type.
inline constexpr std::array<std::string_view, 8> phpAddress{
    "", "", "levelLimit", "sign", "levelUpPlan", "countPayGift", "prerogativeCard", "levelGift"};

/// The reward panel's pictures by number. "redlamp" is the stem of an animation's frames.
inline constexpr std::array<std::string_view, 42> RewardPanelPictures{"versus_bg.png",
                                                                      "ranking_top_r.png",
                                                                      "ranking_top_r_cli.png",
                                                                      "button9_bg.png",
                                                                      "button9_bg_cli.png",
                                                                      "Rivet.png",
                                                                      "",
                                                                      "speedup_shelf.png",
                                                                      "01.png",
                                                                      "xslb_bg.png",
                                                                      "yunying_titlebg.png",
                                                                      "redlamp",
                                                                      "xslb_tl.png",
                                                                      "axis.png",
                                                                      "versus_module3.png",
                                                                      "",
                                                                      "yunying_scjl.png",
                                                                      "yunying_diabg.png",
                                                                      "yunying_dia.png",
                                                                      "anbg3.png",
                                                                      "anbg3_cli.png",
                                                                      "anbg3_ljcz.png",
                                                                      "anbg3_ljcz_cli.png",
                                                                      "versus_jiantou.png",
                                                                      "versus_tielian_yun.png",
                                                                      "versus_module6.png",
                                                                      "yunying_h1.png",
                                                                      "versus_jlbg.png",
                                                                      "versus_module5.png",
                                                                      "versus_module5_3.png",
                                                                      "versus_challenge_bg.png",
                                                                      "versus_challenge_bg_cli.png",
                                                                      "versus_challenge_bg_gray.png",
                                                                      "y-Arrow.png",
                                                                      "diamond_l.png",
                                                                      "versus_module6.png",
                                                                      "top_close.png",
                                                                      "top_close_cli.png",
                                                                      "ym_rec.png",
                                                                      "ym_rec_cli.png",
                                                                      "ym_rec_gray.png",
                                                                      "pause_chain_s.png"};

}  // namespace lagoon
