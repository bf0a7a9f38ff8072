/*
 * Touches, drags and typed text are played through the engine's test driver, and what they leave
 * behind is compared. Most tests share one string, events, to which touchers, buttons and
 * callbacks add in the order in which they are called. One comparison therefore shows both who
 * heard a touch and when. The last tests turn to text entry and the accelerometer, which get their
 * input by other ways than touch.
 */
#include "engine/EngineTest.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextDialog.h"

namespace engine {
namespace {

// Writes its name when a touch is offered, claimed or not, and its name with '^' or 'x' when the
// touch ends or is cancelled. A tap that 'a' claims reads "aa^". A test may change claims while a
// touch is live.
struct Toucher : Node {
    Toucher(std::string& events, char name, int priority, bool claims, Swallow swallow)
        : events(events), name(name), claims(claims) {
        enableTouches(priority, swallow);
    }
    bool onTouchBegan(const Touch&) override {
        events += name;
        return claims;
    }
    void onTouchEnded(const Touch&) override { events += {name, '^'}; }
    void onTouchCancelled(const Touch&) override { events += {name, 'x'}; }

    std::string& events;
    char name;
    bool claims;
};

class Touches : public EngineTest {
protected:
    Ref<Toucher> toucher(char name, int priority, bool claims, Swallow swallow = Swallow::No) {
        return make<Toucher>(events, name, priority, claims, swallow);
    }
    Ref<MenuItem> button(char name) {
        return MenuItem::createWithNodes(box({20, 20}), {}, {}, [this, name] { events += name; });
    }
};

TEST_F(Touches, LowerPriorityFirstThenTheLastRegisteredAndOnlyClaimantsHearMore) {
    // Neither the z-order 9 nor the first priority 5 decides. c is moved to -1 and comes first; b
    // was registered after a and precedes it at priority 0. b hears no end because it claimed
    // nothing.
    scene->addChild(toucher('a', 0, true), 9);
    scene->addChild(toucher('b', 0, false));
    scene->addChild(toucher('c', 5, true))->setTouchPriority(-1);
    tap({1, 1});
    EXPECT_EQ(events, "cbac^a^");
}

TEST_F(Touches, APopUpSwallowsEverythingWhileItsOwnButtonsWorkAndMayRemoveIt) {
    addButton(*scene, button('u'), {50, 50});
    Node* popUp = nullptr;
    {
        // This reference ends with the block, so the test no longer holds the pop-up when c's
        // handler removes it in the middle of a touch.
        const Ref<Node> made = toucher('p', kMenuTouchPriority, true, Swallow::Yes);
        addButton(*made, button('b'), {100, 50});
        addButton(*made, button('c'), {150, 50})->setHandler([&] { popUp->removeFromParent(); });
        popUp = scene->addChild(made).get();
    }
    // The first tap reaches p and not u ("pp^"), the second b. The third writes nothing but
    // removes the pop-up, so the fourth reaches u.
    for (const int x : {50, 100, 150, 50}) tap({x, 50});
    EXPECT_EQ(events, "pp^bu");
}

TEST_F(Touches, WhenAMenuClaims) {
    // "b" or "" means that the menu kept the touch from u: an item without a handler still claims
    // it. "u" means that the menu let it pass.
    const struct {
        const char* name;
        void (*change)(MenuItem&);
        const char* expected;
    } cases[] = {
        {"as made", [](MenuItem&) {}, "b"},
        {"transparent", [](MenuItem& item) { item.setOpacity(0); }, "b"},
        {"without a handler", [](MenuItem& item) { item.setHandler({}); }, ""},
        {"scale 0", [](MenuItem& item) { item.setScale(0); }, "u"},
        {"disabled", [](MenuItem& item) { item.setEnabled(false); }, "u"},
        {"hidden ancestor", [](MenuItem& item) { item.parent()->parent()->setVisible(false); }, "u"},
    };
    scene->addChild(toucher('u', 0, false));
    for (const auto& [name, change, expected] : cases) {
        events.clear();
        const Ref<Node> holder = scene->addChild(make<Node>());
        change(*addButton(*holder, button('b'), {50, 50}));
        tap({50, 50});
        EXPECT_EQ(events, expected) << name;
        holder->removeFromParent();
    }
}

TEST_F(Touches, APressIsLostByLeavingTheItemAndAToggleStepsBeforeItCalls) {
    // A '-' in the result would mean that an inner button's own handler was called. The drag ends
    // 40 away from a button 20 wide and writes nothing; the taps step from 0 to 1 and back.
    const Ref<ToggleItem> toggle = ToggleItem::create({button('-'), button('-')}, [this](MenuItem& item) {
        events += std::to_string(static_cast<ToggleItem&>(item).selectedIndex());
    });
    addButton(*scene, toggle, {50, 50});
    driver.drag({50, 50}, {90, 50});
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(events, "10");
}

TEST_F(Touches, ALiveTouchCanBeCancelledAndOfferedAgain) {
    scene->addChild(toucher('u', 0, true));
    const Ref<Toucher> top = scene->addChild(toucher('t', -1, true, Swallow::Yes));
    driver.touchDown({1, 1});
    top->claims = false;
    // The toucher on top loses its touch ("tx"), is asked again and declines, so that u can claim
    // it and hear its end.
    TouchDispatcher::shared().offerAgain(0);
    driver.touchUp({1, 1});
    EXPECT_EQ(events, "ttxtuu^");
}

TEST_F(Touches, AScrollViewDragsInsideItsWindowSpringsBackAndDoesNotSwallow) {
    scene->addChild(toucher('u', 0, false));
    const Ref<ScrollView> view =
        scene->addChild(make<ScrollView>(Size{50, 50}, ScrollView::Direction::Vertical));
    view->container()->setContentSize({50, 80});

    // Starts outside the 50 by 50 window, so nothing scrolls.
    driver.drag({100, 40}, {100, 20});
    EXPECT_EQ(view->contentOffset(), Vec2());
    // Pulls 45 down, past the limit of 50 - 80 = -30, to which the view returns. The 10 sideways
    // are ignored.
    driver.drag({20, 45}, {30, 0}, 0.1f);
    wait(2);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -30));
    EXPECT_EQ(events, "uu");

    // An offset animated by code is not held to the limits of a drag.
    view->animateContentOffset({0, 99}, 0.2f);
    wait(1);
    EXPECT_EQ(view->contentOffset(), Vec2(0, 99));
}

TEST_F(Touches, TheTextDialogEditsWholeCharactersUpToItsLimit) {
    TextDialog::open("a", 4, [this](const std::string& text) { events = text; });
    // The backspace removes one whole 鱼, three bytes in UTF-8. With a, 鱼, 海 and b the limit of
    // four is reached, so c and d are dropped; the line end confirms and closes.
    driver.type("鱼鱼\b海bcd\n");
    step(2);
    EXPECT_EQ(events, "a鱼海b");
    EXPECT_EQ(TextInput::receiver(), nullptr);
    EXPECT_EQ(driver.first<TextDialog>(), nullptr);
}

TEST_F(Touches, TheAccelerometerIsHeardEachFrameWhileItsOwnerLives) {
    Vec2 sum;
    Accelerometer::setReading({0.5f, 0});
    {
        Owner owner;
        Accelerometer::start(owner, [&](Vec2 tilt) { sum += tilt; });
        // Two frames of 0.5 make 1. The step after the block finds no owner and adds nothing.
        step(2);
    }
    step();
    EXPECT_EQ(sum, Vec2(1, 0));
}

}  // namespace
}  // namespace engine
