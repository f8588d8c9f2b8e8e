/*
 * Checks the node tree, the actions that run on nodes and the scheduler that drives them. Tests
 * set up nodes, step a known number of frames of 1/60 s and compare the state with what that much
 * time should give. Removed nodes and nodes without a parent are freed at a frame's end, so a test
 * that needs one for longer holds it in a Ref.
 */
#include "engine/scheduler.h"
#include "engine/sprite.h"
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Tree = Stage;

TEST_F(Tree, ARemovedNodeLivesUntilTheFrameEnds) {
    // A Weak turns null when its node dies and does not keep it alive, unlike the Ref below.
    const Weak<Node> node = Add();
    const Ref<Node> held = Add();
    // Finishes the frame in which the nodes were made, so that from here on the scene is what
    // keeps the first one alive.
    Frames(1);
    director_.runningScene()->removeAllChildren();
    EXPECT_NE(node, nullptr);
    Frames(1);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(held->parent(), nullptr);
}

TEST_F(Tree, ChildrenStandInZOrderThenInOrderOfArrival) {
    Node* parent = Add();
    for (const auto& [tag, z] : {std::pair{1, 5}, {2, -1}, {3, 5}, {4, 0}}) parent->addChild(make<Node>(), z, tag);
    // Setting the same z again counts as a new arrival: 1 moves behind 3, which also stands at 5.
    parent->childByTag(1)->setZOrder(5);

    std::vector<int> tags;
    for (const Node* child : parent->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(2, 4, 3, 1));
}

TEST_F(Tree, PointsMapThroughAnchorScaleAndRotation) {
    Node* node = Add();
    node->setContentSize({100, 40});
    node->setAnchor({0.5, 0.5});
    node->setPosition({200, 300});
    node->setScale(2);
    node->setRotation(90);
    // The point lies (50, 0) from the anchor. Doubled that is (100, 0), and a clockwise quarter
    // turn makes it (0, -100), hence (200, 200).
    EXPECT_LT((node->toWorld({100, 20}) - Point{200, 200}).length(), 1e-3);
    EXPECT_TRUE(node->covers({230, 390}));
    // Mapped back, this point has a local y of 20 + 50 / 2 = 45, beyond the height of 40.
    EXPECT_FALSE(node->covers({250, 300}));
    node->setScale(0);
    // A scale of 0 cannot be undone to map a point back, so the node covers nothing, not even its
    // own position.
    EXPECT_FALSE(node->covers({200, 300}));
}

TEST_F(Tree, ASpriteTellsItsDelegateOfItsDestruction) {
    struct Watcher : SpriteDelegate {
        void RemoveSprite(Sprite*) override { ++told; }
        int told = 0;
    } watcher;
    // The sprite never gets a parent, so the next frame's end destroys it.
    make<Sprite>()->setDelegate(&watcher);
    Frames(1);
    EXPECT_EQ(watcher.told, 1);
}

using Acting = Stage;

TEST_F(Acting, LeftOverTimeCarriesIntoTheNextStep) {
    Node* node = Add();
    bool done = false;
    node->runAction(
        act::sequence({act::repeat(act::moveBy(1.f / 120, {1, 0}), 120), nullptr,
                       act::spawn({act::wait(0.25), act::scaleTo(0.5, 3)}), act::call([&] { done = true; })}));
    Frames(60);
    EXPECT_NEAR(node->position().x, 120, 1e-3);
    Frames(29);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(Acting, MovesAddUpAndTurnsTakeTheShortWay) {
    Node* node = Add();
    Node* other = Add();
    node->setRotation(-337);
    node->runAction(act::spawn(
        {act::moveBy(1, {60, 0}), act::moveBy(1, {0, 30}), act::rotateTo(1, 3), act::on(other, act::fadeOut(1))}));
    Frames(30);
    // -337 is the same angle as 23. The short way to 3 is 20 back, so halfway stands at 13.
    EXPECT_NEAR(node->rotation(), 13, 0.01);
    EXPECT_NEAR(other->opacity(), 128, 1);
    Frames(30);
    EXPECT_LT((node->position() - Point{60, 30}).length(), 1e-3);
}

TEST_F(Acting, ACallbackMayEndEverythingAroundIt) {
    const std::function<void(Node*)> endings[] = {
        [](Node* node) { node->removeFromParent(); },
        [](Node* node) { node->stopAllActions(); },
        [](Node*) { director().scheduler().stopAllActions(); },
        [](Node*) { director().runningScene()->removeAllChildren(); },
    };
    for (const auto& ending : endings) {
        Node* node = Add();
        int calls = 0;
        const auto count = [&] { return act::call([&] { ++calls; }); };
        // The ending runs between two counts inside an endless loop. One call in three frames
        // proves that neither the rest of the sequence nor another round follows it.
        node->runAction(act::forever(act::sequence({count(), act::call([&] { ending(node); }), count()})));
        Frames(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Acting, AnEndlessRepeatOfNothingGivesTheFrameBack) {
    int calls = 0;
    Add()->runAction(act::forever(act::call([&] { ++calls; })));
    Frames(5);
    // The repeated action takes no time, so a loop that waited for time to run out would never
    // return. Each frame has to run it at least once and may run it twice.
    EXPECT_THAT(calls, testing::AllOf(testing::Ge(5), testing::Le(10)));
}

TEST_F(Acting, ActionsWaitOutsideTheSceneAndWhilePaused) {
    // Held here because a node without a parent would be gone after the first frame.
    const Ref<Node> node = make<Node>();
    node->runAction(act::moveTo(kFrame, {5, 5}));
    Frames(2);
    director_.runningScene()->addChild(node);
    node->setPaused(true);
    Frames(2);
    EXPECT_EQ(node->position(), Point());
    node->setPaused(false);
    // The move lasts one frame and none of it was used up before, so a single frame completes it.
    Frames(1);
    EXPECT_EQ(node->position(), Point(5, 5));
}

using Scheduling = Stage;

TEST_F(Scheduling, UpdatesRunByPriorityThenByRegistrationAndEndWithTheirOwner) {
    std::string order;
    auto owner = std::make_unique<Tracked>();
    for (const auto& [name, priority] : {std::pair{'b', 0}, {'c', 0}, {'a', -1}}) {
        // The updates are bound to the owner and end when it is destroyed. The name is copied, as
        // the loop variable is gone by the time the update runs.
        director_.scheduler().addUpdate(owner.get(), priority, [&order, name = name](float) { order += name; });
    }
    Node* node = Add();
    node->schedule(
        "step", [&](float) { order += 's'; }, 2 * kFrame);
    Frames(2);
    owner.reset();
    Frames(2);
    node->unschedule("step");
    Frames(2);
    // Two frames give abc each, and the second also brings the first s. With the owner gone, the
    // next two frames add only one more s, and after unscheduling nothing follows.
    EXPECT_EQ(order, "abcabcss");
}

}  // namespace
}  // namespace engine
