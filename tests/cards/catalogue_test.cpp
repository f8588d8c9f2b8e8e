/*
 * Opens the catalogue of cards and books, checks the share that is known, and leafs through the
 * entries. Open logs in with a prepared role and taps its way to the screen. Entry turns a running
 * index into a row and a column of the table, and TapEntry and the checks of single entries rely
 * on it.
 */
#include "cards/roster.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "scenes/cards/catalogue/catalogue_boxes.h"
#include "ui/boxes/card_info_box.h"

namespace {

using namespace roster;

constexpr int kPalmSect = 3;
constexpr int kPerRow = 4;

class CatalogueTest : public test::GameTest {
protected:
    void Open(const test::RoleEdit& prepare) {
        Login(prepare);
        Tap({100, 1004}, ScreenRoot());
    }
    std::string Share() const { return ScreenRoot()->child<engine::Label>(400)->text(); }
    VQUi::CVQTableView& Table() const { return *NodesOf<VQUi::CVQTableView>().at(0); }
    // Index 5 is row 1 and child 1. The row is moved into view first so that its cell can be found
    // and tapped.
    engine::Node* Entry(int index) const {
        Table().moveCellInView(index / kPerRow);
        return Table().cellAtIndex(index / kPerRow)->childByTag(index % kPerRow);
    }
    void TapEntry(int index) { TapAt(Entry(index)->worldBox().center()); }
    // Dragging to the right leads to the entry before the one shown.
    void TurnBack() {
        Wait(kReadingSeconds);
        Drag({100, 700}, {420, 0});
        Wait(1);
    }
    int ShownCard() const { return NodesOf<VQBox::CVQBoxCardInfo>().at(0)->GetCardNode()->userData(); }
};

TEST_F(CatalogueTest, CountsWhatWasEverOwnedAndLeafsThroughTheList) {
    Open([](server::Player& role) {
        // One card is granted and removed again, because the share counts what was ever owned.
        role.Grant({.cards = {1003101, 1003102, kTeaGirl}});
        role.RemoveCard(FirstOf(role.GetRole().cards, kTeaGirl));
    });
    Tap("掌宗");
    const int count = static_cast<int>(GetData().cards->GetCardsByJobWithoutExp(kPalmSect).size());
    // 400 / count is 4 * 100 / count in whole numbers: with 30 cards it would be 13, the fraction
    // being dropped.
    EXPECT_EQ(Share(), fmt::format("4/{}({}%)", count, 400 / count));
    EXPECT_EQ(ScreenRoot()->child<engine::ProgressTimer>(200)->percentage(), 400 / count);
    EXPECT_TRUE(IsShown({601}, Entry(0)));
    EXPECT_FALSE(IsShown({601}, Entry(count - 1)));

    TapEntry(count - 1);
    EXPECT_EQ(ShownCard(), 1003102);
    TurnBack();
    EXPECT_EQ(ShownCard(), 1003101);
    Tap({100, 101}, NodesOf<VQScene::CSceneWuLinPuRw>().at(0));
    EXPECT_FALSE(TopBox());
    ExpectMirrorMatchesServer();
}

TEST_F(CatalogueTest, ABookKeepsItsSecretUntilItIsOwned) {
    Open([](server::Player& role) { role.Grant({.books = {kFineBook}}); });
    Tap(ScreenRoot()->childByTag(101));
    EXPECT_FALSE(Shows("掌宗"));
    Tap("疗伤");
    // One of eight is 12.5 percent, shown as 12.
    EXPECT_EQ(Share(), "1/8(12%)");

    TapEntry(1);
    EXPECT_EQ(TextOf({401}, TopBox()), GetBookDesc(kFineBook, 0));
    // The entry before it is not owned: its name is shown, but its description stays empty.
    TurnBack();
    EXPECT_EQ(TextOf({400}, TopBox()), "万象回春");
    EXPECT_EQ(TextOf({401}, TopBox()), "");
    Tap({100, 101}, TopBox());

    Tap(ScreenRoot()->childByTag(101));
    EXPECT_TRUE(CanTap({103, 1001}));
    EXPECT_FALSE(CanTap(ScreenRoot()->childByTag(101)));
}

PICTURE_TEST(CatalogueTest, Catalogue) {
    Open([](server::Player& role) {
        // Granting only odd sects and odd kinds leaves known and unknown entries for the pictures.
        for (const auto& [id, row] : role.Tables().cards->GetData()) {
            if (row.sect % 2 == 1) role.Grant({.cards = {id}});
        }
        for (const auto& [id, row] : role.Tables().books->GetData()) {
            if (row.kind % 2 == 1) role.Grant({.books = {id}});
        }
    });
    // The box is closed again each time, so that the next tap reaches the screen below.
    const auto look_at = [this](int index, std::string_view name) {
        TapEntry(index);
        Picture(name);
        Tap({100, 101}, NodesOf<VQScene::CatalogueBox>().at(0));
    };
    Picture("catalogue-cards");
    look_at(0, "catalogue-card");
    Tap("刀宗");
    look_at(0, "catalogue-card-unknown");
    Tap(ScreenRoot()->childByTag(101));
    Picture("catalogue-books");
    look_at(0, "catalogue-book");
    look_at(1, "catalogue-book-unknown");
}

}  // namespace
