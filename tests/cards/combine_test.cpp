// Combining and break-through, which both use up copies.
#include "cards/growth_fixture.h"
#include "ui/nodes/main_card_node.h"

namespace {

using namespace VQMSG;
using namespace roster;
using testing::ElementsAre;
using testing::IsEmpty;

namespace combine {
constexpr int kSilver = 401;
constexpr int kEnergy = 402;
constexpr int kResult = 600;
// The three slots have the tags 1002 to 1004. The tab in the frame has 1002 as well, which is why
// Open looks for it under Tabs() and not in the content.
constexpr int kFirstSlot = 1002;
constexpr int kTips = 1005;
constexpr int kNormal = 1006;
constexpr int kStrong = 1007;
constexpr int kPills = 10000;
// In the frame.
constexpr int kTab = 1002;
}  // namespace combine

namespace leap {
constexpr int kLevel = 401;
constexpr int kNextLevel = 402;
constexpr int kLeft = 403;
constexpr int kNextLeft = 404;
constexpr int kCopy = 601;
constexpr int kBreak = 1001;
constexpr int kChooseMain = 1002;
constexpr int kChooseCopy = 1003;
constexpr int kTip = 1004;
}  // namespace leap

class CombineTest : public GrowthTest {
protected:
    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    void Open(const test::RoleEdit& prepare) {
        Login(prepare);
        Tap("修炼");
        Tap({100, combine::kTab}, Tabs());
        ASSERT_EQ(Screen(), ES_DEVELOP_HC);
    }
    // The frame is added just before the screen's own layout.
    engine::Node* Tabs() const {
        // The children are kept in one local vector so that the iterators belong together. The
        // content must not be the first child, or there would be nothing before it to step back
        // to.
        const std::vector<engine::Node*> layers = Content()->parent()->children();
        return *std::prev(std::ranges::find(layers, Content()));
    }
    // Taps the middle slot. Choosing one card also fills the other slots with further copies, as
    // far as there are any to spare.
    void Fill(std::string_view name) {
        Tap(Item(combine::kFirstSlot + 1));
        Choose({name});
    }
    // The map is ordered by id, so its last entry is the card with the highest id, which is the
    // one just made.
    static const VQBack::OwnedCard& Newest() { return GetBackCard().GetMapData().rbegin()->second; }
};

TEST_F(CombineTest, CombinesBothWays) {
    // Six copies are enough for two combinations of three. The three pills serve the strong one,
    // which uses one and leaves 2.
    Open(Owning({.items = {{item_id::kCombinePill, 3}}, .cards = Copies(6, kTeaGirl)}));
    EXPECT_FALSE(IsVisible(combine::kSilver));
    Fill("云芽");
    EXPECT_THAT(Slots(3), testing::Each(kTeaGirl));
    EXPECT_EQ(Number(combine::kSilver), 2000);
    EXPECT_EQ(Number(combine::kEnergy), 200);
    const int silver = GetUserInfo().silver;

    Tap(Item(combine::kNormal));
    EXPECT_TRUE(Shows("大侠，此次合成消耗2星卡牌。可以合成2星、3星中的随机一张卡牌！ 是否合成?"));
    // Cancelling must send nothing and keep the slots filled, since the same button is pressed
    // again without another choice.
    TapCancel();
    EXPECT_THAT(Sent<MSG_CARD_COMBIN>(), IsEmpty());
    Tap(Item(combine::kNormal));
    TapOk();
    AwaitEffects();
    EXPECT_EQ(NodesOf<VQScene::CMainCardNode>().at(0)->userData(), Newest().template_id);
    EXPECT_THAT(Newest().row.star, testing::AnyOf(2, 3));
    EXPECT_THAT(Slots(3), testing::Each(0));
    EXPECT_FALSE(Item(combine::kNormal)->isEnabled());

    // Filling the slots again has to clear away the result of the last combination.
    Fill("云芽");
    EXPECT_FALSE(IsVisible(combine::kResult));
    Tap(Item(combine::kStrong));
    EXPECT_TRUE(Shows("可以合成3星、4星中"));
    TapOk();
    EXPECT_THAT(Newest().row.star, testing::AnyOf(3, 4));
    EXPECT_THAT(ShownTexts(Find({combine::kPills})), ElementsAre("2"));
    // Two combinations at 2000 each. Of the cards, six are used up and two gained, which with the
    // three of a new role makes 5.
    EXPECT_EQ(GetUserInfo().silver, silver - 4000);
    EXPECT_EQ(GetBackCard().GetMapData().size(), 5);
    ExpectMirrorMatchesServer();
}

TEST_F(CombineTest, NeedsThreeSpareCopies) {
    Open(Owning({.cards = {kJunior, kDummy, kDummy}}));
    Tap(Item(combine::kFirstSlot));
    EXPECT_TRUE(Shows(Text::kNoCardsToCombine));
    TapOk();

    // One more copy is granted and one is put in the field. A fielded card is not spare, so only
    // two can be used: the choice goes into the tapped third slot, the other into the first, and
    // both buttons stay disabled.
    WithRole([](server::Player& role) {
        role.Grant({.cards = {kJunior}});
        Field(role, {kJunior});
        role.SendRecord();
    });
    Tap(Item(combine::kFirstSlot + 2));
    EXPECT_THAT(Offered(), ElementsAre(kJunior));
    Choose({"陆小满"});
    EXPECT_THAT(Slots(3), ElementsAre(kJunior, 0, kJunior));
    EXPECT_FALSE(Item(combine::kNormal)->isEnabled());
    EXPECT_FALSE(Item(combine::kStrong)->isEnabled());

    // The tips cover the screen, so the slots cannot be tapped until they are closed. Closing them
    // also empties the slots.
    Tap(Item(combine::kTips));
    EXPECT_FALSE(CanTap(Item(combine::kFirstSlot)));
    Tap("知道了");
    EXPECT_THAT(Slots(3), testing::Each(0));
}

TEST_F(CombineTest, NamesAllThatIsShortAndOffersNothing) {
    Open(Owning({.cards = Copies(3, kTeaGirl)}));
    // The first case is one silver short of 2000. The second has exactly enough silver and energy
    // and lacks only the pill, which this role does not own. The third lacks all three, and the
    // text has to name them together.
    const struct {
        int silver, energy, item;
        std::string_view text;
    } cases[] = {
        {1999, 200, combine::kNormal, "此次合成需要消耗银两2000真气200，大侠银两不足，无法合成。"},
        {2000, 200, combine::kStrong, "此次强力合成需要消耗银两2000真气200合成丹1，大侠合成丹不足，无法合成。"},
        {0, 199, combine::kStrong, "大侠真气、银两、合成丹不足"},
    };
    for (const auto& [silver, energy, item, text] : cases) {
        // Entering the screen anew starts each case with empty slots. SetPurse takes everything
        // away before it grants, so the amounts are exact.
        EnterDevelopHC();
        Fill("云芽");
        SetPurse(silver, energy);
        Tap(Item(item));
        EXPECT_TRUE(Shows(text)) << text;
        TapOk();
        // Confirming leads to no offer and no shop, unlike the shortages in break-through.
        EXPECT_EQ(TopBox(), nullptr) << text;
        EXPECT_EQ(Screen(), ES_DEVELOP_HC) << text;
    }
    EXPECT_THAT(Sent<MSG_CARD_COMBIN>(), IsEmpty());
}

TEST_F(CombineTest, SendsNothingForACardThatIsGone) {
    Open(Owning({.cards = Copies(3, kTeaGirl)}));
    Fill("云芽");
    Tap(Item(combine::kNormal));
    // The card goes while the question is still open, so the confirmation finds a filled slot
    // whose card no longer exists. Its id is looked up before the role is changed.
    WithRole([id = Card(kTeaGirl)](server::Player& role) { role.RemoveCard(id); });
    TapOk();
    EXPECT_THAT(Sent<MSG_CARD_COMBIN>(), IsEmpty());
}

class BreakThroughTest : public GrowthTest {
protected:
    // Only valid once a request was sent, as at(0) throws on an empty list. It reads the first
    // request, which serves both rounds because the main card stays the same.
    const VQBack::OwnedCard* Broken() { return GetBackCard().GetData(Sent<MSG_CARD_BREAK>().at(0).card_id); }
};

TEST_F(BreakThroughTest, BreaksThroughUpToTheLimit) {
    Login(Owning({}));
    EnterDevelopTP(0);
    Tap(Item(leap::kChooseMain));
    EXPECT_TRUE(Shows(Text::kNoCardToBreak));
    TapOk();
    // Three copies and the one a new role owns make the four that are offered below.
    WithRole([](server::Player& role) { role.Grant({.cards = Copies(3, kJunior)}); });
    Tap(Item(leap::kChooseCopy));
    EXPECT_TRUE(Shows(Text::kChooseCardToBreakFirst));
    TapOk();
    Tap(Item(leap::kChooseMain));
    EXPECT_EQ(Offered().size(), 4) << "only the cards that have a copy";
    Choose({"陆小满"});
    // A break-through raises the highest level by 5 and uses one copy: 25 becomes 30, and after
    // two it is 35.
    EXPECT_EQ(Label(leap::kLevel), "1/25");
    EXPECT_EQ(Label(leap::kNextLevel), "1/30");
    EXPECT_EQ(Number(leap::kLeft), 2);
    EXPECT_EQ(Number(leap::kNextLeft), 1);

    for (const int breaks : {1, 2}) {
        EXPECT_FALSE(Item(leap::kBreak)->isEnabled());
        ChooseAutomatically(leap::kChooseCopy);
        EXPECT_TRUE(IsVisible(leap::kCopy));
        Tap(Item(leap::kBreak));
        AwaitEffects();
        EXPECT_EQ(Broken()->breaks, breaks);
        EXPECT_FALSE(IsVisible(leap::kCopy));
    }
    EXPECT_EQ(GetCardLevelMax(Broken()), 35);
    EXPECT_FALSE(IsVisible(leap::kLevel));
    // Of the four cards one is the main card and two are used up, so a copy is left. The button is
    // disabled because of the limit, not for want of material.
    ChooseAutomatically(leap::kChooseCopy);
    EXPECT_FALSE(Item(leap::kBreak)->isEnabled());
    ExpectMirrorMatchesServer();
}

TEST_F(BreakThroughTest, OffersWhatIsShort) {
    // With the one a new role owns, this card makes a pair, so the button can be made ready.
    Login(Owning({.cards = {kJunior}}));
    EnterDevelopTP(Card(kJunior));
    Tap(Item(leap::kTip));
    EXPECT_TRUE(Shows(Text::kBreakThroughHelp));
    TapOk();
    ChooseAutomatically(leap::kChooseCopy);
    ExpectShortagesLeadToOffers<MSG_CARD_BREAK>(leap::kBreak);
}

PICTURE_TEST(CombineTest, Combine) {
    Open(Owning({.items = {{item_id::kCombinePill, 12}}, .cards = Copies(3, kCompanion)}));
    Fill("燕小霜");
    Picture("combine");
    Tap(Item(combine::kStrong));
    TapOk();
    Picture("combine-done", 3);
    Tap(Item(combine::kTips));
    Picture("combine-tips");
}

PICTURE_TEST(BreakThroughTest, BreakThrough) {
    Login(Owning({.cards = {kCompanion}}));
    EnterDevelopTP(0);
    Picture("break-through-empty");
    EnterDevelopTP(Card(kCompanion));
    Picture("break-through");
    Tap(Item(leap::kTip));
    Picture("break-through-help");
}

}  // namespace
