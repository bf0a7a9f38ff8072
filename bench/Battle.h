#pragma once

#include "drive/Driver.h"

namespace bench {

/// A battle at its busiest: the largest shoal on its way in, the four-barrelled cannon and coins enough to
/// fire for as long as the benchmark likes.
void prepareBusiestBattle(lagoon::Driver& driver);

/// Keeps the finger down on the sea and moves it on to the next fish, frame after frame, so that the cannon
/// fires as fast as it may. The first call puts the finger down.
class RapidFire {
public:
    explicit RapidFire(lagoon::Driver& driver) : driver_(driver) {}
    RapidFire(const RapidFire&) = delete;
    RapidFire& operator=(const RapidFire&) = delete;
    ~RapidFire();

    /// One frame.
    void step();
    /// The fish in sight.
    int fishInSight() const;

private:
    engine::Vec2 nextAim();

    lagoon::Driver& driver_;
    engine::Vec2 aim_;
    std::size_t nextFish_ = 0;
    bool down_ = false;
};

/// The options of every part that plays the game.
lagoon::DriverOptions benchOptions();

}  // namespace bench
