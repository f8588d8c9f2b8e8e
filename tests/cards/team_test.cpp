/*
 * Plays the line-up editor: a login prepares the role, the editor opens, and buttons, icons and
 * drags decide which card fights in which slot. The outcome is read from the buttons on offer, the
 * totals and the client's data, and ExpectMirrorMatchesServer compares the client with the server.
 * Pages and slots are numbered apart: page 0 is the hero, and page n shows team slot n - 1. The
 * editor opens on the first empty slot, or on the hero when the line-up is full, and many steps
 * below rely on that.
 */
#include "cards/roster.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "scenes/cards/team/card_detail_box.h"
#include "scenes/core/scene_main_base.h"
#include "scenes/core/scene_manager.h"
#include "state/back_card.h"
#include "support/tour.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/sel_card_box.h"
#include "ui/views/page_view.h"

namespace {

using namespace VQMSG;
using namespace roster;
using testing::ElementsAre;
using testing::IsEmpty;
using VQScene::CSceneEdit_CardShow;

constexpr int kUp = 1001;
constexpr int kDown = 1002;
constexpr int kTrain = 1003;
constexpr int kChange = 1004;

class TeamTest : public RosterTest {
protected:
    void Open(const test::RoleEdit& prepare = {}) {
        Login(prepare);
        EnterSceneTeamEditNew();
    }
    VQUi::CVQPageViewEx& Pages() const { return *NodesOf<VQUi::CVQPageViewEx>().at(0); }
    engine::Node* Page() const { return Pages().cellAtIndex(Pages().getCurPageIndex()); }
    // Positions count like the pages, with 0 for the hero. The strip is scrolled first because the
    // tap goes to a place on the screen, which has to be inside the strip's view.
    void TapIcon(int position) {
        Wait(kReadingSeconds);
        VQUi::CVQTableViewEx& strip = *NodesOf<VQUi::CVQTableViewEx>().at(0);
        strip.moveCellInView(position);
        TapAt(strip.cellAtIndex(position)->worldBox().center());
        Wait(kReadingSeconds);
    }
    void Press(int item) { Tap(ScreenRoot()->childByTag(100)->childByTag(item)); }
    // A hidden button and a visible but disabled one both count as not offered.
    bool Offers(int item) const {
        const auto* button = ScreenRoot()->childByTag(100)->child<engine::MenuItem>(item);
        return button->isVisible() && button->isEnabled();
    }
    std::string Total(int tag) const { return ScreenRoot()->child<engine::Label>(tag)->text(); }
    // The texts that rise after a change are boxes too, so the next press has to wait until none
    // is on top.
    void AwaitTexts() {
        WaitUntil([this] { return !TopBox(); });
    }
    // The card must be owned, since FirstOf gives 0 for a missing one and the result is
    // dereferenced. Of several copies it takes the one with the lowest id.
    static const VQBack::OwnedCard& Card(int template_id) {
        return *GetBackCard().GetData(FirstOf(GetBackCard().GetMapData(), template_id));
    }
    // Asks the formula for the card alone. That matches the texts where it is used, because those
    // line-ups hold a single partner and no fate between partners is at work.
    static int Hp(int template_id) { return GetData().formula->GetCardHP(Card(template_id)); }
};

TEST_F(TeamTest, FillsChangesAndEmptiesASlot) {
    Open([](server::Player& role) { role.Grant({.cards = {kSweeper}}); });
    // The count includes the hero, so an empty line-up reads 1/3 and one partner makes it 2/3.
    EXPECT_EQ(Total(400), "1/3");
    EXPECT_TRUE(Offers(kUp) && !Offers(kDown) && !Offers(kTrain) && !Offers(kChange));

    Press(kUp);
    Choose({"燕小霜"});
    EXPECT_TRUE(Shows(fmt::format("↑队伍血量+{}", Hp(kCompanion))));
    EXPECT_EQ(Total(400), "2/3");
    EXPECT_TRUE(!Offers(kUp) && Offers(kDown) && Offers(kTrain) && Offers(kChange));
    AwaitTexts();

    Press(kChange);
    Choose({"扫雪童"});
    // An exchange is told as one net change, the old card's hit points less the new one's, not as
    // a loss and a gain.
    EXPECT_TRUE(Shows(fmt::format("↓队伍血量-{}", Hp(kCompanion) - Hp(kSweeper))));
    EXPECT_EQ(GetTeamMemId(0), Card(kSweeper).id);
    ExpectMirrorMatchesServer();
    AwaitTexts();

    Press(kDown);
    EXPECT_TRUE(Shows(fmt::format("↓队伍血量-{}", Hp(kSweeper))));
    EXPECT_EQ(Total(400), "1/3");
    // This total leaves the hero out, so it falls to 0 with the last partner although the count
    // still reads 1.
    EXPECT_EQ(Total(401), "0");
    ExpectMirrorMatchesServer();
}

TEST_F(TeamTest, OffersNeitherAKindThatFightsAlreadyNorADummy) {
    Open([](server::Player& role) {
        role.Grant({.cards = {kCompanion, kDummy}});
        Field(role, {kCompanion});
    });
    // The companion fills slot 0, so the first empty slot is 1, which is page 2. Its second copy
    // is free but of a kind that fights already, which leaves the junior as the one card to
    // choose.
    EXPECT_EQ(Pages().getCurPageIndex(), 2);
    Tap({101, 1000}, Page());
    EXPECT_THAT(TopBox<VQBox::CVQBoxSelCard>()->GetRows(), ElementsAre(Card(kJunior).id));
}

TEST_F(TeamTest, AGlimpseOfTheNextPageDoesNotChooseItsCard) {
    // Slot 0 stays empty, so the editor opens on page 1 with the companion on the page beside it.
    Open([](server::Player& role) { role.Info().team[1] = FirstOf(role.GetRole().cards, kCompanion); });
    // A pull of 100 shows part of page 2 but is too short to turn to it. If the glimpsed page
    // counted as chosen, the press would act on the companion's slot instead of opening the list
    // for the empty one.
    Drag(Page()->worldBox().center(), {-100, 0}, 1);
    Wait(1);
    Press(kUp);
    EXPECT_TRUE(TopBox<VQBox::CVQBoxSelCard>());
    EXPECT_THAT(Sent<MSG_HERO_CARD_ADD>(), IsEmpty());
}

TEST_F(TeamTest, AFullLineUpOpensOnTheHeroAndCountsFatesButNotTheHero) {
    Open([](server::Player& role) { Field(role, {kCompanion, kJunior}); });
    EXPECT_EQ(Pages().getCurPageIndex(), 0);
    EXPECT_TRUE(!Offers(kUp) && !Offers(kDown) && Offers(kTrain) && !Offers(kChange));
    EXPECT_EQ(Total(402), std::to_string(GetCardAttack(Card(kCompanion)) + GetCardAttack(Card(kJunior))));
    // The formula knows the card alone, while the free function adds the fate shared with the
    // companion. Without this check the sum above would also hold if fates were ignored on both
    // sides.
    EXPECT_GT(GetCardAttack(Card(kJunior)), GetData().formula->GetCardAttack(Card(kJunior)));

    EXPECT_TRUE(Shows(Text::kOpensAtLevel, 3));
    // Icon 3 belongs to the third partner, whose place is still locked, so the tap must leave the
    // page as it is.
    TapIcon(3);
    EXPECT_EQ(Pages().getCurPageIndex(), 0);

    Tap({101, 1000}, Page());
    EXPECT_EQ(Screen(), ES_HERO);
    Tap({605, 100, 1000});
    EXPECT_EQ(Screen(), ES_TEAM_EDIT_NEW);
}

TEST_F(TeamTest, ASlotWhoseCardIsGoneCountsAsEmpty) {
    Open([](server::Player& role) { Field(role, {kCompanion, kJunior}); });
    // Hands the client a deletion while the slot is still filled. The card leaves the backpack,
    // and the slot must then behave like an empty one: it offers a choice and does not open
    // details.
    Receive(MSG_CARD_DEL_R{.id = GetTeamMemId(0)});
    TapIcon(1);
    EXPECT_EQ(Pages().getCurPageIndex(), 1);
    EXPECT_TRUE(Offers(kUp) && !Offers(kDown) && !Offers(kTrain) && !Offers(kChange));
    Tap({101, 1000}, Page());
    EXPECT_TRUE(TopBox<VQBox::CVQBoxSelCard>());
    EXPECT_EQ(Screen(), ES_TEAM_EDIT_NEW);
}

TEST_F(TeamTest, DraggingSelectsAPageWhoseCardCanBeStudiedAndTrained) {
    Open([](server::Player& role) { Field(role, {kJunior, kCompanion}); });
    // The line-up is full, so this starts on the hero's page. The stroke runs from 200 right of
    // the centre to 220 left of it, long enough to turn one page, to the junior.
    Drag(Page()->worldBox().center() + engine::Point{200, 0}, {-420, 0});
    Wait(1);
    // The hero cannot be taken down, so this button shows that the page has really changed.
    EXPECT_TRUE(Offers(kDown));
    EXPECT_TRUE(FindText(GetLString(Text::kOpensAtLevel, 10), Page()));
    EXPECT_FALSE(IsEnabled({103, 1002}, Page()));

    Tap({103, 1001}, Page());
    const auto* box = TopBox<VQBox::CVQBoxCardBookInfo>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetCardId(), Card(kJunior).id);
    EXPECT_EQ(box->GetBookIndex(), 1);
    Tap({100, 1003}, box);
    EXPECT_TRUE(FindText("首页"));

    Press(kTrain);
    EXPECT_EQ(Screen(), ES_DEVELOP_XL);
    EXPECT_EQ(GetScene().GetCurrEnterData().Get<VQScene::enter::Card>().id, Card(kJunior).id);
}

TEST_F(TeamTest, TheDetailsDescribeBooksAtTheCardsLevelsAndWordEachFate) {
    Open([](server::Player& role) {
        Field(role, {kJunior, kCompanion});
        role.GetRole().cards.at(role.Info().team[0]).skill_levels[0] = 9;
        role.Info().recruit_level = 3;
    });
    TapIcon(1);
    Tap({101, 1000}, Page());
    const int book = Card(kJunior).row.skills[0].book_id;
    // If both levels had the same wording, the checks below could not tell which one the box used.
    ASSERT_NE(GetBookDesc(book, 9), GetBookDesc(book, 0));
    EXPECT_EQ(TextOf({413}), GetBookDesc(book, 9));
    EXPECT_FALSE(IsShown({412}));
    EXPECT_EQ(TextOf({406}, TopBox()),
              "【同门之谊】与云芽、" + GetData().cards->GetData(1003203)->name + "一同上阵，血量提高10%");
    EXPECT_THAT(TextOf({407}, TopBox()), testing::EndsWith("攻击提高10%"));
    EXPECT_FALSE(IsShown({408}, TopBox()));

    // Shows the same box for the kind instead of the owned card, so the description falls back
    // from level 9 to level 0.
    TopBox<CSceneEdit_CardShow>()->SetByDataCard(kJunior);
    EXPECT_EQ(TextOf({413}), GetBookDesc(book, 0));
    Tap({601, 100, 1000}, TopBox());
    EXPECT_FALSE(TopBox());
}

TEST_F(TeamTest, TheServerRefusesWhatMayNotFight) {
    Open([](server::Player& role) {
        role.Grant({.cards = {kCompanion, kDummy}});
        Field(role, {kCompanion});
    });
    // The granted cards have the highest ids, the companion before the dummy, so the second entry
    // from the end is the new companion.
    const int second_companion = std::prev(GetBackCard().GetMapData().end(), 2)->first;
    // In order: a second copy of a kind that fights, the very card that fights, a dummy, a slot
    // not yet open, a slot below the range, and no card at all. The requests are sent directly
    // because the editor's list would not offer such choices.
    const std::pair<int, int> requests[] = {{1, second_companion}, {1, Card(kCompanion).id}, {1, Card(kDummy).id},
                                            {2, Card(kJunior).id}, {-1, Card(kJunior).id},   {1, 0}};
    for (const auto& [slot, card_id] : requests) {
        VQScene::CSceneBase::SendData(MSG_HERO_CARD_ADD{.slot = slot, .card_id = card_id});
        Settle();
        // The hero and the companion make 2, so a refused request must leave the number there.
        EXPECT_EQ(GetTeamMemNum(), 2) << "slot " << slot << ", card " << card_id;
        EXPECT_FALSE(TopBox());
    }
    ExpectMirrorMatchesServer();
}

TEST_F(TeamTest, TheGuidePutsTheFirstPartnerIntoTheLineUp) {
    Login([](server::Player& role) { role.Info().task_id = guide_task::kAddPartner; });
    TapGuide();
    EXPECT_TRUE(GuideTarget()->worldBox().contains(Find({101, 1000}, Page())->worldBox().center()));
    for (int step = 0; step < 4; ++step) TapGuide();
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_EQ(GetTaskId(), guide_task::kFirstStage);
    EXPECT_EQ(GetTeamMemId(0), Card(kCompanion).id);
    EXPECT_TRUE(GuideTarget());
    ExpectMirrorMatchesServer();
}

TEST_F(TeamTest, TheGuideCanBeSkippedInTheEditor) {
    Login([](server::Player& role) { role.Info().task_id = guide_task::kAddPartner; });
    TapGuide();
    Tap("跳过引导");
    EXPECT_FALSE(GuideTarget());
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
}

TEST_F(TeamTest, TheGuideToursTheDetails) {
    Open([](server::Player& role) { Field(role, {kJunior, kCompanion}); });
    TapIcon(1);
    // Task and step are set by hand to jump to the tour, before the details open. Four guide taps
    // then lead through the box, close it and move the step from 3 to 4.
    SetTaskId(guide_task::kGoToChess);
    SetTaskStep6(3);
    Tap({101, 1000}, Page());
    for (int step = 0; step < 4; ++step) TapGuide();
    EXPECT_FALSE(TopBox());
    EXPECT_EQ(GetTaskStep6(), 4);
}

TEST_F(TeamTest, TheCardViewOpensItsBoxesAndReturns) {
    Open();
    EnterSceneCardShow(Card(kJunior).id);
    Tap({100, 1001}, ScreenRoot());
    Tap({601, 100, 1000}, TopBox<CSceneEdit_CardShow>());
    Tap({100, 1002}, ScreenRoot());
    Tap({100, 1003}, TopBox<VQBox::CVQBoxCardBookInfo>());
    Tap({100, 1000}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_TEAM_EDIT_NEW);
}

PICTURE_TEST(TeamTest, TeamEditor) {
    Open([](server::Player& role) {
        test::MakeVeteran(role);
        // Comes after the cards are granted, because Field looks ids up among those owned at that
        // moment and would put 0 into the slot for a missing one.
        Field(role, {kCompanion, 1003401, kJunior});
        role.Info().meridian_level = 30;
        role.Info().hero_books[0] = FirstOf(role.GetRole().books, kFineBook);
    });
    Picture("team-empty-slot");
    TapIcon(0);
    Picture("team-hero");
    TapIcon(2);
    Picture("team-member");
    Tap({101, 1000}, Page());
    Picture("team-card-details");
    EnterSceneCardShow(Card(1003401).id);
    Picture("card-view");
}

PICTURE_TEST(TeamTest, TeamGuide) {
    Login([](server::Player& role) { role.Info().task_id = guide_task::kAddPartner; });
    TapGuide();
    Picture("team-guide");
    // One tap fewer than in the test of the same guide, so the picture is taken before the return
    // to the main screen.
    for (int step = 0; step < 3; ++step) TapGuide();
    Picture("team-guide-done", 0.2f);
}

}  // namespace
