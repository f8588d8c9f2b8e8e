#include "cards/growth_fixture.h"

namespace {

using namespace VQMSG;
using namespace roster;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tag {
constexpr int kCapMark = 200;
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
    EnterBackpackWg();
    EnterBackBookUpgrade(book);
    EXPECT_FALSE(Item(tag::kUpgrade)->isEnabled());
    Tap(Item(tag::kFirstSlot + 3));
    EXPECT_THAT(Offered(), testing::Each(testing::AllOf(testing::Ne(book), testing::Ne(Book(kPlainBook)))));
    Choose({GetBackBook().GetData(Book(kStudyNotes))->row->name});
    EXPECT_THAT(Slots(), ElementsAre(0, 0, 0, kStudyNotes, 0, 0));
    EXPECT_EQ(Label(tag::kFirstSlotLevel + 3), "Lv8");

    const int level = Number(tag::kNextLevel);
    const int silver = GetUserInfo().silver - Number(tag::kSilver);
    EXPECT_GT(level, 1);
    EXPECT_EQ(Number(tag::kIntensity), 20);
    EXPECT_EQ(Number(tag::kNextIntensity), 20 * level);
    Tap(Item(tag::kUpgrade));
    AwaitEffects();
    EXPECT_EQ(Number(tag::kLevel), level);
    EXPECT_EQ(GetUserInfo().silver, silver);
    EXPECT_THAT(Slots(), testing::Each(0));
    EXPECT_FALSE(IsVisible(tag::kCapMark));

    ChooseAutomatically(tag::kFirstSlot);
    Tap(Item(tag::kUpgrade));
    AwaitEffects();
    EXPECT_EQ(GetBackBook().GetData(book)->level, 30);
    EXPECT_TRUE(IsVisible(tag::kCapMark));
    ExpectMirrorMatchesServer();

    Tap({620, 100, 1007});
    EXPECT_EQ(Screen(), ES_BACKPACK_WG);
}

TEST_F(BookUpgradeTest, UpgradesASkillButNeverPastItsCard) {
    LoginAt(10, {kStudyNotes, kMasterNotes});
    const auto offer = [&](int notes) {
        Tap(Item(tag::kFirstSlot));
        Choose({GetBackBook().GetData(Book(notes))->row->name});
        return Number(tag::kNextLevel);
    };
    EnterCardBookUpgrade(Card(kCompanion), 1);
    const int level = offer(kStudyNotes);
    Tap(Item(tag::kUpgrade));
    AwaitEffects();
    EXPECT_GT(level, 1);
    EXPECT_THAT(GetBackCard().GetData(Card(kCompanion))->skill_levels, ElementsAre(1, level, 1));

    ASSERT_LT(level, Number(tag::kLimit));
    EXPECT_GT(offer(kMasterNotes), Number(tag::kLimit));
    Tap(Item(tag::kUpgrade));
    EXPECT_TRUE(Shows(Text::kBookAtOwnerLevel));
    EXPECT_EQ(Sent<MSG_CARD_BOOK_FACTOR>().size(), 1);
    ExpectMirrorMatchesServer();
}

TEST_F(BookUpgradeTest, DoesNothingWithoutItsSubject) {
    LoginAt(20, {kStudyNotes});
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
    ExpectShortagesLeadToOffers<MSG_BOOK_FACTOR>(tag::kUpgrade);
}

PICTURE_TEST(BookUpgradeTest, BookUpgrade) {
    LoginAt(20, {kRareBook, kStudyNotes, kStudyNotes, kFineBook});
    EnterBackBookUpgrade(Book(kRareBook));
    ChooseAutomatically(tag::kFirstSlot);
    Picture("book-upgrade");
}

}  // namespace
