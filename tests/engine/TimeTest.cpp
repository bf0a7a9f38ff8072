/*
 * Checks actions, timers and notifications by stepping the engine and comparing what they left
 * behind. Callbacks append one letter each to the shared event string, so its text shows both
 * which of them ran and their order. Actions belong to nodes and wait until their node is on
 * stage; timers and observers belong to any owner, in a scene or not. One frame is a sixtieth of a
 * second, so 18 steps make 0.3 s.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

class Time : public EngineTest {
protected:
    void TearDown() override {
        // The base class counts living nodes, so this one has to go first.
        node = nullptr;
        EngineTest::TearDown();
    }

    Action note(char event) {
        return call([this, event] { events += event; });
    }

    Ref<Node> node = scene->addChild(make<Node>());
};

TEST_F(Time, ActionsBeginWithTheNextStepInTheOrderOfTheirStarting) {
    scene->run(note('a'));
    // A delay of zero costs no frame, so 'b' keeps its place between 'a' and 'c'. The action
    // started from inside the step waits for the next one.
    node->run(sequence(delay(0), note('b'), call([this] { scene->run(note('d')); })));
    scene->run(note('c'));
    EXPECT_EQ(events, "");
    step();
    EXPECT_EQ(events, "abc");
    step();
    EXPECT_EQ(events, "abcd");
}

TEST_F(Time, ActionsWaitOffStageAndTimersDoNot) {
    const Ref<Node> waiting = make<Node>();
    waiting->run(note('a'));
    // The timer fires although its node has no parent. It runs once in the three steps, and the
    // action starts after the node joins the scene.
    waiting->after(0, [this] { events += 't'; });
    step(3);
    scene->addChild(waiting);
    step();
    EXPECT_EQ(events, "ta");
}

TEST_F(Time, WhatFollowsARemovalInASequenceStillRunsButTheSubtreeStops) {
    const Ref<Node> child = node->addChild(make<Node>());
    child->schedule("tick", 0.2f, [this] { events += 't'; });
    // The removal comes at 0.1 s, before the child's first tick at 0.2 s. The sequence goes on
    // past it, although its node has just left the scene.
    node->run(sequence(delay(0.1f), removeSelf(), note('a')));
    wait(1);
    EXPECT_EQ(events, "a");
}

TEST_F(Time, ToActionsEndOnTargetAndDoNotAddUpButMovesByDo) {
    node->run(easeElasticOut(moveTo(0.3f, {7, 7})));
    // Two absolute moves run side by side for the same time. The one started later has the last
    // word and must land on its target exactly, hence the comparison without tolerance.
    node->run(moveTo(0.3f, {10.1f, 3}));
    step(18);
    EXPECT_EQ(node->position(), Vec2(10.1f, 3));
    EXPECT_EQ(node->actionCount(), 0);

    // Relative moves add up instead: 10.1 + 10 across and 3 + 3 * 2 up.
    node->run(spawn(moveBy(0.2f, {10, 0}), repeat(moveBy(0.1f, {0, 2}), 3)));
    wait(0.3f);
    EXPECT_THAT(node->position(), IsNear(Vec2{20.1f, 9}));
}

TEST_F(Time, ActionsHalfWay) {
    const struct {
        const char* name;
        Action action;
        // A lambda turns into this pointer only if it returns exactly float, so those that read
        // the opacity name the return type.
        float (*read)(Node&);
        float expected;
    } cases[] = {
        {"fade in from anywhere", fadeIn(1), [](Node& n) -> float { return n.opacity(); }, 128},
        {"fade out from anywhere", fadeOut(1), [](Node& n) -> float { return n.opacity(); }, 127},
        {"fade to from the present", fadeTo(1, 0), [](Node& n) -> float { return n.opacity(); }, 50},
        {"350 to 10 the short way", rotateTo(1, 10), [](Node& n) { return n.rotation(); }, 360},
        {"many turns still spin", rotateTo(1, 5400), [](Node& n) { return n.rotation(); }, 2695},
        {"ease in", easeIn(moveTo(1, {100, 0}), 2), [](Node& n) { return n.position().x; }, 25},
        {"ease out", easeOut(moveTo(1, {100, 0}), 2), [](Node& n) { return n.position().x; }, 70.7f},
        {"back overshoots", easeBackOut(spawn(moveTo(1, {100, 0}))), [](Node& n) { return n.position().x; },
         108.8f},
        {"bounce", easeBounceOut(moveTo(1, {100, 0})), [](Node& n) { return n.position().x; }, 76.6f},
        {"curve", bezierTo(1, {0, 80}, {80, 80}, {80, 0}), [](Node& n) { return n.position().y; }, 60},
        {"scale by", scaleBy(1, 3), [](Node& n) { return n.scaleY(); }, 2},
    };
    for (const auto& [name, action, read, expected] : cases) {
        const Ref<Node> subject = scene->addChild(make<Node>());
        // The odd starting values tell the actions apart: a fade in passes 128 whatever the
        // opacity was, while a fade to 0 starts from the present 100 and passes 50.
        subject->setOpacity(100);
        subject->setRotation(350);
        subject->run(action);
        wait(0.5f);
        EXPECT_NEAR(read(*subject), expected, 0.6f) << name;
    }
}

TEST_F(Time, ForEverMayEndASequenceAndItsSpeedCanChange) {
    node->run(sequence(note('a'), forever(sequence(delay(0.5f), note('b')))), 1);
    wait(1);
    EXPECT_EQ(events, "abb");
    node->setActionSpeed(1, 0);
    wait(1);
    // At triple speed, half a second counts as 1.5 s, enough for three more notes. The second
    // spent at speed zero added none.
    node->setActionSpeed(1, 3);
    wait(0.5f);
    EXPECT_EQ(events, "abbbbb");
}

TEST_F(Time, AFrameAnimationLeavesItsLastFrame) {
    writePicture("1.png", 4, 4, color::kRed, color::kRed);
    writePicture("2.png", 8, 4, color::kBlue, color::kBlue);
    const Ref<Sprite> sprite = node->addChild(Sprite::create());
    sprite->run(animate({"1.png", "2.png"}, 0.1f));
    step();
    EXPECT_EQ(sprite->pictureName(), "1.png");
    wait(1);
    EXPECT_EQ(sprite->pictureName(), "2.png");
    // The size follows the picture: 8 x 4 pixels are 4 x 2 points.
    EXPECT_EQ(sprite->contentSize(), Size(4, 2));
}

TEST_F(Time, APauseIsAFlagOnOneNodeAndStoppingAllActionsLiftsIt) {
    node->addChild(make<Node>())->run(note('c'));
    node->run(note('a'));
    node->pause();
    node->pause();
    step();
    // One resume undoes two pauses, so pauses are not counted. The child's note has already run,
    // because the pause does not reach down to children.
    node->resume();
    step();
    EXPECT_EQ(events, "ca");

    node->pause();
    node->stopAllActions();
    node->run(note('b'));
    step();
    EXPECT_EQ(events, "cab");
}

TEST_F(Time, APausedDirectorStopsActionsAndTimers) {
    node->run(note('a'));
    node->after(0, [this] { events += 't'; });
    Director::shared().pause();
    wait(1);
    EXPECT_EQ(events, "");
    Director::shared().resume();
    step();
    // Within one frame, actions run before timers.
    EXPECT_EQ(events, "at");
}

TEST_F(Time, ATimerKeepsItsElapsedTimeWhenScheduledAgainAndNeverFallsShort) {
    Owner owner;
    std::vector<float> runs;
    const auto record = [&](float seconds) { runs.push_back(seconds); };
    owner.schedule("tick", 5, record);
    wait(0.5f);
    // Scheduling under the same name changes the interval but keeps the 0.5 s already gone. The
    // runs thus fall at 1 to 10 s, ten in all; a fresh start would leave time for nine.
    owner.schedule("tick", 1, record);
    wait(9.5f);
    EXPECT_THAT(runs, testing::AllOf(testing::SizeIs(10), testing::Each(testing::Ge(1.0f))));
}

TEST_F(Time, ATimerRunsAtMostOnceAFrameAndPausesWithItsOwnerAlone) {
    Owner paused, running;
    int pausedRuns = 0;
    std::vector<float> runs;
    paused.schedule("tick", 0, [&](float) { ++pausedRuns; });
    // The interval is far shorter than a frame, yet there is one run a frame, and it is handed the
    // whole frame's time.
    running.schedule("tick", 0.001f, [&](float seconds) { runs.push_back(seconds); });
    paused.pauseTimers();
    paused.pauseTimers();
    step(10);
    EXPECT_EQ(pausedRuns, 0);
    EXPECT_THAT(runs, testing::AllOf(testing::SizeIs(10), testing::Each(testing::FloatNear(
                                                              Director::shared().frameInterval(), 1e-4f))));
    paused.resumeTimers();
    step();
    EXPECT_EQ(pausedRuns, 1);
}

TEST_F(Time, ATimerMayReArmItselfAndEndsWithItsOwner) {
    Ref<Owner> owner = make<Owner>();
    const std::function<void()> rearm = [&] {
        events += 'r';
        // This destroys the owner from inside its own timer, so nothing may touch the owner
        // afterwards. The events hold nothing but 'r' up to then, so their length counts the runs.
        if (events.size() == 3) return owner.reset();
        owner->scheduleOnce("once", 0, rearm);
    };
    const auto guarded = owner->guard([this] { events += 'g'; });
    owner->schedule("later", 0.5f, [this] { events += 'l'; });
    owner->scheduleOnce("once", 0, rearm);
    step(2);
    EXPECT_EQ(events, "rr");
    wait(1);
    // The owner is dead by now, so the guarded callback does nothing. The timer set for 0.5 s
    // ended with its owner too.
    guarded();
    EXPECT_EQ(events, "rrr");
}

TEST_F(Time, ObserversMayComeAndGoDuringAPostAndAreNeverCalledTwice) {
    Owner first, second, third, late;
    first.observe("news", [&] { events += "lost"; });
    second.observe("news", [&] { events += '2'; });
    third.observe("news", [&](const Value& object) { events += object.text(); });
    third.observe("inner", [&] { events += 'i'; });
    // A second observer of the same name replaces the first one's callback and keeps its place, so
    // it still runs ahead of the third.
    first.observe("news", [&] {
        events += '1';
        // The second is stopped before its turn and is skipped. The late one joins during the post
        // and has to wait for another. The inner post runs at once, inside this one, which puts
        // 'i' before '3'.
        second.stopObserving("news");
        late.observe("news", [&] { events += 'L'; });
        postNotification("inner");
    });
    postNotification("news", "3");
    EXPECT_EQ(events, "1i3");
}

}  // namespace
}  // namespace engine
