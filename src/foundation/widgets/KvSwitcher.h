#pragma once

#include "foundation/Prelude.h"
#include "foundation/widgets/Knob.h"
#include "foundation/widgets/KvSwitcherDelegate.h"

namespace lagoon {

/// An on/off switch whose knob can be tapped or dragged. Its track is centred on its position, and it starts
/// off. Without a delegate the knob moves but the state stays.
class KvSwitcher : public Layer {
public:
    KvSwitcher(Ref<Node> track, Size trackSize, Ref<Node> knob, Ref<Node> pressedKnob, Size knobSize);
    static Ref<KvSwitcher> create(Ref<Node> track, Size trackSize, Ref<Node> knob, Ref<Node> pressedKnob,
                                  Size knobSize);

    void setDelegate(KvSwitcherDelegate* delegate) { delegate_ = delegate; }
    bool isOn() const { return on_; }
    void switchOn() { switchTo(true); }
    void switchOff() { switchTo(false); }

    void selected() { knob_->setPressed(true); }
    void unselected() { knob_->setPressed(false); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { unselected(); }

private:
    Vec2 restingPoint(bool on) const;
    void switchTo(bool on);

    Ref<Node> track_;
    Ref<Knob> knob_;
    Size trackSize_;
    KvSwitcherDelegate* delegate_ = nullptr;
    bool on_ = false;
    bool grabbed_ = false;
    bool moved_ = false;
};

}  // namespace lagoon
