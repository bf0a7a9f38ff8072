#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

// The vocabulary of animation:
//
//     coin->run(sequence(easeOut(moveTo(0.4f, purse), 2), fadeOut(0.1f), call([this] { pay(); }),
//     removeSelf()));
//
// No action, not even an instant one, runs inside the call that starts it. Actions due in one frame run in
// the order of their starting. "To" actions end exactly on their target, and when two overlap the later one
// wins; "by" moves add up.

namespace engine {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// A cubic curve. The three points are in the parent's space ("to") or relative to the start ("by").
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Folds the present angle into one turn and corrects the difference by one turn at most: 350 to 10 goes
/// the short way, and a target many turns away still spins.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// These two run the whole range, whatever the present opacity.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Color color);
/// Hidden for the first half of each blink; leaves the visibility as it found it.
Action blink(float seconds, int times);
Action delay(float seconds);
/// Shows the named pictures on a Sprite in turn, and leaves the last.
Action animate(const std::vector<std::string>& pictures, float secondsPerFrame);
/// Any other change: `apply` gets the node and the progress, 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action place(Vec2 position);
Action show();
Action hide();
/// The call-back may take the node that runs the action.
Action call(Callback<Node&> callback);
/// Removes the node with clean-up. Instant actions that follow in the same sequence still run.
Action removeSelf();

/// One after another. The last may be `forever`.
Action sequence(std::vector<Action> actions);
/// Side by side, for as long as the longest takes.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

namespace detail {
template <class... Actions>
std::vector<Action> listOf(Actions&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}
}  // namespace detail

Action sequence(Action first, std::same_as<Action> auto... rest) {
    return sequence(detail::listOf(first, rest...));
}
Action spawn(Action first, std::same_as<Action> auto... rest) {
    return spawn(detail::listOf(first, rest...));
}

/// Progress to the power `rate` (in), to the power 1 / `rate` (out), or the first mirrored about the middle.
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticIn(Action action, float period = 0.3f);
Action easeElasticOut(Action action, float period = 0.3f);
Action easeElasticInOut(Action action, float period = 0.3f);
Action easeBounceIn(Action action);
Action easeBounceOut(Action action);

}  // namespace engine
