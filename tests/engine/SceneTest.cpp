/*
 * Checks how nodes are placed, found, entered, left and destroyed, and how the director fits the
 * design to the frame, changes scenes and counts time. Lifetimes are followed through a witness
 * node that writes its name and a sign into the fixture's event string, so one comparison checks
 * both what happened and in which order. The string is compared before and after a step, because
 * removed nodes and stopped actions are let go at a frame's end.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

using SceneGraph = EngineTest;

// Tells of its coming and going.
struct Witness : Node {
    Witness(std::string& events, char name) : events(events), name(name) {}
    // This runs before the base destructor lets go of the children, so a parent is noted ahead of
    // a child that dies with it.
    ~Witness() override { events += {name, '~'}; }
    void onEnter() override { events += {name, '+'}; }
    void onTransitionFinished() override { events += {name, '!'}; }
    void onExit() override { events += {name, '-'}; }

    // The fixture's string is held by reference, so a witness must not outlive the fixture.
    std::string& events;
    char name;
};

TEST_F(SceneGraph, TheDesignFillsTheFrameAndIsCroppedEvenly) {
    Director& director = Director::shared();
    director.setFrameSize({1024, 768});
    director.setDesignResolution({568, 320});
    EXPECT_NEAR(director.visibleSize().width, 426.67, 0.01);
    EXPECT_THAT(director.visibleOrigin(), IsNear(Vec2{70.667, 0}));
    EXPECT_THAT(director.frameToWorld({0, 0}), IsNear(Vec2{70.667, 320}));
    EXPECT_THAT(director.worldToFrame({284, 80}), IsNear(Vec2{512, 576}));
}

TEST_F(SceneGraph, AChildIsPlacedFromItsParentsCornerAndTurnsClockwise) {
    // The sprite is centred on (100, 50), so its corner is at (90, 45) and the child at (110, 50).
    const Ref<Node> parent = scene->addChild(Sprite::create(Size{20, 10}), {100, 50});
    const Ref<Node> child = parent->addChild(make<Node>(), {20, 5});
    EXPECT_THAT(child->worldPosition(), IsNear(Vec2{110, 50}));

    // The child is 10 points to the right of the parent's centre. Doubled and turned clockwise,
    // that becomes 20 points below it, which is (100, 30).
    parent->setRotation(90);
    parent->setScale(2);
    EXPECT_THAT(child->worldPosition(), IsNear(Vec2{100, 30}));
    EXPECT_THAT(parent->fromWorld({100, 30}), IsNear(Vec2{20, 5}));
    EXPECT_THAT(parent->boundingBox().at(1, 1), IsNear(Vec2{110, 70}));
    EXPECT_EQ(parent->contentSize(), Size(20, 10));
}

// World transforms are kept between changes; whatever changes above a node, it must stand where a node never
// asked before stands.
TEST_F(SceneGraph, AWorldTransformFollowsEveryChangeAboveIt) {
    const Ref<Node> elsewhere = scene->addChild(make<Node>(), {30, 40});
    const std::vector<std::pair<std::string_view, std::function<void(Node&)>>> changes{
        {"position",
         [](Node& node) {
             node.setPosition({5, 6});
         }},
        {"x", [](Node& node) { node.setPositionX(9); }},
        {"y", [](Node& node) { node.setPositionY(9); }},
        {"rotation", [](Node& node) { node.setRotation(30); }},
        {"scale", [](Node& node) { node.setScale(2); }},
        {"scale x", [](Node& node) { node.setScaleX(3); }},
        {"scale y", [](Node& node) { node.setScaleY(3); }},
        {"shrink", [](Node& node) { node.shrinkToFit(5); }},
        {"anchor",
         [](Node& node) {
             node.setAnchor({1, 1});
         }},
        {"size",
         [](Node& node) {
             node.setContentSize({40, 4});
         }},
        {"by corner", [](Node& node) { node.setPlacedByCorner(true); }},
        {"parent", [&](Node& node) { elsewhere->addChild(node.shared_from_this()); }},
    };
    // Builds the same three nodes twice and changes the middle one. Asking the leaf first fills
    // whatever it keeps, so a change that fails to reach the nodes below gives a different answer
    // from the fresh copy.
    const auto leafOf = [&](const std::function<void(Node&)>& change, bool askedBefore) {
        const Ref<Node> top = scene->addChild(make<Node>(), {10, 20});
        const Ref<Node> middle = top->addChild(Sprite::create(Size{20, 10}), {4, 2});
        middle->setAnchor({0.5f, 0.5f});
        const Ref<Node> leaf = middle->addChild(make<Node>(), {1, 1});
        if (askedBefore) leaf->toWorld();
        change(*middle);
        // A point off the leaf's origin is asked for, so that a wrong turn or scale shows as well
        // as a wrong place.
        return leaf->toWorld({7, 3});
    };
    for (const auto& [what, change] : changes) {
        EXPECT_THAT(leafOf(change, true), IsNear(leafOf(change, false))) << what;
    }
}

TEST_F(SceneGraph, LayersArePlacedByTheirCornerButScaleAboutTheirAnchor) {
    const Ref<Layer> layer = scene->addChild(make<Layer>(), {10, 0});
    EXPECT_THAT(layer->toWorld({}), IsNear(Vec2{10, 0}));
    layer->setScale(0.5f);
    // The anchor is the middle of the 200 x 100 layer. Halving the scale moves the corner halfway
    // towards it, by (50, 25), from (10, 0) to (60, 25).
    EXPECT_THAT(layer->toWorld({}), IsNear(Vec2{60, 25}));

    const Ref<Menu> menu = scene->addChild(Menu::create());
    menu->setScale(0.5f);
    EXPECT_THAT(menu->toWorld({}), IsNear(Vec2{100, 50}));
}

TEST_F(SceneGraph, AnItemTakesItsPicturesSizeAndLaysItAtItsCorner) {
    using namespace color;
    writePicture("halves.png", 40, 20, kRed, kBlue);
    // The item is centred on (50, 50) and covers 40 to 60 by 45 to 55. The picture has to fill
    // exactly that, though a sprite is otherwise placed by its middle.
    const Ref<MenuItem> item =
        addButton(*scene, MenuItem::createWithNodes(Sprite::create("halves.png"), {}, {}, {}), {50, 50});
    EXPECT_EQ(item->contentSize(), Size(20, 10));
    EXPECT_THAT((std::array{colorAt({39, 50}), colorAt({41, 46}), colorAt({59, 54}), colorAt({61, 50})}),
                testing::ElementsAre(kBlack, kRed, kBlue, kBlack));
}

TEST_F(SceneGraph, ASpriteWithoutAPictureDrawsOnlyARectangleItIsGiven) {
    const Ref<Sprite> sprite = scene->addChild(Sprite::create(Size{20, 20}), {150, 50});
    sprite->setColor(color::kGreen);
    sprite->setScale(2);
    // A size alone gives the sprite room but nothing to draw.
    EXPECT_EQ(colorAt({150, 50}), color::kBlack);

    // The rectangle gives the size, and changes nothing else.
    sprite->setTextureRect({0, 0, 10, 5});
    EXPECT_EQ(sprite->contentSize(), Size(10, 5));
    EXPECT_EQ(sprite->boundingBox().size, Size(20, 10));
    // At scale 2 the rectangle covers 140 to 160 by 45 to 55, so the first two points lie just
    // inside opposite corners and the third just above the top edge.
    EXPECT_THAT((std::array{colorAt({141, 46}), colorAt({159, 54}), colorAt({150, 56})}),
                testing::ElementsAre(color::kGreen, color::kGreen, color::kBlack));
}

TEST_F(SceneGraph, ATagFindsTheFirstDirectChild) {
    EXPECT_EQ(make<Node>()->tag(), -1);
    const Ref<Node> first = scene->addChild(make<Node>(), 0, 0);
    scene->addChild(make<Node>(), 0, 0);
    first->addChild(make<Node>(), 0, 7);
    EXPECT_EQ(scene->childByTag(0), first);
    // The node with tag 7 is a grandchild, and the search does not go that deep.
    EXPECT_EQ(scene->childByTag(7), nullptr);
    // The tag fits but the type does not, so the result is null.
    EXPECT_EQ(scene->childByTag<Sprite>(0), nullptr);
}

TEST_F(SceneGraph, ARemovedNodeLivesToTheEndOfTheFrameAndThenDies) {
    {
        const Ref<Node> parent = make<Witness>(events, 'p');
        parent->addChild(make<Witness>(events, 'c'));
        // The scene is already running, so the nodes enter and hear of the finished transition at
        // once, parent first. On leaving, the child goes first.
        scene->addChild(parent)->removeFromParent();
    }
    EXPECT_EQ(events, "p+c+p!c!c-p-");
    step();
    EXPECT_EQ(events, "p+c+p!c!c-p-p~c~");
}

TEST_F(SceneGraph, ANodeOwnsItsUserObjectButNotItsUserData) {
    // This witness is held by the test, and the raw pointer adds no owner. Only the user object
    // dies with the node.
    const Ref<Node> linked = make<Witness>(events, 'd');
    {
        const Ref<Node> node = make<Node>();
        node->userObject = make<Witness>(events, 'o');
        node->userData = linked.get();
    }
    EXPECT_EQ(events, "o~");
}

TEST_F(SceneGraph, ADyingParentClearsItsChildrensLinkAndHearsNoMore) {
    struct Crier : Node {
        // The cry comes while the parent is being destroyed. Its observer must be gone by then, or
        // the callback would run for a half-destroyed node.
        ~Crier() override { postNotification("gone"); }
    };
    const Ref<Node> orphan = make<Node>();
    Ref<Node> parent = make<Node>();
    parent->addChild(orphan);
    parent->addChild(make<Crier>());
    parent->observe("gone", [this] { events += "heard"; });
    parent = nullptr;
    EXPECT_EQ(orphan->parent(), nullptr);
    EXPECT_EQ(events, "");
}

TEST_F(SceneGraph, APendingCallBackKeepsWhatItOwnsUntilItIsStopped) {
    const Ref<Node> node = scene->addChild(make<Node>());
    // The witness belongs to the callback alone. The test keeps the node itself alive, so the
    // witness's death after the removal comes from stopping the actions and not from the end of
    // the node.
    node->run(sequence(delay(10), call([owned = make<Witness>(events, 'w')] {})));
    step();
    EXPECT_EQ(events, "");
    node->removeFromParent();
    step();
    EXPECT_EQ(events, "w~");
}

TEST_F(SceneGraph, AFadeShowsBothScenesAndTakesNoTouches) {
    scene->addChild(make<Witness>(events, 'a'));
    // The director goes on holding the old scene, which is still the running one.
    scene = make<Scene>();
    scene->addChild(make<Witness>(events, 'b'));
    scene->addChild(box({200, 100}));
    addButton(*scene, MenuItem::createWithNodes(box({20, 20}), {}, {}, [this] { events += "tap"; }),
              {50, 50});
    // The old witness noted its arrival, and that is not part of what is checked below.
    events.clear();

    Director::shared().runScene(scene, 1);
    EXPECT_EQ(Director::shared().runningScene(), scene);
    // The tap falls into the fade and has to be lost. The same tap after the fade reaches the
    // button.
    tap({50, 50});
    wait(0.72f);
    // The new scene brightens in the second half of the fade: (0.72 - 0.5) / 0.5 is 0.44, or 112
    // of 255, within the tolerance.
    EXPECT_NEAR(colorAt({10, 10}).red, 120, 15);
    EXPECT_EQ(events, "b+");
    wait(0.3f);
    tap({50, 50});
    // The old scene leaves before the new one hears that the transition is finished, and is
    // destroyed after that.
    EXPECT_EQ(events, "b+a-b!a~tap");
}

TEST_F(SceneGraph, TheGameAdvancesInFixedStepsAndCatchesUpOnlySoFar) {
    Director& director = Director::shared();
    const auto framesFor = [&](int calls, double seconds) {
        const std::uint64_t before = director.frameCount();
        while (calls-- > 0) director.advance(seconds);
        return director.frameCount() - before;
    };
    // Both runs add up to one second and must give 60 frames, with several calls to a frame in the
    // first and two frames to a call in the second.
    EXPECT_NEAR(framesFor(144, 1.0 / 144), 60, 1);
    EXPECT_NEAR(framesFor(30, 1.0 / 30), 60, 1);
    // Ten seconds at once would be 600 frames. At most five are made up and the rest is dropped.
    EXPECT_LE(framesFor(1, 10), 5u);

    director.stopAnimation();
    EXPECT_EQ(framesFor(1, 10), 0u);
    director.startAnimation();
    // The time spent stopped is not made up at all: the first advance gives a single frame, even
    // for ten seconds.
    EXPECT_EQ(framesFor(1, 10), 1u);
}

}  // namespace
}  // namespace engine
