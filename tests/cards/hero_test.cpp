/*
 * Covers the hero's screen with its four book slots and the meridians, whose points are opened one
 * after another and unlock those slots. Tests prepare the role with Adept, then work through the
 * screens or send requests directly, and compare the client's state with the server's. OpenPoint
 * and Pages carry the tests of the meridians. The guide tests start from a role whose task sends
 * it to the hero, and follow the guide from control to control.
 */
#include "cards/roster.h"
#include "data/data_manager.h"
#include "data/hero_tables.h"
#include "scenes/cards/hero/meridian_boxes.h"
#include "scenes/core/scene_main_base.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_item.h"
#include "support/tour.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/effect_boxes.h"
#include "ui/boxes/sel_book_box.h"
#include "ui/views/page_view.h"

namespace {

using namespace VQMSG;
using namespace roster;
using testing::IsEmpty;
using VQScene::CSceneBase;
using VQScene::CSceneMedirians_MsgBox;

// In the shipped meridians.
constexpr int kSecondSlotPoint = 12;
constexpr int kPalmCostPoint = 11;
constexpr int kLastPoint = 48;

// The energy is assigned, not added, so the tests can work out exact remainders. The values are
// captured by copy because the edit runs after this function has returned. kFineBook comes twice
// so that a twin can be tried in a second slot.
test::RoleEdit Adept(int meridian_level, int energy = 100'000) {
    return [=](server::Player& role) {
        role.Info().meridian_level = meridian_level;
        role.GetRole().items[item_id::kInnerEnergy] = energy;
        role.Grant({.books = {kFineBook, kFineBook, kRareBook, kStudyNotes}});
    };
}

class HeroTest : public RosterTest {
protected:
    void OpenHero(const test::RoleEdit& prepare) {
        Login(prepare);
        EnterSceneHero(VQScene::enter::Hero::kFromHub);
    }
    void OpenMeridians(const test::RoleEdit& prepare) {
        Login(prepare);
        EnterSceneMeridians();
    }
    // Each slot has its own node with the same tags inside, so a tap needs the slot as its root.
    engine::Node* Slot(int slot) const { return ScreenRoot()->childByTag(601 + slot); }
    void TapSlot(int slot) { Tap({100, 1000}, Slot(slot)); }

    VQUi::CVQPageViewEx& Pages() const { return *NodesOf<VQUi::CVQPageViewEx>().at(0); }
    engine::Node* Page() const { return Pages().cellAtIndex(Pages().getCurPageIndex()); }
    engine::MenuItem* OpenButton() const { return ScreenRoot()->childByTag(100)->child<engine::MenuItem>(1001); }
    // Waits until the effect is over. A point that unlocks a slot ends in a message box, which is
    // left open for the test to deal with.
    void OpenPoint() {
        Tap(OpenButton());
        WaitUntil([this] { return !TopBox() || TopBox<CSceneMedirians_MsgBox>(); });
    }
};

TEST_F(HeroTest, OpensMeridiansUpToANewSlotAndWearsABookInIt) {
    OpenHero(Adept(7));
    // An open slot without a book says so, while a closed one shows the name of the point that
    // unlocks it and cannot be tapped.
    EXPECT_THAT(ShownTexts(Slot(0)), testing::ElementsAre("未装备"));
    EXPECT_THAT(ShownTexts(Slot(1)), testing::ElementsAre("灵台"));
    EXPECT_THAT(ShownTexts(Slot(3)), testing::ElementsAre("大横"));
    EXPECT_FALSE(CanTap({100, 1000}, Slot(1)));

    Tap("经脉");
    // Opens point 8, the last of its meridian. The loop below then opens 9 to 12.
    OpenPoint();
    Wait(1);
    EXPECT_EQ(Pages().getCurPageIndex(), 1) << "the last point of a meridian turns the page";
    while (GetUserInfo().meridian_level < kSecondSlotPoint) OpenPoint();
    // The costs of the points 8 to 12 add up to 4800, so 95200 is left.
    EXPECT_EQ(ScreenRoot()->child<engine::Label>(406)->text(), std::to_string(100'000 - 680 - 810 - 950 - 1100 - 1260));
    EXPECT_TRUE(FindText("灵台", TopBox<CSceneMedirians_MsgBox>()));

    Tap("去装备");
    TapSlot(1);
    Choose({"云水禅心"});
    EXPECT_THAT(ShownTexts(Slot(1)), testing::ElementsAre("云水禅心"));
    EXPECT_GT(GetUserInfo().hero_books[1], 0);
    EXPECT_TRUE(Shows("首页"));
    ExpectMirrorMatchesServer();
}

TEST_F(HeroTest, ChangesAndTakesOffAWornBook) {
    OpenHero([](server::Player& role) {
        // Adept has to run first, since the book can only be found once it is granted.
        Adept(1)(role);
        role.Info().hero_books[0] = FirstOf(role.GetRole().books, kFineBook);
    });
    TapSlot(0);
    Tap("更换");
    Choose({"一剑封喉"});
    // The box of the new book is open after the choice and is closed here, before the slot is
    // tapped again.
    Tap({100, 1003}, TopBox<VQBox::CVQBoxBookInfo>());
    EXPECT_EQ(GetUserInfo().hero_books[0], Book(kRareBook));
    ExpectMirrorMatchesServer();

    TapSlot(0);
    Tap("卸下");
    EXPECT_TRUE(Shows("首页"));
    EXPECT_THAT(ShownTexts(Slot(0)), testing::ElementsAre("未装备"));
    EXPECT_EQ(GetUserInfo().hero_books[0], 0);
    ExpectMirrorMatchesServer();
}

TEST_F(HeroTest, ASlotWhoseBookIsGoneCountsAsEmpty) {
    OpenHero([](server::Player& role) {
        Adept(1)(role);
        role.Info().hero_books[0] = FirstOf(role.GetRole().books, kFineBook);
    });
    // Only the client is told that the book is gone, so hero_books still names it. That is why the
    // test does not compare with the server. The screen is entered again to draw the slot anew.
    Receive(MSG_BOOK_DEL_R{.id = GetUserInfo().hero_books[0]});
    EnterSceneHero(VQScene::enter::Hero::kFromHub);
    EXPECT_THAT(ShownTexts(Slot(0)), testing::ElementsAre("未装备"));
    TapSlot(0);
    EXPECT_TRUE(TopBox<VQBox::CVQBoxSelBook>());
    EXPECT_FALSE(TopBox<VQBox::CVQBoxBookInfo>());
}

TEST_F(HeroTest, TrainingEndsAtTheLevelCap) {
    OpenHero({});
    // Changes the client's copy only, which is enough because the screen refuses before it leaves
    // for the training.
    GetUserInfo().hero_level = GetHeroLevelMax();
    Tap("修炼");
    EXPECT_TRUE(Shows(Text::kHeroAtLevelCap));
    EXPECT_EQ(Screen(), ES_HERO);
}

TEST_F(HeroTest, TheServerRefusesClosedSlotsTwinsAndPointsOutOfTurn) {
    OpenHero([](server::Player& role) {
        Adept(kSecondSlotPoint, 1000)(role);
        role.Info().hero_books[0] = FirstOf(role.GetRole().books, kFineBook);
    });
    // With twelve points opened, slot 2 is still closed and -1 is no slot. The others try slot 1
    // with the book already worn, a book that cannot be worn, the second copy of the worn one,
    // whose id follows the first, and no book at all.
    const std::pair<int, int> wears[] = {{2, Book(kRareBook)},   {-1, Book(kRareBook)},    {1, Book(kFineBook)},
                                         {1, Book(kStudyNotes)}, {1, Book(kFineBook) + 1}, {1, 0}};
    // Sent past the screen, which would not offer these choices, so that the server's own checks
    // are what is tested.
    for (const auto& [slot, book] : wears) CSceneBase::SendData(MSG_HERO_BOOK_ADD{.slot = slot, .book_id = book});
    // The first is cheap but open already, and the second is next but too dear.
    for (const int point : {1, kSecondSlotPoint + 1}) CSceneBase::SendData(MSG_MERIDIANS_ADD{.point_id = point});
    // The answers must have come in before the state is compared, or unchanged values would prove
    // nothing.
    Settle();
    EXPECT_THAT(GetUserInfo().hero_books, testing::ElementsAre(Book(kFineBook), 0, 0, 0));
    EXPECT_EQ(GetUserInfo().meridian_level, kSecondSlotPoint);
    EXPECT_EQ(GetBackItem().GetItemNun(item_id::kInnerEnergy), 1000);
    ExpectMirrorMatchesServer();
}

TEST_F(HeroTest, OnlyTheNextPointCanBeOpenedAndItLowersTheCardsCosts) {
    OpenMeridians(Adept(kPalmCostPoint - 1));
    EXPECT_TRUE(Shows(Text::kMeridianLowers) && Shows(Text::kMeridianPalmCostValue, 1));
    // A point further on can be looked at but not opened.
    Tap({100, 1004}, Page());
    EXPECT_TRUE(Shows(Text::kMeridianRaises) && Shows(Text::kMeridianAttackValue, 30));
    EXPECT_FALSE(OpenButton()->isEnabled());

    // Looks the card up anew at each call, so that the second reading sees the lowered cost.
    const auto cost = [] {
        return GetBackCard().GetData(FirstOf(GetBackCard().GetMapData(), kJunior))->row.leadership;
    };
    const int before = cost();
    // Back to the next point in turn, the only one the button opens.
    Tap({100, 1002}, Page());
    Tap(OpenButton());
    EXPECT_TRUE(Shows("掌宗统御-1"));
    EXPECT_EQ(cost(), before - 1);
}

TEST_F(HeroTest, TheVeryLastPointLightsUpAndTheSumsCountEveryPoint) {
    OpenMeridians(Adept(kLastPoint - 1));
    OpenPoint();
    EXPECT_TRUE(IsShown({1107}, Page()));
    EXPECT_FALSE(OpenButton()->isEnabled());
    Tap("总览");
    // The data of a point holds the sums up to it, so the last one gives the total of the whole
    // overview.
    const auto sum = [](VQData::MeridianEffect of) { return GetData().meridians->GetData(kLastPoint)->Value(of); };
    EXPECT_EQ(TextOf({400}, TopBox()), std::to_string(sum(VQData::MeridianEffect::kAttack)));
    EXPECT_EQ(TextOf({408}, TopBox()), "4");
    Tap("确定");
    EXPECT_FALSE(TopBox());
}

TEST_F(HeroTest, AShortageOfEnergyLeadsToTheShopAndSendsNothing) {
    // 49 is too little for the very first point.
    OpenMeridians(Adept(0, 49));
    Tap(OpenButton());
    EXPECT_TRUE(Shows(Text::kEnergyShort));
    TapOk();
    EXPECT_EQ(Screen(), ES_SHOP_GOODS);
    EXPECT_THAT(Sent<MSG_MERIDIANS_ADD>(), IsEmpty());
}

class HeroGuideTest : public HeroTest {
protected:
    void GoToMeridiansButton() {
        Login([](server::Player& role) {
            role.Info().task_id = guide_task::kGoToHero;
            role.Info().level = 4;
        });
        TapGuide();
        // Taps through the boxes that the guide brings up. The limit of 20 keeps a box that never
        // closes from hanging the test.
        for (int taps = 0; TopBox() && taps < 20; ++taps) TapAt({320, 480});
    }
    // Gives the guide time to appear. The ASSERT guards the pointer used after it, and the control
    // counts as pointed at when its centre lies inside the target.
    void ExpectGuideOn(const engine::Node* control) {
        Wait(kReadingSeconds);
        ASSERT_TRUE(GuideTarget());
        EXPECT_TRUE(GuideTarget()->worldBox().contains(control->worldBox().center()));
    }
};

TEST_F(HeroGuideTest, LeadsFromTheHubToTheFirstBookAndOnToTheShop) {
    GoToMeridiansButton();
    ExpectGuideOn(FindText("经脉", ScreenRoot()->childByTag(100)));
    TapGuide();
    ExpectGuideOn(OpenButton());
    // Kept before the first tap, so that the second touch hits the same spot at once without
    // looking for the button again.
    const engine::Point open_button = OpenButton()->worldBox().center();
    TapGuide();
    Touch(open_button);
    WaitUntil([this] { return TopBox<CSceneMedirians_MsgBox>() != nullptr; });
    EXPECT_EQ(GetUserInfo().meridian_level, 1) << "a double tap opens one point";

    ExpectGuideOn(FindText("去装备"));
    TapGuide();
    ExpectGuideOn(Slot(0));
    // Four steps of the guide lead from the slot to a worn book and move the task on to the shop.
    for (int step = 0; step < 4; ++step) TapGuide();
    EXPECT_EQ(GetTaskId(), guide_task::kGoToShop);
    EXPECT_GT(GetUserInfo().hero_books[0], 0);
    ExpectGuideOn(FindText("商城", FrameRoot()->childByTag(600)));
    ExpectMirrorMatchesServer();
}

PICTURE_TEST(HeroGuideTest, HeroGuide) {
    GoToMeridiansButton();
    Picture("hero-guide");
    TapGuide();
    Picture("meridians-guide");
    TapGuide();
    // Taken while the point is still opening, before the box of the new slot appears.
    Picture("meridians-opening", 0.4f);
    WaitUntil([this] { return TopBox<CSceneMedirians_MsgBox>() != nullptr; });
    Picture("meridians-new-slot");
}

PICTURE_TEST(HeroTest, Hero) {
    OpenHero([](server::Player& role) {
        Adept(21)(role);
        role.Info().hero_level = 27;
        role.Info().hero_books[0] = FirstOf(role.GetRole().books, kFineBook);
    });
    Picture("hero");
    TapSlot(0);
    Picture("hero-book");
    Tap({100, 1003}, TopBox());
    Tap("经脉");
    for (int page = 0; page < Pages().pageCount(); ++page) {
        Pages().moveToPage(page, false);
        // Pages count from 0, but the pictures are named from 1.
        Picture(fmt::format("meridians-{}", page + 1));
    }
    Tap("总览");
    Picture("meridians-sums");
}

}  // namespace
