#pragma once

#include <cstdint>
#include <random>

#include "drive/Driver.h"

namespace lagoon {

/// Taps, holds, drags, types and presses buttons at random, all through real touches. Its chance is its own,
/// seeded from the game's, so that one seed gives one rampage.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void play(float seconds);
    /// One gesture and the pause after it.
    void act();

private:
    float between(float low, float high);
    Vec2 anywhere();
    void pressButton();

    Driver& driver_;
    std::mt19937 chance_;
};

}  // namespace lagoon
