/*
 * Feeds the controller its list and the answers to the claims by hand, then checks which items are
 * granted and what the player owns. The set-up delivers three entries, and the tests claim them by
 * index from a starting balance of 200 coins.
 */
#include "data/gifts/GiftItem.h"
#include "foundation/codes/Notifications.h"
#include "net/compensation/CompensationController.h"
#include "platform/Settings.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

/// The two calls are switched off, so the tests hand the replies over themselves.
class Compensation : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        CompensationController::didReceiveList(R"({"code": 0, "data": {"compensates": [
            {"id": 1, "gold": 100}, {"id": 2, "gold": 100},
            {"id": 3, "other": [{"type": "card", "name": 105, "num": 1}, {"type": "prop", "name": 20, "num": 1}]}]}})");
    }

    static void claim(int index, bool succeeds) {
        // The last argument marks the final claim, which is index 2 of the three; it settles
        // everything gathered so far, whether it succeeds or not.
        CompensationController::getResponse(succeeds ? R"({"code": 0})" : R"({"code": 1})", index,
                                            index == 2);
    }

    const std::vector<Value>& grants = watch(notice::kCompensationReceived);
};

TEST_F(Compensation, ValidItemsAreAddedUpAndGrantedOnce) {
    for (const int index : {0, 1, 2}) claim(index, true);
    ASSERT_EQ(grants.size(), 1u);
    // The two entries of 100 gold become one item of 200, the card follows, and the prop is left
    // out.
    EXPECT_THAT(giftItems(grants[0]["data"].array()),
                ElementsAre(GiftItem::coins(200), GiftItem{105, 1, "card"}));
    EXPECT_EQ(data.getUserCoins(), 400);
}

TEST_F(Compensation, WhatWasClaimedIsGrantedWhenTheLastClaimFails) {
    for (const int index : {0, 1, 2}) claim(index, index == 1);
    EXPECT_EQ(data.getUserCoins(), 300);
}

TEST_F(Compensation, WhatWasClaimedIsGrantedWhenTheNetworkDrops) {
    // Index 0 is not the last claim, yet without a network its 100 coins are paid at once: 200 +
    // 100 = 300.
    platform::Settings::current().network = "none";
    claim(0, true);
    EXPECT_EQ(data.getUserCoins(), 300);
}

}  // namespace
}  // namespace lagoon
