#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace lagoon {

/// Every colour draws alike.
enum class GameFingurSwordColorType { Plain, White };

/// The blade of the sword prop: a trail of points behind the finger that lasts a frame or two, and cuts with
/// its tip. It draws in world coordinates, so it belongs at its parent's origin.
class GameFingurSword : public Sprite {
public:
    static Ref<GameFingurSword> createWithColor(GameFingurSwordColorType /*color*/) {
        return make<GameFingurSword>();
    }

    /// Set until the battle has shown the player how to use the sword.
    bool isNew = true;

    void addPoitsToLineList(const Touch& touch, bool began);
    /// Ages the trail, and sounds the blade when it is fast. The sword does this itself each time it has
    /// been drawn.
    void modifyPoitLineList();
    void clearPointList() { trail_.clear(); }

    int length() const { return static_cast<int>(trail_.size()); }
    /// Whether the finger is fast enough to cut.
    bool isLengthLegal() const;
    bool isHitByFirstPoint(const Node& sprite) const;
    /// The tip; off the screen while there is no trail.
    Vec2 getFirstPont() const;

protected:
    void draw(Renderer& renderer) override;

private:
    void soundBlade();

    std::vector<Vec2> trail_;  // the newest last
    double lastSoundMilliseconds_ = 0;
};

}  // namespace lagoon
