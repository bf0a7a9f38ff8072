#pragma once

#include "features/badges/BadgeCountBox.h"

namespace lagoon {

/// Shows one kind of badge large, and asks how many of it to sell: at least one, at most all. It sells
/// nothing and never closes itself; both are its owner's to do.
class BadgeSellWindow : public Layer {
public:
    BadgeSellWindow(int kind, MenuItem::Handler sell, MenuItem::Handler close);

    int kind() const { return kind_; }
    int selectedCount() const { return selected_; }
    Vec2 countBoxPosition() const { return countBox_->position(); }

    void minusButtonClicked() { step(-1); }
    void plusButtonClicked() { step(1); }

private:
    void step(int change);
    void showSelection();

    int kind_;
    int selected_ = 1;
    Ref<BadgeCountBox> countBox_;
    Ref<CharMapLabel> price_;
};

}  // namespace lagoon
