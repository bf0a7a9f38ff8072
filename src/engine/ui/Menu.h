#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// Takes the touches for the items among its children, at priority -128 and swallowing unless told
/// otherwise. It claims a touch only on a visible, enabled item with visible ancestors, and passes its
/// opacity and colour on.
///
/// A new menu has the design size and stands at the centre of the design. Its anchor is (0, 0), so it scales
/// about its own position.
class Menu : public Layer {
public:
    Menu();
    static Ref<Menu> create(std::initializer_list<Ref<MenuItem>> items = {});

    /// A disabled menu claims nothing; its items look as they did.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Lines the items up, centred on the menu's position.
    void alignHorizontally(float gap = 5);
    void alignVertically(float gap = 5);

    /// The first item under a world point that could be pressed, or none.
    Ref<MenuItem> itemAt(Vec2 point) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Lets go of a pressed item; an override must call it.
    void onExit() override;
    /// The item under the finger, or none.
    const Ref<MenuItem>& selectedItem() const { return selectedItem_; }

private:
    void select(Ref<MenuItem> item);

    Ref<MenuItem> selectedItem_;
    int touchId_ = 0;
    bool enabled_ = true;
};

/// Adds a button to `parent` in a menu of its own that stands at the parent's origin, and answers the button.
Ref<MenuItem> addButton(Node& parent, Ref<MenuItem> item, Vec2 position, int depth = 0,
                        int touchPriority = kMenuTouchPriority);

}  // namespace engine
