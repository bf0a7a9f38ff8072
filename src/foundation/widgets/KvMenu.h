#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A menu that minds how long it is pressed. In every mode a short tap fires on release.
class KvMenu : public Menu {
public:
    enum class Mode {
        /// A finger that slides away before the press is confirmed is handed to whatever lies below.
        Delayed,
        /// Holding fires once, with `longPressFired()` set, and the release then fires nothing.
        LongPress,
        /// Holding fires again and again, ever faster.
        Continuous,
    };

    static Ref<KvMenu> create(std::initializer_list<Ref<MenuItem>> items = {}, Mode mode = Mode::Delayed);
    static Ref<KvMenu> createWithItems(Ref<MenuItem> first, const std::vector<Ref<MenuItem>>& rest);
    static Ref<KvMenu> createWithArray(const std::vector<Ref<MenuItem>>& items);

    Mode mode = Mode::Delayed;
    float longPressTime = 0.6f;

    /// How long a press waits for its confirmation.
    void setDelayTime(float seconds) { delayTime_ = seconds; }
    float getDelayTime() const;

    bool longPressFired() const { return longPressFired_; }
    /// For an item's handler: whether it was called by a long press.
    static bool isLongPress(const MenuItem& item);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override;

private:
    enum class State { Idle, Pending, Confirmed, HandingAway };

    bool holdsTouch() const { return state_ == State::Pending || state_ == State::Confirmed; }
    void confirmTouch();
    void throwTouch(int touchId);
    void endPress();

    void selectMenuItem();
    void unselectMenuItem();
    void activateSelectedItem();

    void longPressInvoke(const Touch& touch);
    void beginContinuousInvokeLogic();
    void continuousInvokeLogic();
    void repeatEvery(double seconds);

    State state_ = State::Idle;
    Vec2 touchStart_;
    float delayTime_ = 0;
    double repeatInterval_ = 0;
    double repeatedSeconds_ = 0;  // since the rate last rose
    bool longPressFired_ = false;
};

}  // namespace lagoon
