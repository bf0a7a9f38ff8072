#pragma once

#include <array>
#include <functional>
#include <optional>

#include "drive/Driver.h"

namespace lagoon {

/// What a player does about whatever the game has opened, by real touches: follows a lesson's finger,
/// answers boards, closes panels from the front, and fires into the sea.
class Hands {
public:
    /// `look` is called before each answer, to see what is open.
    explicit Hands(Driver& driver, std::function<void()> look = {})
        : driver_(driver), look_(std::move(look)) {}

    /// Where a lesson's finger points, if one is shown.
    std::optional<Vec2> pointedAt() const;
    /// A pop-up, a board, a dimmed screen or a paused battle.
    bool somethingIsOpen() const;
    /// Does one thing about what is open, from the front; false when nothing asked for it. It follows a
    /// pointing finger, says yes to a question or closes, in turns.
    bool answerOne();
    /// Answers until nothing has been open for six seconds; false if that took more than `tries`
    /// answers.
    bool closeEverything(int tries = 30);
    /// One tap into the sea, or where a finger points.
    void fire();

private:
    bool tapAndWait(Vec2 point);
    template <std::size_t N>
    Ref<Node> foremostOf(const std::array<const char*, N>& names) const;

    Driver& driver_;
    std::function<void()> look_;
    int turn_ = 0;
};

}  // namespace lagoon
