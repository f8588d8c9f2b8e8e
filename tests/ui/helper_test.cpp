/*
 * Calls the layout and guide helpers from a fixture that derives from them, on small layouts
 * written into the tests, and compares tags, places, texts and frames. Helpers report what they
 * cannot find, and the fixture fails a test that leaves a report it did not announce, so a test
 * has to take the reports it provokes. The last two tests need no running game and do without the
 * fixture.
 */
#include <climits>

#include "core/guide_task.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/layout.h"
#include "engine/scroll_view.h"
#include "ui/attach_anim.h"
#include "ui/box_fixture.h"
#include "ui/reward_slot.h"

namespace VQUi {
namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Sprite;
using testing::ElementsAre;
using testing::IsEmpty;

class Helper : public test::BoxFixture, public GuideHelper {
protected:
    // Wraps the markup in a layout with one layer and hangs it in the scene. The node returned is
    // the direct parent of the nodes in the markup, which is what ShownTags counts on.
    Node* Show(std::string_view children) {
        return Add(engine::parseLayout(fmt::format("<layout><layer>{}</layer></layout>", children), "data/scene/"));
    }

    // Looks at direct children only, in tree order, and at their own visibility, not at that of
    // their parents.
    static std::vector<int> ShownTags(const Node* parent) {
        std::vector<int> tags;
        for (const Node* child : parent->children()) {
            if (child->isVisible()) tags.push_back(child->tag());
        }
        return tags;
    }
};

TEST_F(Helper, WhatIsMissingIsReportedAndSkipped) {
    Node* root = Show(R"(<node tag="600"><node tag="400"/></node>)");
    // Without a parent there is nothing to search, and that alone is not reported.
    SetLabelString(nullptr, 400, "无");
    EXPECT_THAT(TakeMissing(), IsEmpty());
    // Tag 400 exists but is a plain node, and a node of the wrong kind is reported just like a
    // missing one.
    SetLabelString(Child(root, 600), 400, "不是标签");
    // The search stops at 601, so the report names 601 and says nothing of 100 beneath it or of
    // the menu item.
    EXPECT_EQ(InitMenuItemEx(Child(root, {601, 100}), 1000, {}), nullptr);
    EXPECT_EQ(GetLYOISize("nowhere"), engine::Size());
    EXPECT_NE(SetItemIcon_S(root, 600, kUnknownId), nullptr);
    EXPECT_EQ(SetNpcImage(root, 600, kUnknownId), nullptr);
    // Even tag 400 from the layout is gone: putting a picture into a node clears what it held,
    // also when the picture is missing.
    EXPECT_THAT(Child(root, 600)->children(), IsEmpty());
    EXPECT_THAT(TakeMissing(),
                ElementsAre("tag 600/400", "tag 601", testing::EndsWith("lyo_i5/nowhere.lyoi"),
                            testing::EndsWith("produce/424242.png"), testing::EndsWith("npc/424242.png")));
}

TEST_F(Helper, StarsAndFramesKeepToTheirRange) {
    Node* root = Show(R"(<node tag="200"/><node tag="201"/><node tag="202"/><node tag="203" visible="false"/>)");
    // Stars show the first n tags, the frame only the n-th: for 2 that is 200 and 201 against 201
    // alone. Too large a number lights all stars but no frame. The extremes matter because 200 +
    // INT_MAX does not fit in an int. Tag 203 starts hidden and would turn up here if a call
    // reached past 202.
    const struct {
        int n;
        std::vector<int> stars;
        std::vector<int> frame;
    } cases[] = {{2, {200, 201}, {201}}, {0, {}, {}}, {INT_MAX, {200, 201, 202}, {}}, {INT_MIN, {}, {}}};
    for (const auto& [n, stars, frame] : cases) {
        SetStar(root, 200, 202, n);
        EXPECT_EQ(ShownTags(root), stars) << n;
        SetColor(root, 200, 202, n);
        EXPECT_EQ(ShownTags(root), frame) << n;
    }
}

TEST_F(Helper, ABarOrAnEditBoxTakesThePlaceOfItsPlaceholder) {
    Node* root = Show(R"(<sprite tag="201" x="50" y="60" image="images/produce/yuanbao.png"/><label tag="400"/>
                         <nine-slice tag="600" x="300" y="400" w="200" h="50" image="images/produce/yuanbao.png"/>)");
    // Read before the call, because the bar then takes the place of the sprite.
    const Rect bar_place = Child(root, 201)->worldBox();
    EXPECT_EQ(InitProgressBar(InitSprite(root, 201))->worldBox(), bar_place);
    // The placeholder is anchored at its centre: 300 - 200 / 2 = 200 and 400 - 50 / 2 = 375.
    EXPECT_EQ(InitEditBox(root, 600)->worldBox(), Rect(200, 375, 200, 50));
    EXPECT_THAT(ShownTags(root), ElementsAre(201, 400, 600));
}

TEST_F(Helper, AFrameAnimationPlaysNoMoreFramesThanThereAre) {
    const std::string sheet = "data/scene/images/effect/reward.plist";
    const int all = static_cast<int>(engine::director().assets().animation(sheet).frames.size());
    // A count of 0 plays the whole sheet, and one that is too large is cut to it.
    for (const auto& [count, played] : {std::pair(0, all), {all + 2, all}, {2, 2}}) {
        bool ended = false;
        const Sprite* sprite = InitFrameAnim(&GetScene(), sheet, {.count = count, .on_end = [&] { ended = true; }});
        std::set<engine::SpriteFrame*> seen;
        // The comma records the current frame on every look and then tests for the end. The set
        // counts a frame once, however long it stays.
        WaitUntil([&] { return seen.insert(sprite->frame()), ended; });
        EXPECT_EQ(std::ssize(seen), played) << count;
    }
}

TEST_F(Helper, TintStopsAtAColouredNodeAndGreyGoesAllTheWayAndBack) {
    Node* root = Show(R"(<sprite tag="1"><label tag="2"/></sprite>)");
    Node* sprite = Child(root, 1);
    Node* label = Child(sprite, 2);
    // The sprite takes the tint and the walk ends there, so the label inside it keeps its white.
    SetNodeTint(root, engine::kBlack);
    EXPECT_EQ(sprite->color(), engine::kBlack);
    EXPECT_EQ(label->color(), engine::kWhite);

    const engine::Shader own;
    label->setShader(&own);
    SavedShaders saved;
    // Greying twice must not save the grey shader as the one to restore, or the way back would end
    // in grey.
    for (int twice = 0; twice < 2; ++twice) SetNodeGray(root, saved, true);
    EXPECT_EQ(label->shader(), engine::director().assets().greyShader());
    SetNodeGray(root, saved, false);
    EXPECT_EQ(sprite->shader(), nullptr);
    EXPECT_EQ(label->shader(), &own);
    // The shader is a local of this test, while the label stays in the scene after it, so the
    // label has to let go of it.
    label->setShader(nullptr);
}

TEST_F(Helper, ARewardSlotIsFilledAndEmptiedAgain) {
    Node* slot = Show(R"(<node tag="300"/><node tag="301"/><node tag="302"/><node tag="303"/><node tag="304"/>
                         <label tag="400"/><node tag="600"/>)");
    EXPECT_TRUE(FillRewardSlot(slot, {RewardOrDrop::kPatch, kSixStarCard, 3}));
    // Of the five holders 300 to 304 only the one for this reward is shown; the label and the last
    // node stay visible throughout.
    EXPECT_THAT(ShownTags(slot), ElementsAre(304, 400, 600));
    EXPECT_EQ(TextOf({400}, slot), GetLString(Text::kNameTimesCount, "萧万壑", 3));
    EXPECT_EQ(NodesOf<Sprite>(slot).size(), 2u);

    // An id without a book is refused and clears what the last reward left. It does so without a
    // report, which would fail the test at its end.
    EXPECT_FALSE(FillRewardSlot(slot, {RewardOrDrop::kBook, kUnknownId, 1}));
    EXPECT_THAT(ShownTags(slot), ElementsAre(400, 600));
    EXPECT_EQ(TextOf({400}, slot), "");
    EXPECT_THAT(NodesOf<Sprite>(slot), IsEmpty());
}

TEST_F(Helper, TheSpotlightShowsOnlyInItsTaskUpToLevelFourAndDimsAllButItsTarget) {
    Node* root = Show(R"(<layer tag="2000" visible="false">
        <color-layer tag="4"/><color-layer tag="5"/><color-layer tag="6"/><color-layer tag="7"/>
        <button tag="1" w="2000" h="3000"/><button tag="2" x="100" y="200" w="80" h="40" ax="0" ay="0"/>
        <button tag="3" x="500" y="900" w="80" h="40"/><node tag="9" x="140" y="300" rotation="-90"/></layer>)");
    int presses = 0;
    const auto offer = [&](int task, int level) {
        // The level is set anew for each offer, so the three calls below try too high a level,
        // another task, and then the right pair.
        GetUserInfo().level = level;
        SetXSGuide(
            task, root, [&] { ++presses; }, [root] { SkipGuide(root); });
        return IsVisableNode(root, 2000);
    };
    SetTaskId(guide_task::kRecruit);
    EXPECT_FALSE(offer(guide_task::kRecruit, 5));
    EXPECT_FALSE(offer(guide_task::kTrain, 4));
    EXPECT_TRUE(offer(guide_task::kRecruit, 4));
    // The target covers 100 to 180 across and 200 to 240 up. The dimming to its right starts at
    // 180 and is 640 - 180 = 460 wide; the one above starts at 240 and is 1136 - 240 = 896 high.
    EXPECT_EQ(Child(root, {2000, 6})->worldBox(), Rect(180, 200, 460, 40));
    EXPECT_EQ(Child(root, {2000, 7})->worldBox(), Rect(0, 240, 640, 896));

    const auto pointer_at = [root](Point point) { return (Child(root, {2000, 9})->position() - point).length() < 1; };
    Wait(0.3f);
    EXPECT_TRUE(pointer_at({140, 315})) << "up from where it rests";
    // A second offer must not start the bob afresh. The pointer is up at 315 now, and 0.3 seconds
    // later it has to be back at 300, not further up.
    offer(guide_task::kRecruit, 4);
    Wait(0.3f);
    EXPECT_TRUE(pointer_at({140, 300})) << "and down to it again";
    Wait(0.3f);
    EXPECT_TRUE(pointer_at({140, 315}));
    // The big button behind the target takes the touches meant for the hub.
    EXPECT_FALSE(CanTap({100, 1006}, FrameRoot()));
    Tap({2000, 2}, root);
    EXPECT_EQ(presses, 1);
    Tap({2000, 3}, root);
    EXPECT_FALSE(IsVisableNode(root, 2000));
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
}

// The pointer bobs 15 points towards the skip's own place. Where all that the bob sweeps keeps clear of that place,
// the skip stays there; where it comes too near, the skip moves away once. Either way it then holds still.
TEST_F(Helper, TheWayOutHoldsStillBesideTheBobbingPointer) {
    // Hides the hub, so that only the layout made here is left in view.
    for (Node* shown : GetScene().children()) shown->setVisible(false);
    constexpr Point kHome{400, 600};
    // The pointer is 96 wide and ends this far short of 400, where the skip begins. With 30 its
    // edge bobs from 370 to 385 and stays clear; with 4 it goes from 396 to 411 and runs into the
    // skip.
    for (const auto& [gap, stays_home] : {std::pair(30.f, true), {4.f, false}}) {
        SCOPED_TRACE(gap);
        Node* root = Show(fmt::format(R"(<layer tag="300" visible="false">
            <button tag="2" w="2000" h="3000"/><button tag="1" x="100" y="200" w="80" h="40" ax="0" ay="0"/>
            <button tag="3" x="{}" y="{}" w="150" h="54" ax="0" ay="0"/>
            <node tag="9" x="{}" y="580" w="96" h="96" ax="0" ay="0"/></layer>)",
                                      kHome.x, kHome.y, kHome.x - 96 - gap));
        GetXSGuide(root, 300, {}, {});
        const Node* skip = Child(root, {300, 3});
        const Point placed = skip->position();
        EXPECT_EQ(placed == kHome, stays_home);
        // Looks after every frame for up to 4 seconds and stops at the first move, so that a short
        // hop out and back is caught as well.
        for (float waited = 0; waited < 4 && skip->position() == placed; waited += 1 / 60.f) Wait(1 / 60.f);
        EXPECT_EQ(skip->position(), placed);
        EXPECT_FALSE(skip->worldBox().intersects(Child(root, {300, 9})->worldBox()));
        // Both rounds use the same tags, so the first layout goes before the second is made.
        root->removeFromParent();
    }
}

// A list or page shows only what lies within it, so the skip must not stand beyond its edge.
TEST_F(Helper, TheWayOutStandsWhereTheListAroundItShowsIt) {
    for (Node* shown : GetScene().children()) shown->setVisible(false);
    // The skip is placed at a height of 600 in a list that shows only 400, so it cannot stay where
    // the layout puts it.
    Node* root = Show(R"(<scroll-view tag="50" y="100" w="640" h="400"><layer tag="300" visible="false">
        <button tag="2" w="2000" h="3000"/><button tag="1" x="100" y="200" w="80" h="40" ax="0" ay="0"/>
        <button tag="3" x="400" y="600" w="150" h="54" ax="0" ay="0"/>
        <node tag="9" x="100" y="250" w="96" h="96" ax="0" ay="0"/></layer></scroll-view>)");
    auto* list = dynamic_cast<engine::ScrollView*>(Child(root, 50));
    ASSERT_TRUE(list);
    GetXSGuide(list->container(), 300, {}, {});
    Wait(2);
    const Rect skip = Child(list->container(), {300, 3})->worldBox();
    // The part of the skip inside the list equals the skip only when no edge of it is cut off.
    EXPECT_EQ(skip.intersection(list->worldBox()), skip);
}

TEST(HelperText, IsCopiedByWholeCharactersUpToTheFirstInvalidOne) {
    // The extra character follows each whole character, the last one too.
    EXPECT_EQ(CUiHelper::InsertChar("a渡口", '\n').text, "a\n渡\n口\n");
    // 0x80 cannot begin a character in UTF-8. Copying ends there, so the z after it is dropped
    // although it is valid.
    const auto [text, valid] = CUiHelper::InsertChar("a\x80z", '\n');
    EXPECT_EQ(text, "a\n");
    EXPECT_FALSE(valid);
    // U+FFFD often marks a decoding error, but written out properly it is a valid character like
    // others.
    EXPECT_TRUE(CUiHelper::CheckStringCode("\uFFFD", true).valid);
    // The last two bytes begin a character of three, and each of them turns into a question mark
    // of its own.
    EXPECT_EQ(CUiHelper::CheckStringCode("渡\xE5\x8F", true).text, "渡??");
}

TEST(AttachAnim, AnAnimationIsDroppedInThePassInWhichItCloses) {
    struct Brief : CAttachAnimBase {
        void Update() override { OnClose(); }
    };
    CAttachAnim animations;
    std::vector<int> closed;
    // Added as 7, 3, 5 but closed as 3, 7, so a pass goes by id and not by the order of adding.
    // The parameter is ten times the id, which gives 30 and 70. Number 5 does not close itself and
    // has to outlast the pass that drops its neighbours on both sides.
    for (int id : {7, 3, 5}) {
        auto animation = id == 5 ? std::make_shared<CAttachAnimBase>() : std::make_shared<Brief>();
        animation->InitBase(
            id, nullptr, [&](engine::Tracked*, int, int param) { closed.push_back(param); }, 10 * id);
        animations.Add(animation);
    }
    animations.Update();
    EXPECT_THAT(closed, ElementsAre(30, 70));
    EXPECT_EQ(animations.GetData(3), nullptr);
    EXPECT_NE(animations.GetData(5), nullptr);
}

}  // namespace
}  // namespace VQUi
