/*
 * Builds the elementary actions, all of them from one Tween template. When a run starts, Tween
 * reads a note from the node, such as its position; each seek then hands that note and the
 * progress to a function that sets the node's state. Finish does the same with a progress of
 * exactly 1. Because the note is read afresh at each start, an action can be repeated or run again
 * from wherever the node then is. Instant actions are tweens of zero length, which act only in
 * finish.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Motions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// A change in two parts: `read` notes what it needs of the node as a run starts, and `apply` gets that note
// back with the progress.
template <class Read, class Apply>
class Tween final : public CopyableMotion<Tween<Read, Apply>> {
public:
    // Negative lengths become 0, so that they cannot shorten a sequence that adds them up.
    Tween(float seconds, Read read, Apply apply)
        : seconds_(seconds > 0 ? seconds : 0), read_(std::move(read)), apply_(std::move(apply)) {}

    double duration() const override { return seconds_; }
    void start(Node& node) override { note_ = std::invoke(read_, node); }
    void seek(Node& node, double seconds) override {
        // A tween of zero length does nothing here, which avoids a division by zero and leaves its
        // single effect to finish. The progress is not clamped: under an ease it may fall below 0
        // or exceed 1.
        if (seconds_ > 0) apply_(node, note_, static_cast<float>(seconds / seconds_));
    }
    // The exact 1 matters: rotateTo and blink compare the progress with 1 to set their final
    // state.
    void finish(Node& node) override { apply_(node, note_, 1.0f); }

private:
    float seconds_;
    Read read_;
    Apply apply_;
    // Handed to apply_ as an lvalue, so a function may also keep state in it between calls, as
    // moveAlong does with its Track.
    std::invoke_result_t<Read&, Node&> note_{};
};

template <class Read, class Apply>
Action change(float seconds, Read read, Apply apply) {
    return makeAction<Tween<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

template <class Apply>
Action change(float seconds, Apply apply) {
    // The bool is a dummy, since note_ needs a type that is not void.
    return change(
        seconds, [](Node&) { return false; },
        [apply = std::move(apply)](Node& node, bool, float progress) { apply(node, progress); });
}

template <class Apply>
Action instant(Apply apply) {
    return change(0, [apply = std::move(apply)](Node& node, float) { apply(node); });
}

// std::lerp returns `to` exactly at progress 1 and extrapolates outside 0 to 1, so an overshooting
// ease carries through.
Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Rounds to the nearest step, then clamps for eases that overshoot: 0 to 255 at progress 1.2 comes
// to 306 and is held at 255.
int mixChannel(int from, int to, float progress) {
    return std::clamp(from + static_cast<int>(std::lround(static_cast<float>(to - from) * progress)), 0, 255);
}

// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 1 only `end` is
// left.
Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * t * u * u) + control2 * (3 * t * t * u) + end * (t * t * t);
}

Vec2 scaleOf(Node& node) { return {node.scaleX(), node.scaleY()}; }

// Follows a path relative to the start, and lets the start move with whatever else moves the node.
template <class Path>
Action moveAlong(float seconds, Path path) {
    // `start` is the origin of the path, and `last` is the position this action set most recently.
    struct Track {
        Vec2 start;
        Vec2 last;
    };
    return change(
        seconds,
        [](Node& node) {
            return Track{node.position(), node.position()};
        },
        [path](Node& node, Track& track, float progress) {
            // Whatever the node moved since `last` came from elsewhere and is added to the origin.
            // If this action set x to 10 and another moved it to 13, the origin shifts by 3, and a
            // path value of 20 then gives 23 for a start at 0. This is how overlapping moves add
            // up.
            track.start += node.position() - track.last;
            track.last = track.start + path(progress);
            node.setPosition(track.last);
        });
}

template <class Target>
Action scaleTowards(float seconds, Target target) {
    return change(seconds, scaleOf, [target](Node& node, Vec2 from, float progress) {
        // The target is worked out from the scale at the start, not the present one, so scaleBy
        // does not compound from frame to frame: 1.5 by a factor of 2 ends at 3.
        const Vec2 scale = mix(from, target(from), progress);
        node.setScale(scale.x, scale.y);
    });
}

Action fadeBetween(float seconds, int from, int to) {
    return change(seconds,
                  [=](Node& node, float progress) { node.setOpacity(mixChannel(from, to, progress)); });
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::position, [position](Node& node, Vec2 from, float progress) {
        node.setPosition(mix(from, position, progress));
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return moveAlong(seconds, [offset](float progress) { return offset * progress; });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, &Node::position, [=](Node& node, Vec2 from, float progress) {
        node.setPosition(cubic(from, control1, control2, end, progress));
    });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve starts at the origin because moveAlong adds the node's own start.
    return moveAlong(seconds, [=](float progress) { return cubic({}, control1, control2, end, progress); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return scaleTowards(seconds, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action scaleBy(float seconds, float factorX, float factorY) {
    return scaleTowards(seconds, [=](Vec2 from) { return Vec2{from.x * factorX, from.y * factorY}; });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [degrees](Node& node, float present, float progress) {
        const float from = std::fmod(present, 360.0f);
        float turn = degrees - from;
        // From 350 to 10 the turn is -340, which becomes 20. From 0 to 720 it is 720, which
        // becomes 360, a full spin.
        if (std::abs(turn) > 180) turn -= std::copysign(360.0f, turn);
        // The interpolation from 350 would end at 370, so the last step sets the requested angle
        // itself.
        node.setRotation(progress == 1 ? degrees : from + turn * progress);
    });
}

// Counts from the angle read at the start, so unlike moveBy it overwrites rotation set by others
// meanwhile.
Action rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [degrees](Node& node, float from, float progress) {
        node.setRotation(from + degrees * progress);
    });
}

Action fadeIn(float seconds) { return fadeBetween(seconds, 0, kOpaque); }

Action fadeOut(float seconds) { return fadeBetween(seconds, kOpaque, 0); }

Action fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity, [opacity](Node& node, int from, float progress) {
        node.setOpacity(mixChannel(from, opacity, progress));
    });
}

Action tintTo(float seconds, Color to) {
    return change(seconds, &Node::color, [to](Node& node, Color from, float progress) {
        node.setColor({mixChannel(from.red, to.red, progress), mixChannel(from.green, to.green, progress),
                       mixChannel(from.blue, to.blue, progress)});
    });
}

Action blink(float seconds, int times) {
    return change(seconds, &Node::isVisible, [times](Node& node, bool wasVisible, float progress) {
        // With two blinks, progress 0.3 gives phase 0.6, shown, and progress 0.6 gives phase 0.2,
        // hidden. At progress 1 the phase would be 0, hidden, hence the separate case below.
        const float phase = std::fmod(progress * static_cast<float>(times), 1.0f);
        node.setVisible(progress == 1 ? wasVisible : phase > 0.5f);
    });
}

Action delay(float seconds) {
    return change(seconds, [](Node&, float) {});
}

Action animate(const std::vector<std::string>& pictures, float secondsPerFrame) {
    // The pictures are looked up once, when the action is made, and copies of the action share the
    // list.
    const auto frames = std::make_shared<std::vector<Ref<const SpriteFrame>>>();
    frames->reserve(pictures.size());
    for (const std::string& picture : pictures) {
        // A picture that is not found is left out, but the length below still counts it: with one
        // of four missing at 0.1 s each, three pictures share 0.4 s.
        if (Ref<const SpriteFrame> frame = SpriteFrames::get(picture)) frames->push_back(std::move(frame));
    }
    const auto asSprite = [](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        check(sprite != nullptr, "only a sprite can show a frame animation");
        return sprite;
    };
    return change(secondsPerFrame * static_cast<float>(pictures.size()), asSprite,
                  [frames](Node&, Sprite* sprite, float progress) {
                      // The empty test must come before the clamp, whose upper bound would
                      // otherwise be -1.
                      if (!sprite || frames->empty()) return;
                      const auto count = static_cast<float>(frames->size());
                      const auto index =
                          static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1));
                      if (sprite->frame() != (*frames)[index]) sprite->setFrame((*frames)[index]);
                  });
}

// With zero seconds, `apply` is called once per run, with progress 1.
Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return change(seconds, std::move(apply));
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

// The call-back runs from finish, so once per run, even when a long frame passes over it in a
// sequence.
Action call(Callback<Node&> callback) { return instant(std::move(callback)); }

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
