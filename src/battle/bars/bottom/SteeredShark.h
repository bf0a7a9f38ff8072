#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

class GameFish;

/// The shark super weapon: a fish that the player steers by tilting the device. Its body leaves the sea with
/// this object.
class SteeredShark : public Owner {
public:
    /// Puts the shark into `sea`, facing up.
    SteeredShark(Node& sea, Vec2 position, float speedRate);
    ~SteeredShark() override;

    GameFish& fish() const { return *fish_; }

    /// Swims to `end` by itself, then gives the player the helm and calls `onControl`. `onStart` runs as it
    /// sets off.
    void enter(Vec2 end, std::function<void()> onStart, std::function<void()> onControl);

private:
    void takeControl();
    void didAccelerate(Vec2 tilt) { tilt_ = tilt; }
    void steer();

    Ref<GameFish> fish_;
    Ref<Sprite> body_;
    float speedRate_;
    Vec2 tilt_;
};

}  // namespace lagoon
