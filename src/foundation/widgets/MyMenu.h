#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A menu for scrolling content. It does not swallow, so a drag from one of its items still scrolls, and
/// such a drag does not press the item.
class MyMenu : public Menu {
public:
    MyMenu();
    static Ref<MyMenu> create(std::initializer_list<Ref<MenuItem>> items = {});

    /// Touches that begin outside this world rectangle are ignored: items scrolled out of view stay safe.
    /// The zero rectangle lifts the limit.
    void setTouchRect(const Rect& rect) { touchRect_ = rect; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Rect touchRect_;
    Vec2 touchStart_;
    bool moved_ = false;
};

}  // namespace lagoon
