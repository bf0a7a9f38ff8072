/*
 * Queues four gift lists, one of them empty, and checks that the prompts show one after another
 * until none is left.
 */
#include "data/gifts/GiftItem.h"
#include "features/FeatureTest.h"
#include "features/rewards/AwardsLayer.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

using AwardsLayerTest = FeatureTest;

TEST_F(AwardsLayerTest, ShowsOnePromptAtATimeAndNeverJams) {
    battle();
    // Sent while no prompt is open; a stray close notice must not upset the queue.
    postNotification(notice::kGiftPromptClosed);
    AwardsLayer& queue = *AwardsLayer::sharedLayer();
    const Array gift = giftList({GiftItem::coins(5)});
    queue.showGiftWithArray(gift, nullptr, "first", true);
    queue.showGiftWithArray({}, nullptr, "empty", true);
    queue.showGiftWithArray(gift, nullptr, "unclosable", false);
    queue.showGiftWithArray(gift, nullptr, "last", true);

    driver().wait(5);
    EXPECT_TRUE(driver().sees("first"));
    EXPECT_FALSE(driver().sees("unclosable"));
    driver().tap("close");
    EXPECT_TRUE(driver().sees("unclosable"));
    // The unclosable prompt goes away by itself within this time, while a closable one outlasts
    // the 5 seconds above.
    driver().wait(4);
    EXPECT_TRUE(driver().sees("last"));
    driver().tap("close");
    EXPECT_TRUE(queue.children().empty());
}

}  // namespace
}  // namespace lagoon
