/*
 * Turns touches on a track into an on/off state. A touch that begins on the track is claimed, and
 * its end depends on whether it moved: a drag snaps the knob to the nearer end and commits at
 * once, while a tap slides it across and commits when the slide is done. Both go through switchTo,
 * which alone changes the state and tells the delegate.
 */
#include "foundation/widgets/KvSwitcher.h"

namespace lagoon {

KvSwitcher::KvSwitcher(Ref<Node> track, Size trackSize, Ref<Node> knob, Ref<Node> pressedKnob, Size knobSize)
    : track_(addChild(std::move(track))), trackSize_(trackSize) {
    knob_ = track_->addChild(make<Knob>(std::move(knob), std::move(pressedKnob), knobSize));
    knob_->setPosition(restingPoint(false));
    enableTouches(kMenuTouchPriority, Swallow::Yes);
}

Ref<KvSwitcher> KvSwitcher::create(Ref<Node> track, Size trackSize, Ref<Node> knob, Ref<Node> pressedKnob,
                                   Size knobSize) {
    return make<KvSwitcher>(std::move(track), trackSize, std::move(knob), std::move(pressedKnob), knobSize);
}

// The two points lie the track's width less the knob's apart: 100 and 40 give a travel of 60.
Vec2 KvSwitcher::restingPoint(bool on) const {
    return knob_->center() + Vec2{on ? trackSize_.width - knob_->width() : 0, 1};
}

void KvSwitcher::switchTo(bool on) {
    if (!delegate_ || on == on_) return;
    // Set before the call, so that the delegate already reads the new state from isOn().
    on_ = on;
    delegate_->switcherDidChange(*this);
}

bool KvSwitcher::onTouchBegan(const Touch& touch) {
    const Rect area = Rect::around(track_->center(), trackSize_);
    if (!isShown() || !area.contains(track_->fromWorld(touch.location))) return false;
    moved_ = false;
    grabbed_ = knob_->containsWorldPoint(touch.location);
    if (grabbed_) selected();
    return true;
}

void KvSwitcher::onTouchMoved(const Touch& touch) {
    moved_ = true;
    const Vec2 step = track_->fromWorld(touch.location) - track_->fromWorld(touch.previousLocation);
    const float x = knob_->position().x + step.x;
    // A step that would pass an end is dropped whole, so the knob can stop short of it until the
    // release snaps it home.
    if (grabbed_ && x >= restingPoint(false).x && x <= restingPoint(true).x) knob_->setPositionX(x);
}

void KvSwitcher::onTouchEnded(const Touch& /*touch*/) {
    constexpr float kSlideSeconds = 0.1f;
    unselected();
    // A slide left over from an earlier tap would otherwise keep moving the knob and later commit
    // its own end.
    knob_->stopAllActions();
    if (moved_) {
        const bool on = knob_->position().x > trackSize_.width / 2;
        knob_->setPosition(restingPoint(on));
        switchTo(on);
    } else {
        // Judged by where the knob lies and not by on_, so a tap moves it even when no delegate
        // lets the state change.
        const bool on = knob_->position().x != restingPoint(true).x;
        knob_->run(sequence(moveTo(kSlideSeconds, restingPoint(on)), call([this, on] { switchTo(on); })));
    }
}

}  // namespace lagoon
