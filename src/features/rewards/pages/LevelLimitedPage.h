#pragma once

#include "features/rewards/pages/RewardPage.h"

namespace lagoon {

/// One level-limited gift: what it holds, its cut price, and the countdown to its end.
class LevelLimitedPage : public RewardPage {
public:
    LevelLimitedPage(const ActivityEntry& gift, EntryHandler onBuy, std::function<void()> onExpired);

    /// Whether the list has a gift at that place whose time has not run out.
    static bool isOpen(const ActivityInfo& info, int index);

private:
    void addTitle(int level);
    void addItems(const Array& content);
    void addLampAndRun();
    void addPrices(const ActivityEntry& gift);
    void scheduleTimer();

    std::function<void()> onExpired_;
    int timeLeft_;
    Ref<CharMapLabel> countdown_;
};

}  // namespace lagoon
