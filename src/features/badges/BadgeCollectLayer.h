#pragma once

#include "features/badges/BadgeCollectLayerDelegate.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class BadgeSellWindow;
class BadgeShelf;

/// The cabinet of collected badges: here they are looked at and sold, and from here a full set is taken to
/// the exchange. A player who has never been to the exchange is given a set, and led there.
class BadgeCollectLayer : public GameSubLayer {
public:
    BadgeCollectLayer(GameSubLayerTag tag, Dictionary info, bool record);
    ~BadgeCollectLayer() override;
    static Ref<BadgeCollectLayer> create(GameSubLayerTag tag, Dictionary info, bool record) {
        return make<BadgeCollectLayer>(tag, std::move(info), record);
    }

    void setDelegate(BadgeCollectLayerDelegate* delegate) { delegate_ = delegate; }

    /// A kind's picture; empty for a number that is no kind.
    static std::string badgeNameByType(int kind);
    /// Whether a badge was sold since the panel opened, or since this was last asked.
    static bool didPawnedOneBadge();

    void badgeChangeClicked();
    void badgeCloseClicked();

private:
    void showTutorial();
    void setBadgLayerDisPlay();
    void showTips();
    void getRidOfTipLayer();
    void slideIn();

    void badgeClicked(int kind);
    void zoomBadge(int kind);
    void pawnButtonClicked();
    void maskClicked();
    void hidePawnUIByBadgeTag();

    Ref<BadgeShelf> shelf_;
    Ref<BadgeSellWindow> sellWindow_;
    BadgeCollectLayerDelegate* delegate_ = nullptr;
};

}  // namespace lagoon
