#pragma once

#include <map>

#include "engine/ui/ScrollView.h"
#include "features/badges/BadgeCountBox.h"

namespace lagoon {

/// The scrolling wall of sixteen frames on which the collected badges hang, each with its count.
class BadgeShelf : public ScrollView {
public:
    /// `window` is where the shelf is seen once its panel has slid in, in world points.
    BadgeShelf(const Rect& window, std::function<void(int kind)> onChoose);

    /// Hangs the badges afresh; the shelf stays scrolled as it was.
    void displayAllBadge();
    /// After a sale.
    void refresh(int kind);
    /// Lets the badges be tapped and the shelf be dragged, or not. A kind with no badges left stays dead.
    void changeAllBadgeIsEnabled(bool enabled);

private:
    struct HungBadge {
        Ref<MenuItem> item;
        Ref<BadgeCountBox> countBox;
    };

    void addWall();
    void hang(int kind, int place);
    Vec2 positionOf(int place) const;

    Rect window_;
    std::function<void(int kind)> onChoose_;
    float frameWidth_;
    std::map<int, HungBadge> badges_;
};

}  // namespace lagoon
