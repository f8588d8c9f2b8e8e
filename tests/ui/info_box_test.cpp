/*
 * Drives the boxes that describe a book, a card or a book on a card, using taps and drags in a
 * logged-in game. A test fills the player's inventory, opens a box with Show, which makes the
 * fixture its delegate, and then checks what TopBox displays and what arrived in reports. Owned
 * things get ids from 1 in the order given, so 1 or 2 names an owned copy while the long constants
 * name templates. Reports pile up within a test, so the expected list follows the order of the
 * taps.
 */
#include "core/guide_task.h"
#include "data/data_manager.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/card_info_box.h"
#include "ui/boxes/sel_book_box.h"
#include "ui/inventory_fixture.h"

namespace VQBox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

namespace tag {
constexpr int kMenu = 100;
constexpr int kUse = 1000;
constexpr int kChange = 1001;
constexpr int kUpgrade = 1002;
constexpr int kClose = 1003;
constexpr int kDescription = 401;
constexpr int kShine = 699;
}  // namespace tag

class Info : public test::InventoryFixture {
protected:
    // Both lookups take template ids, not ids of owned copies, and need the row to exist.
    static const std::string& NameOf(int book) { return GetData().books->GetData(book)->name; }
    static int SkillOf(int card, int slot) { return GetData().cards->GetData(card)->skills[slot].book_id; }
    // Asks the topmost box, so opening another box over the one under test changes the answer.
    bool IsOffered(int item) { return IsEnabled({tag::kMenu, item}, TopBox()); }
    void TapClose() { Tap({tag::kMenu, tag::kClose}, TopBox()); }
    std::vector<engine::ScrollView*> BookTexts() { return NodesOf<engine::ScrollView>(TopBox()); }
};

TEST_F(Info, ShowsAnOwnedBookAtItsLevelAndAnyOtherAtLevelZero) {
    OwnBooks({kBook5, kBook2, kFodderBook3}, 7);
    CVQBoxBookInfo* box = Show(CVQBoxBookInfo::Create(1, false, false, true));
    const struct {
        int id, kind, level;
        size_t shines;
        bool upgradable;
    } cases[] = {
        {1, kBook5, 7, 1, true}, {kBook5, kBook5, 0, 0, true}, {3, kFodderBook3, 7, 1, false}, {2, kBook2, 7, 0, true}};
    // One box takes the four books in turn, so whatever the previous book left must go. The shines
    // run 1, 0, 1, 0: a shine left from the first book would make the second count 1. The second
    // case passes the template id of a book that is also owned, yet expects level 0, because id 1
    // is what stands for the copy at level 7.
    for (const auto& [id, kind, level, shines, upgradable] : cases) {
        box->SetData(id, false, false, true);
        EXPECT_TRUE(Shows(NameOf(kind)));
        EXPECT_EQ(TextOf({tag::kDescription}, box), GetBookDesc(kind, level));
        EXPECT_EQ(Find({tag::kShine}, box)->children().size(), shines) << id;
        EXPECT_EQ(IsOffered(tag::kUpgrade), upgradable) << id;
    }
}

TEST_F(Info, ChangingTheBookChangesWhatIsReported) {
    OwnBooks({kBook1, kBook5});
    // The upgrade is reported with id 1. Choosing another book adds no report of its own, and
    // closing then gives id 2, the book now shown.
    GetUserInfo().hero_books[0] = 1;
    Show(CVQBoxBookInfo::Create(1, false, true, true));
    Tap("升级");
    Tap("更换");
    ASSERT_NE(TopBox<CVQBoxSelBook>(), nullptr);
    TapAt(FindText(NameOf(kBook5))->worldBox().center());
    Tap("确定");
    EXPECT_TRUE(Shows(NameOf(kBook5)));
    TapClose();
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kUpgradeBook, {1}}, Report{BoxCode::kClosed, {2}}));
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Info, ABoxCoversTheLiftedMarksOfItsScreenButNotAGuide) {
    auto* mark = engine::make<engine::Node>();
    auto* guide = engine::make<engine::Node>();
    ScreenRoot()->addChild(mark, 2);
    ScreenRoot()->addChild(guide, 9999);
    const engine::Node* box = Show(CVQBoxCardInfo::Create());
    const std::vector<engine::Node*> drawn = ScreenRoot()->children();
    // Mark and guide were added before the box, so order of adding would put the box last. The
    // expected order has it above depth 2 and below depth 9999.
    EXPECT_THAT(std::vector(drawn.end() - 3, drawn.end()), ElementsAre(mark, box, guide));
}

TEST_F(Info, TheGuideClosesTheBook) {
    SetTaskId(guide_task::kGoToChess);
    SetTaskStep6(4);
    Show(CVQBoxBookInfo::Create(kBook1, false, false, false));
    // One tap must both move the step from 4 to 5 and close the box. The book is not owned, so the
    // report carries its template id.
    TapGuide();
    EXPECT_EQ(GetTaskStep6(), 5);
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kClosed, {kBook1}}));
}

TEST_F(Info, ACardsBookCanBeUpgradedOnceItsSlotIsOpen) {
    // Level 9 is one short of the 10 that the second book needs, so slot 0 offers the upgrade and
    // slot 1 does not. The book levels are 4 and 5, which is 4 + slot.
    GetBackCard().AddCard({.id = 8, .template_id = kCard3, .level = 9, .skill_levels = {4, 5, 6}});
    for (const int slot : {0, 1}) {
        const auto* box = Show(CVQBoxCardBookInfo::Create(8, slot, false));
        EXPECT_EQ(TextOf({tag::kDescription}, box), GetBookDesc(SkillOf(kCard3, slot), 4 + slot));
        EXPECT_EQ(IsOffered(tag::kUpgrade), slot == 0);
        EXPECT_FALSE(IsShown({tag::kMenu, tag::kChange}, box));
        // The two that are left stand apart by as much as three did.
        const auto x = [this, box](int item) { return Find({tag::kMenu, item}, box)->worldBox().center().x; };
        EXPECT_NEAR(x(tag::kUpgrade) - x(tag::kUse), 300, 0.5);
        // Equal distances from the centre of node 211 make the two x values add up to twice that
        // centre.
        EXPECT_NEAR(x(tag::kUse) + x(tag::kUpgrade), 2 * Find({211}, box)->worldBox().center().x, 0.5);
        TapClose();
        // The id reported is that of the card, 8, not that of the book or the slot.
        EXPECT_EQ(reports.back(), Report(BoxCode::kClosed, {8}));
    }

    // The hero's fourth slot holds owned book 1. Its text is expected at level 0 although the copy
    // has level 7.
    OwnBooks({kBook2}, 7);
    GetUserInfo().hero_books[3] = 1;
    EXPECT_EQ(TextOf({tag::kDescription}, Show(CVQBoxCardBookInfo::CreateHero(3))), GetBookDesc(kBook2, 0));
    EXPECT_FALSE(IsOffered(tag::kChange));
}

TEST_F(Info, ASlotThatNoCardHasClosesItsBoxWhereTheDelegateSeesIt) {
    OwnCards({kCard3});
    for (const int slot : {3, -1}) {
        // The box is destroyed during the wait, so a weak pointer is needed to ask whether it is
        // gone. Slots 3 and -1 lie just outside the valid 0 to 2.
        const engine::Weak box = Show(CVQBoxCardBookInfo::Create(1, slot, false));
        Wait(0.1f);
        EXPECT_EQ(box, nullptr);
        // Taking the reports out leaves the list empty for the second slot. A report without a
        // number or ids is noted as an empty list.
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Report{BoxCode::kClosed, {}}));
    }
}

TEST_F(Info, ACardShowsAtMostThreeBooks) {
    OwnCards({kCard1});
    OwnBooks({kBook1, kBook2, kBook5, kFodderBook3});
    // Four books are equipped, and the fourth, kFodderBook3, is the one that must be left out.
    GetUserInfo().hero_books = {1, 2, 3, 4};
    Show(CVQBoxCardInfo::Create())->SetByHeroCard();
    EXPECT_EQ(BookTexts().size(), 3u);
    EXPECT_FALSE(Shows(NameOf(kFodderBook3)));

    Show(CVQBoxCardInfo::Create())->SetByBackCard(1);
    EXPECT_EQ(BookTexts().size(), 1u);
    EXPECT_FALSE(TopBox()->children().front()->childByTag(401)->isVisible());

    // Only card 1 is owned, so id 2 finds nothing: no book texts appear and node 401 is shown in
    // their place.
    Show(CVQBoxCardInfo::Create())->SetByBackCard(2);
    EXPECT_THAT(BookTexts(), IsEmpty());
    EXPECT_TRUE(IsShown({401}, TopBox()));
}

TEST_F(Info, ATapClosesTheCardAndTellsALivingListener) {
    int ends = 0;
    for (const bool listening : {false, true}) {
        CVQBoxCardInfo* box = Show(CVQBoxCardInfo::Create([&] { ++ends; }));
        // The end call depends on this delegate, not on the one that Show passes to Open. Without
        // it the box still closes but ends stays 0.
        if (listening) box->SetViewDelegate(this);
        TapAt({320, 600});
        EXPECT_EQ(TopBox(), nullptr);
        EXPECT_EQ(ends, listening ? 1 : 0);
    }
}

TEST_F(Info, ACardThatDoesNotCloseLetsTouchesThrough) {
    Show(CVQBoxBookInfo::Create(kBook1, false, false, true));
    CVQBoxCardInfo* box = CVQBoxCardInfo::Create();
    // The card lies over the book box, so the tap on the upgrade button has to pass through it to
    // produce the single report.
    box->SetExitOnClicked(false);
    Show(box);
    Tap("升级");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(TopBox(), box);
}

TEST_F(Info, OnlyALongDescriptionCanBeDragged) {
    // Every shipped description fits, so this run gets a longer one.
    const int description = GetData().books->GetData(kFodderBook3)->description_id;
    // This changes the loaded table itself, so it has to happen before AddBook reads the text.
    const_cast<std::string&>(GetData().book_descriptions->GetData(description)->text) += "\n其二\n其三\n其四";
    CVQBoxCardInfo* box = Show(CVQBoxCardInfo::Create());
    box->AddBook({1, kFodderBook3});
    box->AddBook({1, kBook1});
    const std::vector<engine::ScrollView*> texts = BookTexts();
    const float top = texts[0]->contentOffset().y;

    Drag(texts[0]->worldBox().center(), {0, 30});
    ASSERT_EQ(TopBox(), box);
    EXPECT_GT(texts[0]->contentOffset().y, top);
    // The short text does not take the drag, so the same movement counts as a tap on the card and
    // closes it.
    Drag(texts[1]->worldBox().center(), {0, 30});
    EXPECT_EQ(TopBox(), nullptr);
}

PICTURE_TEST(Info, InfoBoxes) {
    // Card 2 is kCard3 at level 12, past the 10 at which its second book opens, so the picture of
    // slot 1 shows an open slot.
    OwnCards({kCard5, kCard3}, 12);
    OwnBooks({10050402}, 6);
    Show(CVQBoxBookInfo::Create(1, false, true, true));
    Picture("book-info");
    TapClose();
    Show(CVQBoxCardBookInfo::Create(2, 1, false));
    Picture("card-book-info");
    TapClose();

    Show(CVQBoxCardInfo::Create())->SetByBackCard(1);
    Picture("card-info");
    TapAt({320, 600});
    CVQBoxCardInfo* unknown = Show(CVQBoxCardInfo::Create());
    unknown->SetByDataCard(kCard1);
    unknown->SetOwned(false);
    Picture("card-info-not-owned");
}

}  // namespace
}  // namespace VQBox
