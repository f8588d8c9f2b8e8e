/*
 * Drives the upgrade screen for books of the backpack and for the skills of cards. A test logs in
 * through LoginAt, opens the screen for one book or one card slot, fills the material slots by
 * hand or automatically, and presses upgrade. The labels are read before the press, because they
 * hold the preview that the new level and purse are compared with afterwards. Sent adds up the
 * requests of the whole test, so an unchanged count proves that a press sent nothing.
 */
#include "cards/growth_fixture.h"
#include "data/book_tables.h"
#include "data/data_manager.h"

namespace {

using namespace VQMSG;
using namespace roster;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tag {
constexpr int kCapMark = 200;
// Slots are numbered from 0 and their tags follow each other: slot 3 has its level label at 204
// and its button at 1004.
constexpr int kFirstSlotLevel = 201;
constexpr int kLevel = 401;
constexpr int kNextLevel = 402;
constexpr int kIntensity = 403;
constexpr int kNextIntensity = 404;
constexpr int kSilver = 406;
constexpr int kLimit = 410;
constexpr int kUpgrade = 1000;
constexpr int kFirstSlot = 1001;
}  // namespace tag

constexpr int kMasterNotes = 10090005;

class BookUpgradeTest : public GrowthTest {
protected:
    // The hero and every card have this level. The hero wears the book that a new role owns.
    void LoginAt(int level, const std::vector<int>& books) {
        // The worn book is looked up before Owning adds any, so a granted copy of kPlainBook
        // cannot be taken for it. The cards come last and so all get the level.
        Login([&](server::Player& role) {
            role.Info().hero_books[0] = FirstOf(role.GetRole().books, kPlainBook);
            Owning({.books = books})(role);
            role.Info().hero_level = level;
            for (auto& [id, card] : role.GetRole().cards) card.level = level;
        });
    }
};

TEST_F(BookUpgradeTest, UpgradesABookOfTheBackpackToItsMaximum) {
    LoginAt(30, {kFineBook, kStudyNotes, kMasterNotes, kMasterNotes, kRareBook});
    const int book = Book(kFineBook);
    // The backpack is opened first so that closing the upgrade screen has it to return to, which
    // the end of the test checks.
    EnterBackpackWg();
    EnterBackBookUpgrade(book);
    EXPECT_FALSE(Item(tag::kUpgrade)->isEnabled());
    // A slot other than the first shows that the chosen book lands in the slot that was tapped.
    // Neither the book being upgraded nor the one the hero wears may be offered as material.
    Tap(Item(tag::kFirstSlot + 3));
    EXPECT_THAT(Offered(), testing::Each(testing::AllOf(testing::Ne(book), testing::Ne(Book(kPlainBook)))));
    Choose({GetBackBook().GetData(Book(kStudyNotes))->row->name});
    EXPECT_THAT(Slots(), ElementsAre(0, 0, 0, kStudyNotes, 0, 0));
    EXPECT_EQ(Label(tag::kFirstSlotLevel + 3), "Lv8");

    // Both expectations come from the preview and have to be read now, since the upgrade empties
    // the slots and changes the labels.
    const int level = Number(tag::kNextLevel);
    const int silver = GetUserInfo().silver - Number(tag::kSilver);
    EXPECT_GT(level, 1);
    EXPECT_EQ(Number(tag::kIntensity), 20);
    // Intensity is 20 for each level of this book: 20 at level 1, and a preview of level 5 would
    // read 100.
    EXPECT_EQ(Number(tag::kNextIntensity), 20 * level);
    Tap(Item(tag::kUpgrade));
    AwaitEffects();
    EXPECT_EQ(Number(tag::kLevel), level);
    EXPECT_EQ(GetUserInfo().silver, silver);
    EXPECT_THAT(Slots(), testing::Each(0));
    EXPECT_FALSE(IsVisible(tag::kCapMark));

    // The rest of the materials carry the book to level 30, which is also the hero's level here,
    // so the rule about the owner's level does not stop it.
    ChooseAutomatically(tag::kFirstSlot);
    Tap(Item(tag::kUpgrade));
    AwaitEffects();
    EXPECT_EQ(GetBackBook().GetData(book)->level, 30);
    EXPECT_TRUE(IsVisible(tag::kCapMark));
    ExpectMirrorMatchesServer();

    Tap({620, 100, 1007});
    EXPECT_EQ(Screen(), ES_BACKPACK_WG);
}

// The automatic pick may carry a book past its owner's level, up to its own maximum: the preview shows where it leads,
// and the upgrade takes it there. A book that has reached its owner's level then waits, and nothing is sent.
TEST_F(BookUpgradeTest, ABookClimbsAsPreviewedPastItsOwnerAndThenWaits) {
    // The owner's level is low enough for two notes to lead past it, yet below the book's maximum,
    // so the two limits can be told apart.
    constexpr int kOwnerLevel = 3;
    LoginAt(kOwnerLevel, {});
    // Owning also adds 500,000 silver and 50,000 inner energy each time, so the cost does not get
    // in the way.
    const auto give_notes = [&](int count) { WithRole(Owning({.books = Copies(count, kStudyNotes)})); };
    // The request type travels as an argument, because a call of a lambda cannot name its template
    // parameter directly. level_now is a function so that the level is read afresh after the
    // upgrade.
    const auto climb = [&]<class Request>(std::type_identity<Request>, const VQData::BookRow& row, auto level_now) {
        EXPECT_EQ(Number(tag::kLimit), row.max_level);
        give_notes(2);
        ChooseAutomatically(tag::kFirstSlot);
        const int target = Number(tag::kNextLevel);
        EXPECT_GT(target, kOwnerLevel);
        EXPECT_LT(target, row.max_level);
        Tap(Item(tag::kUpgrade));
        AwaitEffects();
        EXPECT_EQ(Sent<Request>().size(), 1);
        EXPECT_EQ(level_now(), target);
        EXPECT_EQ(Number(tag::kLevel), target);
        ExpectMirrorMatchesServer();

        // With material chosen the button is enabled, so it is the press itself that gets refused.
        // The count of requests stays at 1, and the note is not spent.
        give_notes(1);
        ChooseAutomatically(tag::kFirstSlot);
        EXPECT_TRUE(Item(tag::kUpgrade)->isEnabled());
        Tap(Item(tag::kUpgrade));
        EXPECT_TRUE(Shows(Text::kBookAtOwnerLevel));
        EXPECT_EQ(Sent<Request>().size(), 1);
        TapCancel();
    };

    const int book = Book(kPlainBook);
    EnterBackBookUpgrade(book);
    climb(std::type_identity<MSG_BOOK_FACTOR>(), *GetBackBook().GetData(book)->row,
          [&] { return GetBackBook().GetData(book)->level; });

    const int card = Card(kCompanion);
    EnterCardBookUpgrade(card, 0);
    climb(std::type_identity<MSG_CARD_BOOK_FACTOR>(),
          *GetData().books->GetData(GetBackCard().GetData(card)->row.skills[0].book_id),
          [&] { return GetBackCard().GetData(card)->skill_levels[0]; });
}

// The middle skill, which a card of level 10 has, so that a request or a rule that feeds another slot shows.
TEST_F(BookUpgradeTest, FeedsTheSkillOfItsSlot) {
    LoginAt(10, {kStudyNotes});
    EnterCardBookUpgrade(Card(kCompanion), 1);
    ChooseAutomatically(tag::kFirstSlot);
    const int level = Number(tag::kNextLevel);
    Tap(Item(tag::kUpgrade));
    AwaitEffects();
    EXPECT_GT(level, 1);
    // The skills beside the chosen one must stay at level 1.
    EXPECT_THAT(GetBackCard().GetData(Card(kCompanion))->skill_levels, ElementsAre(1, level, 1));
    ExpectMirrorMatchesServer();
}

// A book or skill at exactly its owner's level waits as well.
TEST_F(BookUpgradeTest, ABookAtItsOwnersLevelWaits) {
    LoginAt(1, Copies(2, kStudyNotes));
    EnterBackBookUpgrade(Book(kPlainBook));
    ChooseAutomatically(tag::kFirstSlot);
    Tap(Item(tag::kUpgrade));
    EXPECT_TRUE(Shows(Text::kBookAtOwnerLevel));
    TapCancel();

    EnterCardBookUpgrade(Card(kCompanion), 1);
    ChooseAutomatically(tag::kFirstSlot);
    Tap(Item(tag::kUpgrade));
    EXPECT_TRUE(Shows(Text::kBookAtOwnerLevel));
    EXPECT_THAT(Sent<MSG_BOOK_FACTOR>(), IsEmpty());
    EXPECT_THAT(Sent<MSG_CARD_BOOK_FACTOR>(), IsEmpty());
}

TEST_F(BookUpgradeTest, DoesNothingWithoutItsSubject) {
    LoginAt(20, {kStudyNotes});
    // Slot 3 lies past the last of the three skills, -1 before the first, and 0 is no card's id.
    for (const auto& [card, slot] :
         {std::pair{Card(kCompanion), 3}, {Card(kCompanion), -1}, {Card(kDummy), 0}, {0, 0}}) {
        EnterCardBookUpgrade(card, slot);
        ChooseAutomatically(tag::kFirstSlot);
        Tap(Item(tag::kUpgrade));
        EXPECT_EQ(Number(tag::kNextLevel), 0);
        Tap({620, 100, 1007});
    }
    EXPECT_THAT(Sent<MSG_CARD_BOOK_FACTOR>(), IsEmpty());

    EnterBackBookUpgrade(0);
    Tap(Item(tag::kFirstSlot));
    EXPECT_TRUE(Shows(Text::kChooseMainFirst));
}

TEST_F(BookUpgradeTest, OffersWhatIsShort) {
    LoginAt(20, {kStudyNotes});
    EnterBackBookUpgrade(Book(kPlainBook));
    ChooseAutomatically(tag::kFirstSlot);
    // This has to stay last: it empties the purse and ends in the shop.
    ExpectShortagesLeadToOffers<MSG_BOOK_FACTOR>(tag::kUpgrade);
}

PICTURE_TEST(BookUpgradeTest, BookUpgrade) {
    LoginAt(20, {kRareBook, kStudyNotes, kStudyNotes, kFineBook});
    EnterBackBookUpgrade(Book(kRareBook));
    ChooseAutomatically(tag::kFirstSlot);
    Picture("book-upgrade");
}

PICTURE_TEST(BookUpgradeTest, BookPastItsOwner) {
    LoginAt(3, Copies(2, kStudyNotes));
    EnterBackBookUpgrade(Book(kPlainBook));
    ChooseAutomatically(tag::kFirstSlot);
    Picture("book-upgrade-past-owner");
    Tap(Item(tag::kUpgrade));
    AwaitEffects();
    // The first upgrade used up its notes, so another is needed to get the button enabled and the
    // message into the picture.
    WithRole(Owning({.books = {kStudyNotes}}));
    ChooseAutomatically(tag::kFirstSlot);
    Tap(Item(tag::kUpgrade));
    Picture("book-upgrade-at-owner-level");
}

}  // namespace
