#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The player's level and experience bar, at the top centre of a layer of its own that can slide away.
class LevelBoard : public Layer {
public:
    LevelBoard();

    void showLevel(int level);
    /// Runs the bar up to `exp`. For a level-up it first runs full, and starts again under the new number.
    void showExperience(int level, int exp, bool levelUp);
    /// Sets the bar's length, from 0 to 1, without regard to the experience.
    void showFill(float fill, bool animated);
    /// Where sparks should rise from the bar.
    Vec2 sparkPosition() const;

private:
    Ref<TextNode> number_;
    Ref<Sprite> groove_;
    Ref<Sprite> bar_;
    // Where the running animation, if any, is heading.
    int level_;
    float fill_;
};

}  // namespace lagoon
