#pragma once

#include "engine/ui/ScrollView.h"
#include "features/lottery/RewardedHistoryDelegate.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// A full-screen grid of received prizes, on as many pages as they need. It only shows them.
class RewardedHistoryLayer : public Layer {
public:
    /// With `confirmTitle` the button says "OK" rather than "Collect". The items are a lottery's history or,
    /// with `compensation`, gift items.
    RewardedHistoryLayer(const Array& items, bool confirmTitle, bool compensation);
    static Ref<RewardedHistoryLayer> create(const Array& items, bool confirmTitle, bool compensation);

    void setDelegate(RewardedHistoryDelegate* delegate) { delegate_ = delegate; }
    void setLayerInfo(const Dictionary& info) { layerInfo_ = info; }

    /// Ignored while a page is turning, and beyond the first and last page.
    void changePage(int step);
    int currentPage() const { return currentPage_; }

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

private:
    struct Grid;
    static const Grid& gridFor(int itemCount);

    void generateFrame(const Grid& grid);
    void addPages(const Grid& grid, const Array& items, bool compensation);
    void addCloseButton(const Grid& grid, bool confirmTitle);
    void setupPageMenuDisplay();
    void showArrows();
    void enableControls(bool enabled);
    void clickClose();

    RewardedHistoryDelegate* delegate_ = nullptr;
    Dictionary layerInfo_;
    Ref<ScrollView> pages_;
    Ref<MenuItem> closeItem_;
    Ref<MenuItem> leftArrow_;
    Ref<MenuItem> rightArrow_;
    int pageCount_ = 1;
    int currentPage_ = 0;
    bool controlsEnabled_ = true;
};

}  // namespace lagoon
