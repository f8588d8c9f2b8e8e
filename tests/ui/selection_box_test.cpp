/*
 * Tests the boxes in which the player picks cards or books, by tapping what is on the screen and
 * reading what the box reports. OpenCards() and OpenBooks() show a box over the inventory from
 * OwnCards() or OwnBooks(), whose items get the ids 1, 2, 3 and so on in the order given. List(),
 * Row() and Marked() look into the topmost box, so a filter or message on top changes what they
 * see. The buttons that end a box add a Report, a code with the chosen ids, to the shared reports.
 */
#include "core/guide_task.h"
#include "data/data_manager.h"
#include "ui/boxes/card_info_box.h"
#include "ui/boxes/sel_book_box.h"
#include "ui/boxes/sel_card_box.h"
#include "ui/inventory_fixture.h"

namespace VQBox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

namespace tag {
constexpr int kRowMenu = 100;
constexpr int kView = 1000;
constexpr int kSelect = 1001;
constexpr int kSeveralMark = 211;
constexpr int kSingleMark = 213;
constexpr int kFilterOk = 100;
}  // namespace tag

class Selection : public test::InventoryFixture {
protected:
    template <class Box = CVQBoxSelCard>
    Box* OpenCards(int max_number, ESORT_TYPE sort = kSortById, const Ids& preselected = {}, bool show_auto = true) {
        return Show(Box::Create(nullptr, preselected, {}, sort, max_number, show_auto));
    }
    CVQBoxSelBook* OpenBooks(int max_number, const Ids& preselected = {}, bool only_upgradable = false) {
        return Show(CVQBoxSelBook::Create(preselected, {}, max_number, only_upgradable, true));
    }

    // front() needs a table in the topmost box, so this must not be called while a box without one
    // is on top.
    VQUi::CVQTableView& List() { return *NodesOf<VQUi::CVQTableView>(TopBox()).front(); }
    // Null once the row has been scrolled out of view, so TapRows() works only for rows in view.
    engine::Node* Row(int row) { return List().cellAtIndex(row); }
    void TapRows(std::initializer_list<int> rows) {
        for (const int row : rows) TapAt(Row(row)->worldBox().center());
    }
    // The rows in view that carry this mark.
    Ids Marked(int mark) {
        Ids rows;
        for (const engine::TableCell* cell : List().cellsInUse()) {
            if (IsShown({mark}, cell)) rows.push_back(cell->index());
        }
        return rows;
    }
    void TapTexts(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) Tap(text, TopBox());
    }
    void TapBack() { Tap({600, 100, 1000}, TopBox()); }
};

TEST_F(Selection, ASingleChoiceMovesWithTheTap) {
    OwnCards({kCard1, kCard3, kCard5});
    // No card has the id 99, so it is dropped; 3 is the id in row 2, where the mark starts.
    OpenCards(1, kSortById, {3, 99});
    EXPECT_THAT(Marked(tag::kSingleMark), ElementsAre(2));
    Tap({tag::kRowMenu, tag::kSelect}, Row(0));
    EXPECT_THAT(Marked(tag::kSingleMark), ElementsAre(0));
    TapTexts({"确定"});
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kSelected, {1}}));
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Selection, SeveralAreChosenUpToTheMaxNumber) {
    OwnCards(Ids(5, kCard1));
    OwnBooks(Ids(5, kBook1));
    const struct {
        bool books;
        int max_number;
        Ids chosen;
    } cases[] = {{false, 3, {1, 3, 4}}, {false, 0, {1, 2, 3, 4}}, {true, 3, {1, 3, 4}}, {true, 1, {2}}, {true, 0, {}}};
    for (const auto& [books, max_number, chosen] : cases) {
        books ? void(OpenBooks(max_number)) : void(OpenCards(max_number));
        // Row n holds id n + 1. Row 4 goes on and off again, then 3, 0 and 2 fill a maximum of 3,
        // so the tap on row 1 does nothing. With a maximum of 1 each tap replaces the last,
        // leaving id 2. A maximum of 0 means no limit for cards, but no choice at all for books.
        TapRows({4, 3, 4, 0, 2, 1});
        TapTexts({"确定"});
        EXPECT_EQ(reports.back(), Report(BoxCode::kSelected, chosen)) << books << max_number;
    }
}

TEST_F(Selection, ADragChoosesNothingAndReusedRowsKeepNoMarks) {
    OwnCards(Ids(40, kCard1));
    OpenCards(6);
    TapRows({0});
    Drag(Row(5)->worldBox().center(), {0, 650});
    Wait(3);
    ASSERT_EQ(Row(0), nullptr);
    // Row 0 is still chosen, but the cell that showed it may now serve another row and must not
    // bring the mark along. The report below shows that the choice itself was kept.
    EXPECT_THAT(Marked(tag::kSeveralMark), IsEmpty());

    const int row = List().cellsInUse()[2]->index();
    TapRows({row});
    TapTexts({"确定"});
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kSelected, {1, row + 1}}));
}

TEST_F(Selection, WithoutAutoTheOtherTwoButtonsShareTheMiddleAndKeepTheirGlows) {
    OwnCards({kCard1});
    const auto x = [this](test::Path path) { return Find(path, TopBox())->worldBox().center().x; };
    CVQBoxSelCard* with_auto = OpenCards(1);
    const float middle = x({101, 1001});
    // Measured in the box with three buttons, where 1001 stands in the middle, to judge the box
    // with two. The tag of a glow is that of its button plus 2001.
    const float glow_offset = x({3002}) - middle;
    with_auto->exit();
    Step();

    OpenCards(1, kSortById, {}, /*show_auto=*/false);
    EXPECT_FALSE(IsShown({101, 1000}, TopBox()));
    EXPECT_FALSE(IsShown({3001}, TopBox()));
    EXPECT_NEAR((x({101, 1001}) + x({101, 1002})) / 2, middle, 0.5);
    EXPECT_GT(Find({101, 1002}, TopBox())->worldBox().left(), Find({101, 1001}, TopBox())->worldBox().right());
    for (const int button : {1001, 1002}) EXPECT_NEAR(x({button + 2001}) - x({101, button}), glow_offset, 0.5);
}

TEST_F(Selection, BackAndAutoReportNoIds) {
    OwnCards({kCard1});
    OpenCards(1, kSortById, {1});
    TapBack();
    OpenCards(1, kSortById, {1});
    TapTexts({"自动选择"});
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kClosed, {}}, Report{BoxCode::kAutoSelect, {}}));
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Selection, ListsFodderFirstAndCopiesTogether) {
    OwnCards({kCard3, kCard1, kCard3, kDummy2, kCard1, kCard3, kDummy2});
    // Swapping the fodder cards 4 and 7 with cards 1 and 2 gives 4, 7, 3, 1, 5, 6, 2; gathering
    // copies behind the first of their kind then gives the order expected here. Within a kind the
    // ids therefore need not rise.
    EXPECT_THAT(OpenCards(1)->GetRows(), ElementsAre(4, 7, 3, 1, 6, 5, 2));
}

TEST_F(Selection, PicksCardsAutomatically) {
    OwnCards({kCard1, kCard1, kCard1, kCard3, kStaffCard3});
    const CVQBoxSelCard& box = *OpenCards(2);
    // SelCards() counts the ids passed in towards the number, so {1} is filled up to two, and
    // asking for 9 still gives the box's maximum of 2. SelByItemId() adds its number on top: {2}
    // and two more make three.
    EXPECT_THAT(box.SelCards(2, {1}), ElementsAre(1, 2));
    EXPECT_THAT(box.SelCards(9), ElementsAre(1, 2));
    EXPECT_THAT(box.SelByStar(3, 9), ElementsAre(4, 5));
    EXPECT_THAT(box.SelByStar(0, 9), IsEmpty());
    EXPECT_THAT(box.SelByItemId(kCard3, 1), ElementsAre(4));
    EXPECT_THAT(box.SelByItemId(0, 2, {2}), ElementsAre(2, 1, 3));
}

TEST_F(Selection, AKindStandsForAllItsCopies) {
    OwnCards({kCard1, kCard5, kCard1, kCard1, kCard3});
    // Card 3 is withheld, so the row of kCard1 counts 2 of its 3 copies. SelCards() takes one card
    // of each kind in row order, while SelByStar() takes both free copies.
    const auto* box = Show(CVQBoxSelCardById::Create(nullptr, {}, {3}, kSortStarDescending, 3, false));
    EXPECT_THAT(box->GetRows(), ElementsAre(kCard5, kCard3, kCard1));
    EXPECT_THAT(ShownTexts(Row(2)), testing::Contains("2"));
    EXPECT_THAT(box->SelCards(9), ElementsAre(2, 5, 1));
    EXPECT_THAT(box->SelByStar(1, 9), ElementsAre(1, 4));
    EXPECT_THAT(box->SelByItemId(kCard3, 9), ElementsAre(5));

    TapTexts({"筛选", "一星", "确定"});  // which this list ignores, and survives
    // A row stands for its free copies: row 2 gives 1 and 4, row 0 gives 2, which together reach
    // the maximum of 3.
    TapRows({2, 0});
    TapTexts({"确定"});
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kSelected, {1, 4, 2}}));
}

TEST_F(Selection, TheCardFilterNarrowsAndOrdersTheListAndIsRemembered) {
    OwnCards({kCard1, kCard3, kCard5, kStaffCard3});
    const CVQBoxSelCard* box = OpenCards(1);
    // These options start out on, so a tap switches them off: one star drops card 1, the staff
    // school card 4.
    TapTexts({"筛选", "一星", "棍宗"});
    EXPECT_FALSE(CanTap({101, 1001}, box));
    // The list in the filter box holds the sort orders, with the constant as the row index.
    TapRows({kSortHpDescending});
    TapTexts({"确定"});
    EXPECT_THAT(box->GetRows(), ElementsAre(3, 2));

    TapTexts({"筛选"});
    EXPECT_EQ(TopBox<CVQBoxSelStarWeapon>()->GetSelectRes(), 0x3E1D0004);
    EXPECT_THAT(Marked(200), ElementsAre(kSortHpDescending));
    TapTexts({"三星", "五星", "确定"});
    EXPECT_TRUE(Shows("没有可选的侠客"));
}

TEST_F(Selection, AFilterCannotBeConfirmedRightAfterItsLastOptionWasCleared) {
    // Bit n - 1 stands for n stars, so 0b100 is three stars alone and the next tap clears the last
    // option.
    Show(CVQBoxSelStar::Create(0b100));
    TapTexts({"三星"});
    EXPECT_FALSE(IsEnabled({tag::kFilterOk}, TopBox()));
    TapTexts({"六星"});
    EXPECT_THAT(TopBox<CVQBoxSelStar>()->GetSelectResV(), ElementsAre(6));
    TapTexts({"确定"});
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kFiltered, {}}));

    const engine::Node* root = Show(CVQBoxSelStarWeapon::Create(0x3F010000))->children().front();
    TapTexts({"剑宗"});
    EXPECT_FALSE(root->child<engine::Button>(tag::kFilterOk)->isEnabled());
    TapTexts({"一星"});
    EXPECT_TRUE(root->child<engine::Button>(tag::kFilterOk)->isEnabled());
}

TEST_F(Selection, ThePictureOfARowOpensItsCard) {
    OwnCards({kCard1, kCard3});
    const CVQBoxSelCard* list = OpenCards(1);
    // Taken now, because the card box will be the topmost one and Row() would then look there.
    const engine::Point second_row = Row(1)->worldBox().center();
    Tap({tag::kRowMenu, tag::kView}, Row(1));
    ASSERT_NE(TopBox<CVQBoxCardInfo>(), nullptr);
    EXPECT_EQ(TopBox<CVQBoxCardInfo>()->GetCardNode()->userData(), 2);

    TapAt(second_row);  // closes the card, and reaches nothing below it
    ASSERT_EQ(TopBox(), list);
    EXPECT_THAT(Marked(tag::kSingleMark), IsEmpty());
}

TEST_F(Selection, TheListStaysStillUnderAMessageOfItsOwnAndMovesAgainOnceItIsAnswered) {
    OwnCards(Ids(40, kCard1));
    CVQBoxSelCard* box = OpenCards(6);
    // Fetched before the message appears, since List() searches the topmost box.
    const VQUi::CVQTableView& list = List();
    const engine::Point middle = Row(2)->worldBox().center();
    const engine::Point top = list.getContentOffset();
    box->MessageBox(Text::kGoldShort);
    Drag(middle, {0, 400});
    Wait(1);
    EXPECT_EQ(list.getContentOffset(), top);

    TapOk();
    Drag(middle, {0, 400});
    Wait(1);
    EXPECT_GT(list.getContentOffset().y, top.y);
}

TEST_F(Selection, TheListBearsLosingItsCards) {
    OwnCards(Ids(20, kCard1));
    const CVQBoxSelCard* box = OpenCards(0);
    // Empties the store behind the open list; the drag then moves rows whose cards are gone.
    GetBackCard() = {};
    Drag(Row(5)->worldBox().center(), {0, 600});
    EXPECT_THAT(box->SelByItemId(0, 3), IsEmpty());
}

TEST_F(Selection, TheBookListLeavesOutWornKindsUntilItIsFiltered) {
    OwnBooks({kBook1, kBook2, kBook2, kFodderBook3, kBook5});
    GetUserInfo().hero_books[1] = 2;
    const CVQBoxSelBook* box = OpenBooks(1, {2}, /*only_upgradable=*/true);
    // The hero wears book 2, so both copies of its kind are left out, and so is the fodder book 4.
    EXPECT_THAT(box->GetRows(), ElementsAre(5, 1));

    TapTexts({"筛选", "五星", "确定"});
    // Filtering out five stars drops book 5 but brings the worn kind and the fodder back. Book 2
    // was chosen from the start although it had no row, and the report shows that it stayed so.
    EXPECT_THAT(box->GetRows(), ElementsAre(4, 2, 3, 1));
    EXPECT_THAT(box->SelByStar(2, 9), ElementsAre(2, 3));
    EXPECT_THAT(box->SelByItemId(kBook2, 1, {2}), ElementsAre(2, 3));
    TapTexts({"确定"});
    EXPECT_THAT(reports, ElementsAre(Report{BoxCode::kSelected, {2}}));
}

TEST_F(Selection, TheGuideLeadsToTheFirstRowAndThenToOk) {
    using namespace guide_task;
    OwnCards({kCard1, kCard3});
    OwnBooks({kBook2, kBook1});
    const struct {
        int task;
        bool show_auto;
        int next_task;
    } cases[] = {{kAddPartner, false, kFirstStage},
                 {kChooseMainCard, false, kOpenMaterial},
                 {kChooseMaterial, true, kTrain},
                 {kChooseBook, true, kGoToShop}};
    for (const auto& [task, show_auto, next_task] : cases) {
        SetTaskId(task);
        SetTaskStep6(2);
        task == kChooseBook ? void(OpenBooks(1)) : void(OpenCards(1, kSortById, {}, show_auto));
        EXPECT_TRUE(GuideTarget()->covers(Row(0)->worldBox().center()));
        TapGuide();
        EXPECT_TRUE(GuideTarget()->covers(FindText("确定", Find({101}, TopBox()))->worldBox().center()));
        TapGuide();
        EXPECT_EQ(GetTaskId(), next_task);
        // exchange() empties the reports, so each round sees just its own.
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Report{BoxCode::kSelected, {1}}));
    }
}

TEST_F(Selection, SkippingTheGuideFreesTheList) {
    OwnCards({kCard1});
    OwnBooks({kBook1});
    for (const int task : {guide_task::kChooseMainCard, guide_task::kChooseBook}) {
        SetTaskId(task);
        task == guide_task::kChooseBook ? void(OpenBooks(1)) : void(OpenCards(1));
        TapTexts({"跳过引导"});
        EXPECT_EQ(GetTaskId(), guide_task::kDone);
        TapBack();
    }
}

// Each picture shows what the steps before it have left on the screen, so changing their order
// changes the pictures.
PICTURE_TEST(Selection, SelectionBoxes) {
    OwnCards({kCard5, kCard3, kStaffCard3, kDummy2, kCard3, kCard1, 1004403, 1003201, 1005402}, 12);
    OwnBooks({kBook5, kBook2, kBook1, kFodderBook3, 10050402, 10020302, 10040302, 10030201});
    GetUserInfo().team = {1, 2};
    OpenCards(6, kSortDefault, {3, 4});
    Picture("select-cards");
    TapTexts({"筛选", "一星", "掌宗"});
    TapRows({2});
    Picture("filter-cards");
    TapTexts({"确定"});
    TapBack();

    OpenCards<CVQBoxSelCardById>(1, kSortDefault, {kCard3}, false);
    Picture("select-card-kinds");
    TapBack();

    OpenBooks(6, {2});
    Picture("select-books");
    TapTexts({"筛选", "二星"});
    Picture("filter-books");
    TapTexts({"确定"});
    TapBack();

    SetTaskId(guide_task::kChooseMainCard);
    OpenCards(1, kSortTeamFirst, {}, false);
    Picture("select-cards-guide");
    TapGuide();
    Picture("select-cards-guide-ok");
}

}  // namespace
}  // namespace VQBox
