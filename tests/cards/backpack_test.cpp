/*
 * Drives the backpack's four tabs (cards, patches, books and goods) against the test server and
 * reads the outcome from the rows, the boxes and the player's state. Open logs in with a role
 * prepared on the server and goes to a tab. From there a test taps as a player would, or changes
 * the role on the server, and expects the open list to follow without being entered again. Some
 * tests also send requests that the buttons would not allow, to see that the server turns them
 * down.
 */
#include "cards/roster.h"
#include "scenes/core/scene_base.h"
#include "scenes/core/scene_manager.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_item.h"
#include "state/back_patch.h"
#include "support/tour.h"
#include "ui/boxes/card_info_box.h"
#include "ui/boxes/filter_boxes.h"
#include "ui/boxes/message_box.h"

namespace {

using namespace VQMSG;
using namespace roster;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRoastChicken = 20001;  // Restores 20 stamina and costs 25 gold.
// Tags of the buttons on a row of goods. Two of the tabs have the same numbers, but those are
// looked up under the screen root and not under a row.
constexpr int kUse = 100;
constexpr int kBuy = 101;

class BackpackTest : public test::GameTest {
protected:
    // The role is prepared as part of the login, so the client never sees it without the changes;
    // an empty function leaves it as it is. The backpack opens on the cards, which therefore need
    // no tap.
    void Open(int tab, const test::RoleEdit& prepare) {
        Login(prepare);
        Tap("行囊");
        if (tab != kCards) Tap(ScreenRoot()->childByTag(tab));
    }
    VQUi::CVQTableView& Table() const { return *NodesOf<VQUi::CVQTableView>().at(0); }
    engine::Node* Row(int index) const { return Table().cellAtIndex(index); }
    // Of the rows in view.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const engine::Node* row : Table().cellsInUse()) names.push_back(TextOf({400}, row));
        return names;
    }
    // Counts all rows, also those out of view, by dividing the height of the content by that of
    // one row. Rows must be equally high, and at least one must be in use, or First fails.
    int RowCount() const {
        return static_cast<int>(Table().getContentSize().height / Row(First())->contentSize().height);
    }
    int First() const { return Table().cellsInUse().at(0)->index(); }
    // Expects a filter with all stars switched on and turns off the other five. The buttons for
    // stars 1 to 6 are tagged 1010 to 1015, so keeping 5 leaves 1014 untouched.
    void KeepOnlyStar(int star) {
        Tap("筛选");
        for (int other = 1; other <= 6; ++other) {
            if (other != star) Tap({101, 1009 + other}, TopBox());
        }
        Tap("确定");
    }
    void DismissBoxes() {
        // A reward may open several boxes in a row, some with a button and some closed by a tap
        // anywhere. The wait lets each finish its entry, and ten rounds are the limit.
        for (int taps = 0; TopBox() && taps < 10; ++taps) {
            Wait(2);
            if (engine::Node* ok = FindText("确定")) {
                Tap(ok);
            } else {
                TapAt({320, 480});
            }
        }
    }

    static constexpr int kCards = 100;
    static constexpr int kPatches = 101;
    static constexpr int kBooks = 102;
    static constexpr int kItems = 103;
};

// The items replace all that the role had instead of adding to it. The lambda copies its
// arguments, as it runs after this function has returned.
test::RoleEdit Holding(std::map<int, int> items, int silver = 0, int gold = 0) {
    return [=](server::Player& role) {
        role.GetRole().items = items;
        role.Info().silver = silver;
        role.Info().gold = gold;
    };
}

TEST_F(BackpackTest, ListsTheLineUpFirstAndShowsACardUntilTapped) {
    Open(kCards, [](server::Player& role) {
        role.Grant({.cards = {kSweeper}});
        Field(role, {kSweeper});
    });
    EXPECT_EQ(Names().at(0), "扫雪童");
    EXPECT_EQ(Names().at(1), "燕小霜");
    // Node 206 marks a card of the lineup; the second row's card is owned but not fielded.
    EXPECT_TRUE(IsShown({206}, Row(0)));
    EXPECT_FALSE(IsShown({206}, Row(1)));

    TapAt(Row(1)->worldBox().center());
    EXPECT_EQ(TopBox<VQBox::CVQBoxCardInfo>()->GetCardNode()->userData(),
              FirstOf(GetBackCard().GetMapData(), kCompanion))
        << "the owned card, not its template";
    // The open card covers the screen: the tabs cannot be tapped, and a tap on another row closes
    // the card instead of opening that row's.
    EXPECT_FALSE(CanTap(ScreenRoot()->childByTag(kBooks)));
    TapAt(Row(0)->worldBox().center());
    EXPECT_FALSE(TopBox());
    EXPECT_TRUE(CanTap(ScreenRoot()->childByTag(104)));
}

TEST_F(BackpackTest, AFilteredListTakesInNewsInItsOrder) {
    Open(kCards, {});
    KeepOnlyStar(6);
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_TRUE(Shows("空空如也"));

    // By attack, ascending.
    WithRole([](server::Player& role) { role.Grant({.cards = {kCompanion, kSweeper, kTeaGirl}}); });
    // New cards enter at their place by attack without being asked for their star: the sweeper is
    // here although the filter keeps 6 alone, and its patches pass a filter for 1 below.
    EXPECT_THAT(Names(), ElementsAre("扫雪童", "云芽", "燕小霜"));
    WithRole([](server::Player& role) {
        _CARD card = *role.FindCard(FirstOf(role.GetRole().cards, kSweeper));
        card.level = 60;
        role.UpdateCard(card);
        // An unchanged card is sent again. It was owned but filtered out, and the update alone
        // brings it into the list. The sweeper's new level moves it from the first place to the
        // last.
        role.UpdateCard(*role.FindCard(FirstOf(role.GetRole().cards, kJunior)));
    });
    EXPECT_THAT(Names(), ElementsAre("云芽", "陆小满", "燕小霜", "扫雪童"));
    EXPECT_FALSE(Shows("空空如也"));
}

TEST_F(BackpackTest, RowsOutOfViewLeaveAndMoveWithoutShiftingThoseInView) {
    Open(kBooks, test::MakeVeteran);
    // Scrolls far down, so that the books touched below lie outside the view.
    Table().moveCellInView(30);
    const int count = RowCount();
    const std::vector<std::string> in_view = Names();

    WithRole([](server::Player& role) {
        role.RemoveBook(FirstOf(role.GetRole().books, kRareBook));
        role.RemoveBook(FirstOf(role.GetRole().books, kStudyNotes));
        role.UpdateBook(*role.FindBook(FirstOf(role.GetRole().books, kPlainBook)));
    });
    // Two rows are gone and one was sent again, yet the same names must stay under the player's
    // eyes.
    EXPECT_EQ(RowCount(), count - 2);
    EXPECT_EQ(Names(), in_view);
}

TEST_F(BackpackTest, CombinesPatchesIntoCardsUntilTheRowIsGone) {
    Open(kPatches, [](server::Player& role) { role.Grant({.patches = {{kSweeper, 10}, {kTeaGirl, 7}}}); });
    EXPECT_THAT(Names(), ElementsAre("云芽", "扫雪童"));
    // The tea girl has 7 patches and lacks 3, so she takes 10. The sweeper's 10 are enough for two
    // cards, and the row goes with the second.
    EXPECT_EQ(TextOf({402}, Row(0)), "还差3片");
    EXPECT_FALSE(IsEnabled({100}, Row(0)));
    EXPECT_EQ(TextOf({402}, Row(1)), "还差0片");

    KeepOnlyStar(1);
    for (int card = 0; card < 2; ++card) {
        EXPECT_THAT(Names(), ElementsAre("扫雪童")) << "the card's reveal is no filter";
        Tap("合成");
        DismissBoxes();
    }
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_NE(FirstOf(GetBackCard().GetMapData(), kSweeper), 0);

    // Sent past the disabled button: the server itself has to refuse 7 patches.
    VQScene::CSceneBase::SendData(MSG_CARDPATCH_COMBIN{.template_id = kTeaGirl});
    Settle();
    EXPECT_EQ(FirstOf(GetBackCard().GetMapData(), kTeaGirl), 0);
    ExpectMirrorMatchesServer();
}

TEST_F(BackpackTest, ABooksUpgradeIsPushedOnce) {
    Open(kBooks, [](server::Player& role) {
        role.Grant({.books = {kFineBook, kRareBook}});
        role.Info().hero_books[0] = FirstOf(role.GetRole().books, kFineBook);
    });
    // Node 202 marks a book in use, here the one put into the hero's first slot.
    EXPECT_TRUE(IsShown({202}, Row(1)));
    KeepOnlyStar(5);
    EXPECT_THAT(Names(), ElementsAre("一剑封喉"));

    Tap({100}, Row(0));
    Tap("升级");
    ASSERT_EQ(Screen(), ES_BACKBOOK_UPGRADE);
    EXPECT_EQ(GetScene().GetCurrEnterData().Get<VQScene::enter::Book>().id,
              FirstOf(GetBackBook().GetMapData(), kRareBook));
    // A single pop must lead back to the books. Had the tap pushed the upgrade twice, the second
    // copy would still be on top.
    GetScene().PopScene();
    EXPECT_EQ(Screen(), ES_BACKPACK_WG);
}

TEST_F(BackpackTest, BuysAndUsesGoodsUntilTheRowIsGone) {
    // The gold is exactly the price of one chicken, so the purchase must succeed and leave
    // nothing.
    Open(kItems, Holding({{item_id::kCombinePill, 1}, {kRoastChicken, 1}, {item_id::kInnerEnergy, 5}}, 0, 25));
    ASSERT_EQ(Names().size(), 2) << "inner energy is not kept in the backpack";
    EXPECT_FALSE(IsEnabled({kUse}, Row(0)));

    Tap({kBuy}, Row(1));
    DismissBoxes();
    EXPECT_THAT(ShownTexts(Find({102}, Row(1))), ElementsAre("2"));
    const int stamina = GetUserInfo().stamina;
    // One chicken was owned and one bought; using both restores 2 * 20 = 40 stamina and empties
    // the row.
    for (int piece = 0; piece < 2; ++piece) {
        Tap({kUse}, Row(1));
        DismissBoxes();
    }
    EXPECT_EQ(GetUserInfo().stamina, stamina + 40);
    EXPECT_EQ(Names().size(), 1);

    // Neither request may have an effect: the chicken is used up, and the pill cannot be used from
    // here, as its disabled button shows.
    for (const int id : {kRoastChicken, item_id::kCombinePill})
        VQScene::CSceneBase::SendData(MSG_ITEM_USE{.item_id = id});
    Settle();
    EXPECT_EQ(GetUserInfo().stamina, stamina + 40);
    EXPECT_EQ(GetBackItem().GetItemNun(item_id::kCombinePill), 1);
    ExpectMirrorMatchesServer();
}

TEST_F(BackpackTest, WhatComesOutOfACaseJoinsTheList) {
    Open(kItems, Holding({{item_id::kPurplePieceCase, 2}}));
    Tap({kUse}, Row(0));
    DismissBoxes();
    // One of the two cases is left and keeps its row, and the piece that came out gets a new one
    // after it.
    ASSERT_EQ(Names().size(), 2);
    EXPECT_EQ(Names()[1], GetBackItem().GetData(item_id::kPurplePiece)->row->name);
    ExpectMirrorMatchesServer();
}

TEST_F(BackpackTest, AShortageLeadsToItsOfferAndSendsNothing) {
    // No silver, and gold one short of the chicken's 25, so each of the two purchases fails for
    // want of a different currency.
    Open(kItems, Holding({{kRoastChicken, 1}, {item_id::kBronzeChest, 1}}, 0, 24));
    Tap({kBuy}, Row(1));
    TapOk();
    EXPECT_TRUE(Shows(Text::kBuyOfferTitle));
    TapOk();
    DismissBoxes();
    EXPECT_GT(GetUserInfo().silver, 0) << "the offer of silver can be taken";

    Tap({kBuy}, Row(0));
    TapOk();
    EXPECT_EQ(Screen(), ES_SHOP_GOODS);
    // Both shortages are noticed by the client, so no purchase ever reaches the server.
    EXPECT_THAT(Sent<MSG_ITEM_BUY>(), IsEmpty());
}

PICTURE_TEST(BackpackTest, Backpack) {
    Open(kCards, [](server::Player& role) {
        test::MakeVeteran(role);
        role.Grant({.patches = {{1004403, 100}}});
        role.Info().hero_books[0] = FirstOf(role.GetRole().books, 10010501);
    });
    Picture("backpack-cards");
    TapAt(Row(4)->worldBox().center());
    Picture("backpack-card-info");
    EnterBackpackYf();
    Picture("backpack-patches");
    EnterBackpackWg();
    Picture("backpack-books");
    EnterBackpackItem();
    Picture("backpack-items");
    // A new login with no goods at all gives the picture of the empty list.
    RestartAndLogin(Holding({}));
    EnterBackpackItem();
    Picture("backpack-empty");
}

}  // namespace
