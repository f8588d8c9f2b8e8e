/*
 * Drives two kinds of scroll view with simulated fingers and counted frames, then checks where the
 * content comes to rest. Each fixture puts its view into the running scene and registers itself as
 * the delegate, so callbacks land in a counter or list that the tests read. Along the scrolling
 * axis, the offset of content longer than the view runs from view size minus content size up to 0.
 */
#include "engine/draw_list.h"
#include "ui/finger_stage.h"
#include "ui/views/node_scroll_view.h"

namespace VQUi {
namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using testing::ElementsAre;

// A vertical view of 400 by 500 at the origin, halfway through a content that is 5,000 high.
class ScrollView : public test::FingerStage, public CVQScrollViewDelegate {
protected:
    static constexpr Point kMiddle{200, 250};

    ScrollView() {
        view_->setDirection(CVQScrollViewDirection::kVertical);
        view_->setContentSize({400, 5000});
        view_->setContentOffset({0, -2000});
        view_->setDelegate(this);
        director_.runningScene()->addChild(view_);
    }

    void scrollViewDidScrollEnd(CVQScrollView&) override { ++rests_; }
    float Y() const { return view_->getContentOffset().y; }

    CVQScrollView* view_ = CVQScrollView::create({400, 500});
    int rests_ = 0;
};

// The 50 points sideways do not count in a vertical view; 6 + 2 = 8 along y start the drag and are
// used up by that, so the content stays at -2000 until the next 9 move it. WasDragged() needs
// more: it is false after those 9 and true after 10.
TEST_F(ScrollView, ADragStartsAtSevenPointsAlongItsDirection) {
    Press(kMiddle);
    Slide({50, 6});
    EXPECT_FALSE(view_->isTouchMoved());
    Slide({0, 2});
    EXPECT_TRUE(view_->isTouchMoved());
    EXPECT_EQ(Y(), -2000);
    Slide({30, 9});
    EXPECT_EQ(view_->getContentOffset(), Point(0, -1991));
    EXPECT_FALSE(view_->WasDragged());
    Slide({0, 1});
    EXPECT_TRUE(view_->WasDragged());
}

TEST_F(ScrollView, AFlingDecaysByItsFactor) {
    for (const auto& [factor, frames] : {std::pair(0.95f, 72), {CVQScrollView::kPageFling, 3}}) {
        rests_ = 0;
        view_->setRateAfterMoveEnd(factor);
        Pull(kMiddle, {0, 40});
        Lift();
        // Stopping one frame short pins the exact length. 40 * 0.95^71 is about 1.05 and 40 *
        // 0.95^72 about 0.996, so a step of 40 first shrinks below one point at frame 72.
        Frames(frames - 1);
        EXPECT_EQ(rests_, 0) << factor;
        Frames(1);
        EXPECT_EQ(rests_, 1) << factor;
    }
}

TEST_F(ScrollView, AFlingOvershootsByAFifthAtMostAndSpringsBack) {
    view_->setContentOffset({0, -300});
    Pull(kMiddle, {0, 90});
    Lift();
    float furthest = Y();
    // The peak is sampled before each frame, as the content is back at 0 by the end. A fifth of
    // the 500 high view is 100.
    for (int frame = 0; frame < 60; ++frame, Frames(1)) furthest = std::max(furthest, Y());
    EXPECT_EQ(furthest, 100);
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollView, WithoutBounceItFlingsButNeverLeavesItsLimits) {
    view_->setBounceable(false);
    view_->setContentOffset({0, -400});
    Pull(kMiddle, {0, 90});
    Lift();
    for (int frame = 0; frame < 60; ++frame, Frames(1)) ASSERT_LE(Y(), 0);
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollView, ShortContentComesBackToTheTop) {
    view_->setContentSize({400, 100});
    // Content of 100 in a view of 500 rests at 500 - 100 = 400, which puts it at the top.
    view_->setContentOffset({0, 400});
    for (float pull : {60.f, -60.f}) {
        Drag(kMiddle, {0, pull});
        Frames(1);
        EXPECT_EQ(Y(), 400 + pull);
        Settle();
        EXPECT_EQ(Y(), 400);
    }
}

TEST_F(ScrollView, ContentIsNeverLeftOutsideByACancelledOrInterruptedDrag) {
    view_->setContentOffset({});
    Pull(kMiddle, {0, 60});
    director_.touches().cancelled({0, kMiddle});
    Settle();
    EXPECT_EQ(Y(), 0);

    Pull(kMiddle, {0, 10});
    Lift();
    Frames(2);
    Tap(kMiddle);
    Settle();
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollView, LockedHiddenOrMissedItStaysPut) {
    Drag({500, 250}, {0, 50});
    view_->setMoveEnable(false);
    Drag(kMiddle, {0, 50});
    view_->setMoveEnable(true);
    view_->setVisible(false);
    Drag(kMiddle, {0, 50});
    EXPECT_EQ(Y(), -2000);
}

TEST_F(ScrollView, APinchZoomsAboutItsMiddleWithinTheLimits) {
    view_->setZoomLimits(1, 2);
    const Point held = view_->getContainer()->toLocal(kMiddle);
    // The fingers start 40 apart. Sliding one by 20 makes that 60, a scale of 60 / 40 = 1.5;
    // another 100 makes it 160, which would be 4 but stops at the limit of 2.
    director_.touches().began({1, {180, 250}});
    Press({220, 250});
    Slide({20, 0});
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 1.5);
    Slide({100, 0});
    EXPECT_FLOAT_EQ(view_->getZoomScale(), 2);
    EXPECT_LT((view_->getContainer()->toWorld(held) - kMiddle).length(), 0.01);
}

TEST_F(ScrollView, ClipsToItsPlaceOnScreenWithItsMargin) {
    view_->addChild(engine::make<engine::ColorLayer>());
    view_->setContentOffset({});
    view_->setPosition({100, 200});
    view_->setClipMargin(15);
    const auto drawn_clip = [&] { return director_.buildDrawList().batches().at(0).style.clip; };
    EXPECT_EQ(drawn_clip(), Rect(85, 185, 415, 515));
    view_->setClipsOneAxis(true);
    EXPECT_EQ(drawn_clip(), Rect(0, 185, 640, 515));
}

// Four nodes of 100 in a view of 150.
class NodeScrollView : public test::FingerStage, public CVQScrollExViewDelegate {
protected:
    NodeScrollView() {
        view_->setNodeFixedSize({100, 100});
        view_->enabledNodeFixedSize(true);
        view_->setNodeTouchDelegate(this);
        for (int i = 0; i < 4; ++i) view_->addNode(engine::make<Node>());
        director_.runningScene()->addChild(view_);
    }

    void OnNodeTouch(CVQScrollViewEx&, int index) override { touched_.push_back(index); }

    std::vector<float> Places() const {
        std::vector<float> places;
        for (int i = 0; i < view_->nodeCount(); ++i) places.push_back(view_->getNode(i)->position().x);
        return places;
    }

    void Play(const engine::ActionPtr& action) {
        director_.runningScene()->runAction(action);
        Settle();
    }

    CVQScrollViewEx* view_ = CVQScrollViewEx::create({150, 100});
    std::vector<int> touched_;
};

TEST_F(NodeScrollView, SnapsToTheNearestNode) {
    for (const auto& [rest, snapped] : {std::pair(140, 100), {160, 200}, {200, 200}}) {
        // Starts 20 short, so that the same drag ends at -rest each time: 140 is nearer to the
        // node at 100, 160 to the one at 200.
        view_->setContentOffset({20 - rest, 0});
        Drag({100, 50}, {-20, 0});
        Settle();
        EXPECT_EQ(view_->getContentOffset().x, -snapped) << rest;
    }
}

TEST_F(NodeScrollView, ReportsTheNodeUnderAFingerThatLiftsInside) {
    // At offset -100, x = 30 is content position 130, in node 1, and x = 130 is 230, in node 2.
    // The third touch lifts above the 100 high view and the fourth loses its node first, so
    // neither is reported.
    view_->setContentOffset({-100, 0});
    Tap({30, 50});
    Tap({130, 50});
    Press({30, 50});
    Slide({0, 200});
    Lift();
    Press({30, 50});
    view_->removeNodeAtIndex(1, true);
    Lift();
    EXPECT_THAT(touched_, ElementsAre(1, 2));
}

TEST_F(NodeScrollView, SurvivorsSlideIntoTheGapOfARemovedNode) {
    const int removed[] = {1};
    // Made while node 1 still exists; the removal then leaves the others at 200 and 300 for this
    // action to move.
    const engine::ActionPtr slide = view_->removeNodeAction(removed);
    view_->removeNode(removed, false);
    EXPECT_THAT(Places(), ElementsAre(0, 200, 300));
    Play(slide);
    EXPECT_THAT(Places(), ElementsAre(0, 100, 200));

    const int last_and_unknown[] = {2, 7, -1};
    EXPECT_EQ(view_->removeNodeAction(last_and_unknown), nullptr);
    view_->removeNode(last_and_unknown, true);
    EXPECT_EQ(view_->getContentSize().width, 200);
}

TEST_F(NodeScrollView, NodesBehindOneEndInItsPlaceEvenWhenItIsRemovedMeanwhile) {
    director_.runningScene()->runAction(view_->moveBehindNodeAction(1));
    Frames(3);
    view_->removeNodeAtIndex(1, true);
    Settle();
    EXPECT_THAT(Places(), ElementsAre(0, 100, 200));
    EXPECT_EQ(view_->moveBehindNodeAction(2), nullptr);
}

TEST_F(NodeScrollView, BringsANodeToTheNearerEdge) {
    EXPECT_EQ(view_->moveNodeInView(0), nullptr);
    EXPECT_EQ(view_->moveNodeInView(4), nullptr);
    Point shift;
    // Node 3 ends at 400, so the 150 wide view needs offset 150 - 400 = -250. Node 1 is then off
    // to the left and comes in at that edge with offset -100, a shift of 150.
    Play(view_->moveNodeInView(3, &shift));
    EXPECT_EQ(shift, Point(-250, 0));
    Play(view_->moveNodeInView(1, &shift));
    EXPECT_NEAR(shift.x, 150, 0.01);
    EXPECT_NEAR(view_->getContentOffset().x, -100, 0.01);
}

}  // namespace
}  // namespace VQUi
