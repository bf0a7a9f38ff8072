#pragma once

#include <vector>

#include "engine/ui/MenuItem.h"

namespace engine {

/// A button that looks like one of several items in turn. It steps to the next before it calls its handler.
class ToggleItem : public MenuItem {
public:
    ToggleItem(std::vector<Ref<MenuItem>> states, Handler handler);
    static Ref<ToggleItem> create(std::vector<Ref<MenuItem>> states, Handler handler);

    int selectedIndex() const { return index_; }
    void setSelectedIndex(int index);
    const std::vector<Ref<MenuItem>>& states() const { return states_; }

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void activate() override;

private:
    std::vector<Ref<MenuItem>> states_;
    int index_ = 0;
};

}  // namespace engine
