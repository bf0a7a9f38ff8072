/*
 * Checks how the pop-up manager chains panels, with the fixture serving as the manager's delegate.
 * When the manager wants a panel it calls openSublayer, which puts a real one on the stage, and
 * the callbacks log to one event list. Showing and hiding panels is what moves the manager on, so
 * the tests queue, open and close, then compare the log or the manager's state.
 */
#include <gmock/gmock.h>

#include "features/missions/MissionController.h"
#include "foundation/popups/GameSubLayer.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;
using testing::ElementsAre;

class PopUps : public GameTest, public GameSubLayerManagerDelegate {
protected:
    void SetUp() override {
        stage = &emptyStage();
        manager.setDelegate(this);
    }
    // The manager is shared and would otherwise keep a pointer to a destroyed fixture.
    ~PopUps() override { manager.setDelegate(nullptr); }

    bool openSublayer(Tag tag, Dictionary info, bool record) override {
        // Reports success without building or logging anything, which gives the tests a
        // destination that never appears.
        if (tag == Tag::Purchase) return true;
        events.push_back(formatText("build %d%s", toInt(tag), info["page"].text()));
        stage->addChild(GameSailLayer::create(tag, info, record))->show();
        return true;
    }
    void firstSublayerAdded(Tag, Dictionary) override { events.push_back("first"); }
    void lastSublayerRemoved(Tag tag, Dictionary) override {
        events.push_back(formatText("last %d", toInt(tag)));
    }

    void close(Tag tag) {
        // The lookup is used unchecked, so the panel must be on the stage; the wait lets the next
        // one open.
        stage->childByTag<GameSubLayer>(toInt(tag))->hide();
        driver().wait(0.5f);
    }

    GameSubLayerManager& manager = GameSubLayerManager::sharedManager();
    Scene* stage = nullptr;
    std::vector<std::string> events;
};

TEST_F(PopUps, ClosingAPanelLeadsBackToTheOneBefore) {
    manager.gotoSublayerPropShop(1);
    manager.gotoSublayerDefault(Tag::Vip);
    // Vip was only queued until now: closing the shop builds it and keeps the shop to return to,
    // hence two entries.
    close(Tag::PropShop);
    EXPECT_EQ(manager.size(), 2);
    close(Tag::Vip);
    EXPECT_EQ(manager.size(), 1);
    close(Tag::PropShop);
    EXPECT_THAT(events, ElementsAre("build 21coin", "first", "build 24", "build 21coin", "last 21"));
    EXPECT_EQ(MissionController::s_nPromptCount, 0);
}

TEST_F(PopUps, AWayThatLeadsNowhereStillClosesItsPanel) {
    openSublayer(Tag::Vip, Dictionary::none(), true);
    manager.gotoSublayerDefault(Tag::Purchase);
    close(Tag::Vip);
    EXPECT_THAT(events, ElementsAre("build 24", "first", "last 24"));
}

TEST_F(PopUps, QueuedPanelsOpenLastAndOneThatCannotIsSkipped) {
    manager.pushSubLayer(Tag::Backpack, Dictionary::none(), true);
    manager.pushSubLayer(Tag::Purchase, Dictionary::none(), true);
    manager.pushSubLayer(Tag::SpecialOffer, Dictionary::none(), true);
    // Purchase shows nothing, so the manager goes straight on to 41, and "first" is not logged
    // again within one chain.
    close(Tag::Backpack);
    close(Tag::SpecialOffer);
    EXPECT_THAT(events, ElementsAre("build 1", "first", "build 41", "last 41"));
}

TEST_F(PopUps, APanelFromBeforeAResetClosesNoOtherEntry) {
    openSublayer(Tag::Vip, Dictionary::none(), true);
    manager.reset();
    openSublayer(Tag::Backpack, Dictionary::none(), true);
    // The reset dropped this panel's entry but left the panel on the stage, so its late close must
    // not touch Backpack's.
    close(Tag::Vip);
    EXPECT_EQ(manager.getCurrentSubLayerTag(), Tag::Backpack);
}

TEST_F(PopUps, APanelShieldsTheButtonsBelowAndItsOwnOnceItIsLeaving) {
    int taps = 0;
    const auto addCounter = [&](Node& parent) {
        addButton(
            parent,
            MenuItem::createWithNodes(Sprite::create(Size{568, 320}), nullptr, nullptr, [&] { ++taps; }),
            {284, 160});
    };
    addCounter(*stage);
    const auto panel = stage->addChild(GameSailLayer::create(Tag::Vip, Dictionary::none(), true));
    driver().tap(Vec2{284, 160});
    EXPECT_EQ(taps, 0);

    addCounter(*panel);
    driver().tap(Vec2{284, 160});
    panel->hide();
    // Tapped straight after hide, with no wait, while the panel is leaving: the count stays at 1.
    driver().tap(Vec2{284, 160});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace lagoon
