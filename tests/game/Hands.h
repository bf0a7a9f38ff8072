#pragma once

#include <optional>

#include "drive/Driver.h"

namespace lagoon {

/// What a player does about whatever the game has opened, by real touches: follows a lesson's finger,
/// answers boards, closes panels from the front, and fires into the sea.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    /// Where a lesson's finger points, if one is shown.
    std::optional<Vec2> pointedAt() const;
    /// A pop-up, a board, a dimmed screen or a paused battle.
    bool somethingIsOpen() const;
    /// Does one thing about what is open, from the front; false when nothing asked for it. A finger that
    /// points is followed every other time.
    bool answerOne();
    /// Answers until nothing is open; false if that took more than `tries` answers.
    bool closeEverything(int tries = 30);
    /// One tap into the sea, or where a finger points.
    void fire();

private:
    Driver& driver_;
    bool followFinger_ = false;
};

}  // namespace lagoon
