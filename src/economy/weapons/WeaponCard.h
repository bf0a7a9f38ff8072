#pragma once

#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// A cannon's picture with `level` in digits on it; the basic cannon carries none. An empty sprite for a
/// cannon that the catalogue lacks.
Ref<Sprite> cannonPicture(WeaponCode code, int level);
/// That picture on a small card.
Ref<Node> framedCannon(WeaponCode code, int level);

/// One cannon on the weapon screen's shelf, anchored at its top left. Its name hangs below it, and below that
/// a ribbon or a buy button. A drag from any of its buttons scrolls the shelf instead of pressing them.
class WeaponCard : public Node {
public:
    /// Touches outside `touchArea`, a world rectangle, do not count: the card may be scrolled out of view.
    WeaponCard(WeaponCode code, const Rect& touchArea, MenuItem::Handler onTap, MenuItem::Handler onInfo);

    void addRibbon(std::string_view text);
    void addBuyButton(MenuItem::Handler onBuy);

private:
    Ref<Menu> menu_;
};

}  // namespace lagoon
