/*
 * Plays the training screen, where material cards are spent to raise a partner or the hero. A run
 * has a fixed order: choose the main card, fill the slots, read the previewed figures, tap train,
 * wait for the effects, and compare the outcome with the preview. The figures have to be read
 * before that tap, because it spends the cards and sets the labels running. Card gives the id of
 * an owned card here, and 0 once it is gone. Some tests change rows of the level table to reach
 * needs of zero, below zero or far above the points left.
 */
#include "cards/growth_fixture.h"
#include "core/guide_task.h"
#include "data/data_manager.h"
#include "data/level_tables.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "ui/boxes/text_boxes.h"

namespace {

using namespace VQMSG;
using namespace roster;
using testing::ElementsAre;
using testing::IsEmpty;

namespace tag {
constexpr int kCapMark = 200;
constexpr int kLevel = 401;
constexpr int kAttack = 402;
constexpr int kNextAttack = 403;
constexpr int kUnlocked = 404;
// This label and the one for energy show the price of the run, not what the player has; the tests
// subtract them from the balance.
constexpr int kSilver = 406;
constexpr int kEnergy = 407;
constexpr int kExperience = 408;
constexpr int kCard = 600;
constexpr int kTrain = 1000;
constexpr int kMainCard = 1001;
// Slot n has this tag plus n, so the third slot is kFirstSlot + 2.
constexpr int kFirstSlot = 1002;
}  // namespace tag

class TrainingTest : public GrowthTest {
protected:
    void OpenWithCompanion(const test::RoleEdit& prepare) {
        Login(prepare);
        EnterDevelopXL(Card(kCompanion));
    }
    // The share that the front one of the two stacked bars shows.
    float Bar() const {
        for (const int bar : {202, 201}) {
            const auto* timer = Content()->child<engine::ProgressTimer>(bar);
            // Both bars are always looked up, and the z-order of 101 tells which of them lies in
            // front at the moment.
            if (timer->zOrder() == 101) return timer->percentage();
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and a share that no bar can show is returned.
        ADD_FAILURE() << "no bar is in front";
        return -1;
    }
    // The figure is drawn as one sprite per digit, so it is read back by comparing each sprite's
    // frame with the frames of the ten digits. The children have to be in reading order: sprites
    // of 1 and 2 give "12".
    std::string Leadership() const {
        std::string digits;
        for (const engine::Node* node : Find({702}, Content()->childByTag(tag::kCard))->children()) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                const auto* frame = engine::director().assets().frame(fmt::format("cardS-{}.png", digit));
                if (static_cast<const engine::Sprite*>(node)->frame() == frame) digits += digit;
            }
        }
        return digits;
    }
};

TEST_F(TrainingTest, GivesWhatItPreviewed) {
    Login(Owning({.cards = {kSweeper}}));
    Tap("修炼");
    // A material cannot be chosen before the main card, and the tap is answered with a text.
    Tap(Item(tag::kFirstSlot));
    EXPECT_TRUE(Shows(Text::kChooseMainFirst));
    TapOk();
    Tap(Item(tag::kMainCard));
    EXPECT_THAT(Offered(), testing::Not(testing::Contains(Card(kDummy))));
    Choose({"燕小霜"});
    const int leadership = GetBackCard().GetData(Card(kCompanion))->row.leadership;
    ASSERT_NE(leadership, 10);
    EXPECT_EQ(Leadership(), std::to_string(leadership)) << "the card's own, not a figure for every card";
    EXPECT_FALSE(Item(tag::kTrain)->isEnabled());
    ChooseAutomatically(tag::kFirstSlot);
    // The automatic choice leaves out the main card and takes the other three owned cards; the
    // remaining slots stay 0.
    EXPECT_THAT(Slots(), ElementsAre(kDummy, kSweeper, kJunior, 0, 0, 0));

    const std::string experience = Label(tag::kExperience);
    const std::string skill = Label(tag::kUnlocked);
    const int level = Number(tag::kLevel);
    const int attack = Number(tag::kNextAttack);
    const int attack_gain = attack - Number(tag::kAttack);
    // The preview shows costs, so the expected balance is worked out now, before the run changes
    // it.
    const int silver = GetUserInfo().silver - Number(tag::kSilver);
    const int energy = Energy() - Number(tag::kEnergy);
    ASSERT_GE(level, 10) << "the second skill opens there";

    Tap(Item(tag::kTrain));
    EXPECT_LT(Number(tag::kLevel), level) << "the bar runs up from the old level";
    // Taps during the run must do nothing: no list opens, and the second tap on train sends no
    // second request.
    Tap(Item(tag::kFirstSlot));
    Tap(Item(tag::kTrain));
    EXPECT_EQ(TopBox(), nullptr);
    EXPECT_EQ(Sent<MSG_CARD_FACTOR>().size(), 1);
    WaitUntil([&] { return Shows("解锁+" + skill); });
    EXPECT_TRUE(Shows(fmt::format("攻击+{}", attack_gain)));
    EXPECT_TRUE(Shows("血量+"));
    AwaitEffects();

    EXPECT_EQ(GetBackCard().GetData(Card(kCompanion))->level, level);
    EXPECT_EQ(Label(tag::kExperience), experience);
    // What was previewed as the next attack has become the current one.
    EXPECT_EQ(Number(tag::kAttack), attack);
    EXPECT_EQ(GetUserInfo().silver, silver);
    EXPECT_EQ(Number(400), energy);
    // Three starting cards and the sweeper make four; three were spent, and the companion is left.
    EXPECT_EQ(GetBackCard().GetMapData().size(), 1);
    EXPECT_THAT(Slots(), testing::Each(0));
    ExpectMirrorMatchesServer();
}

// The bar runs through such a level, and the server passes it as the preview did.
TEST_F(TrainingTest, PassesALevelThatNeedsNoExperience) {
    OpenWithCompanion(Owning({.cards = {kSweeper}}));
    const int star = GetBackCard().GetData(Card(kCompanion))->row.star;
    // The needs are stored by star from index 0, hence star - 1. The row is changed before a
    // material is chosen, so that the preview and the server both reckon with a need of 0.
    const_cast<VQData::StarLevelRow*>(GetData().card_levels->GetData(1))->experience[star - 1] = 0;
    Tap(Item(tag::kFirstSlot));
    Choose({"扫雪童"});
    const int level = Number(tag::kLevel);
    Tap(Item(tag::kTrain));
    AwaitEffects();
    EXPECT_EQ(GetBackCard().GetData(Card(kCompanion))->level, level);
    ExpectMirrorMatchesServer();
}

TEST_F(TrainingTest, LetsACardGoAtItsCap) {
    OpenWithCompanion(Owning({.cards = Copies(2, kGoldenDummy)}));
    ChooseAutomatically(tag::kFirstSlot);
    EXPECT_EQ(Number(tag::kLevel), 30);
    EXPECT_TRUE(IsVisible(tag::kCapMark));
    EXPECT_EQ(Label(tag::kExperience), "1784/1784");
    Tap(Item(tag::kTrain));
    AwaitEffects();

    EXPECT_EQ(GetBackCard().GetData(Card(kCompanion))->level, 30);
    // A partner at the cap leaves the main place, since it can be trained no further.
    EXPECT_FALSE(IsVisible(tag::kCard));
    EXPECT_EQ(Label(tag::kExperience), "0/0");
    Tap(Item(tag::kMainCard));
    // The two golden dummies, the dummy and the junior were all spent, as four cards fit into the
    // six slots. The companion is at its cap, so nobody is left to choose.
    EXPECT_TRUE(Shows(Text::kNoCardToTrain));
    ExpectMirrorMatchesServer();
}

// Even at the cap, the last level fills only as far as the rest goes towards that level's need.
TEST_F(TrainingTest, TheBarStopsAtTheShareOfTheRest) {
    OpenWithCompanion(Owning({.cards = Copies(2, kGoldenDummy)}));
    ChooseAutomatically(tag::kFirstSlot);
    const int id = Card(kCompanion);
    const int star = GetBackCard().GetData(id)->row.star;
    const int cap = GetCardLevelMax(GetBackCard().GetData(id));
    const int need = 4 * Number(405);
    // The need at level cap lies in row cap + 1, which the ASSERT below confirms. It is made large
    // so that the points left over fill a mere part of the last bar.
    const_cast<VQData::StarLevelRow*>(GetData().card_levels->GetData(cap + 1))->experience[star - 1] = need;
    ASSERT_EQ(GetData().card_levels->GetCExp(star, cap), need);

    Tap(Item(tag::kTrain));
    std::vector<float> at_cap;
    // The condition drives the frames itself, so the bar can be sampled between them. Samples
    // count once the label has reached the cap, and the first box marks the end of the run.
    WaitUntil([&] {
        if (TopBox() != nullptr) return true;
        if (Number(tag::kLevel) == cap) at_cap.push_back(Bar());
        Step();
        return false;
    });
    // The end of the bar in percent: 500 points left of a need of 2000, say, would stop it at 25.
    const float end = 100.f * static_cast<float>(GetBackCard().GetData(id)->exp) / static_cast<float>(need);
    ASSERT_GT(end, 5);
    // Also guards the dereference below, as an empty list has no greatest element.
    ASSERT_FALSE(at_cap.empty());
    EXPECT_LE(*std::ranges::max_element(at_cap), end);
}

// A table may give the cap a need below nothing; the run ends there all the same and gives the screen back.
TEST_F(TrainingTest, ARunEndsAtACapThatNeedsLessThanNothing) {
    OpenWithCompanion(Owning({.cards = Copies(2, kGoldenDummy)}));
    ChooseAutomatically(tag::kFirstSlot);
    const int id = Card(kCompanion);
    const int star = GetBackCard().GetData(id)->row.star;
    const int cap = GetCardLevelMax(GetBackCard().GetData(id));
    const_cast<VQData::StarLevelRow*>(GetData().card_levels->GetData(cap + 1))->experience[star - 1] = -1;
    ASSERT_EQ(GetData().card_levels->GetCExp(star, cap), -1);

    Tap(Item(tag::kTrain));
    // That this wait comes to an end is part of the check: a run that waited for the bar to meet a
    // need of -1 would hold the screen.
    AwaitEffects();
    EXPECT_EQ(GetBackCard().GetData(id)->level, cap);
    EXPECT_FALSE(IsVisible(tag::kCard));
    Tap(Item(tag::kMainCard));
    EXPECT_TRUE(Shows(Text::kNoCardToTrain));
}

TEST_F(TrainingTest, FillsExchangesAndEmptiesSlots) {
    OpenWithCompanion([](server::Player& role) {
        role.Grant({.cards = {kSweeper, kTeaGirl}});
        Field(role, {kJunior});
    });
    Tap(Item(tag::kFirstSlot + 2));
    // The companion is the main card and the junior stands in the line-up, so neither is offered
    // as material.
    EXPECT_THAT(Offered(), ElementsAre(Card(kDummy), Card(kSweeper), Card(kTeaGirl)));
    Choose({"木人桩", "扫雪童"});
    // The first choice goes into the tapped slot, the third, and the next one into the first free
    // slot.
    EXPECT_THAT(Slots(), ElementsAre(kSweeper, 0, kDummy, 0, 0, 0));

    Tap(Item(tag::kFirstSlot));
    // A filled slot offers its own card and the free ones, but not the dummy that lies in another
    // slot.
    EXPECT_THAT(Offered(), ElementsAre(Card(kSweeper), Card(kTeaGirl)));
    Choose({"云芽"});
    EXPECT_THAT(Slots(), ElementsAre(kTeaGirl, 0, kDummy, 0, 0, 0));

    Tap(Item(tag::kFirstSlot));
    Choose({});
    EXPECT_THAT(Slots(), ElementsAre(0, 0, kDummy, 0, 0, 0)) << "confirming a slot's own card empties it";

    // The server's answer is held back so that a refusal can be handed in instead.
    Silence(MsgId::kCardFactor);
    Tap(Item(tag::kTrain));
    // The request keeps the positions, with 0 for each empty slot. After the refusal the chosen
    // card must still lie where it was.
    EXPECT_THAT(Sent<MSG_CARD_FACTOR>().at(0).materials, ElementsAre(0, 0, Card(kDummy), 0, 0, 0));
    Receive(MSG_CARD_FACTOR_R{.result = kRefused});
    Wait(1);
    EXPECT_THAT(Slots(), ElementsAre(0, 0, kDummy, 0, 0, 0));

    Tap(Item(tag::kMainCard));
    // Being in the line-up bars the junior as material, but not as the main card.
    Choose({"陆小满"});
    EXPECT_THAT(Slots(), testing::Each(0)) << "another main card starts afresh";
}

TEST_F(TrainingTest, OffersWhatIsShort) {
    OpenWithCompanion({});
    ChooseAutomatically(tag::kFirstSlot);
    ExpectShortagesLeadToOffers<MSG_CARD_FACTOR>(tag::kTrain);
}

TEST_F(TrainingTest, TrainsTheHeroToTheCap) {
    Login(Owning({.cards = {kGoldenDummy}}));
    EnterSceneHeroXL();
    Tap(Item(tag::kMainCard));
    // The hero is fixed as the main card here, so a tap on that place opens no list.
    EXPECT_EQ(TopBox(), nullptr);
    Tap(Item(tag::kFirstSlot));
    Choose({"木人桩"});
    const int level = Number(tag::kLevel);
    const int attack = Number(tag::kNextAttack);
    Tap(Item(tag::kTrain));
    AwaitEffects();
    EXPECT_GT(level, 1);
    EXPECT_EQ(GetUserInfo().hero_level, level);
    EXPECT_EQ(GetHeroAttack(), attack);

    Tap(Item(tag::kFirstSlot));
    Choose({"金人桩"});
    Tap(Item(tag::kTrain));
    AwaitEffects();
    EXPECT_EQ(GetUserInfo().hero_level, GetHeroLevelMax());
    // Unlike a partner, the hero stays in place at the cap. Training is closed by the button
    // instead, which stays off even with materials in the slots.
    EXPECT_TRUE(IsVisible(tag::kCard));
    EXPECT_TRUE(IsVisible(tag::kCapMark));
    ChooseAutomatically(tag::kFirstSlot);
    EXPECT_FALSE(Item(tag::kTrain)->isEnabled());
    ExpectMirrorMatchesServer();

    Tap({600, 100, 1000});
    EXPECT_EQ(Screen(), ES_HERO);
}

TEST_F(TrainingTest, RefusesAHeroWhoHasReachedTheCapMeanwhile) {
    Login();
    EnterSceneHeroXL();
    ChooseAutomatically(tag::kFirstSlot);
    // The hero reaches the cap after the materials were chosen, when the button is already on. The
    // client therefore has to check again at the tap, and it tells the player without sending a
    // request.
    WithRole([](server::Player& role) { role.AddHeroExp(1'000'000); });
    Tap(Item(tag::kTrain));
    EXPECT_TRUE(Shows(Text::kHeroAtLevelCap));
    EXPECT_THAT(Sent<MSG_HERO_FACTOR>(), IsEmpty());
}

// Has the form of a role edit, so the tests of the guide pass it to Login and start from the same
// point.
void AwaitTheGuide(server::Player& role) {
    role.Info().level = 4;
    role.Info().task_id = guide_task::kGoToTraining;
    Field(role, {kCompanion});
}

TEST_F(TrainingTest, TheGuideLeadsThroughIt) {
    using namespace guide_task;
    Login(AwaitTheGuide);
    for (const int task : {kOpenMainCard, kChooseMainCard, kConfirmMainCard, kOpenMaterial, kChooseMaterial,
                           kConfirmMaterial, kTrain, kDone}) {
        TapGuide();
        // Each tap must move the guide on by exactly one task. An ASSERT is used because after a
        // missed step the later taps would land on the wrong targets.
        ASSERT_EQ(GetTaskId(), task);
    }
    // The task is done as soon as training starts, but the guide still has one last target to tap
    // away.
    TapGuide();
    EXPECT_EQ(GuideTarget(), nullptr);
    AwaitEffects();
    EXPECT_GT(GetBackCard().GetData(Card(kCompanion))->level, 1);
    EXPECT_EQ(Card(kDummy), 0);
    ExpectMirrorMatchesServer();
}

TEST_F(TrainingTest, TheGuideCanBeSkipped) {
    Login(AwaitTheGuide);
    TapGuide();
    Tap("跳过引导");
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
    EXPECT_TRUE(CanTap(Item(tag::kMainCard)));
}

PICTURE_TEST(TrainingTest, Training) {
    Login(Owning({.cards = {kSweeper, kTeaGirl}}));
    // An id of 0 opens the screen without a main card.
    EnterDevelopXL(0);
    Picture("training-empty");
    EnterDevelopXL(Card(kCompanion));
    ChooseAutomatically(tag::kFirstSlot);
    Picture("training");
    Tap(Item(tag::kTrain));
    WaitUntil([this] { return TopBox() != nullptr; });
    Picture("training-done", 0.65f);
    EnterSceneHeroXL();
    Picture("training-hero");
}

PICTURE_TEST(TrainingTest, TrainingGuide) {
    Login(AwaitTheGuide);
    TapGuide();
    Picture("training-guide-card");
    // The first tap led to the opening of the main card's list. Three more pass opening, choosing
    // and confirming it, and the next three do the same for the material, which leaves the guide
    // at the train button.
    for (int step = 0; step < 3; ++step) TapGuide();
    Picture("training-guide-material");
    for (int step = 0; step < 3; ++step) TapGuide();
    Picture("training-guide-train");
    TapGuide();
    Picture("training-guide-done");
}

}  // namespace
