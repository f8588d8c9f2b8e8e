/*
 * Checks the card and skill nodes by reading back the sprites they build. Numbers are drawn as
 * rows of digit sprites, so Digits turns a row back into text, and PictureOf names the file behind
 * a picture. Most tests set a node from a table row, an owned card or the hero, then set it again
 * to see that nothing of the earlier state remains. Others let time or rounds pass to follow
 * downloads, fades and buffs.
 */
#include <climits>

#include "core/game_app.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "state/back_card.h"
#include "ui/box_fixture.h"
#include "ui/nodes/battle_card_node.h"
#include "ui/nodes/main_card_node.h"
#include "ui/nodes/skill_item_node.h"

namespace VQScene {
namespace {

using engine::Node;
using engine::Sprite;
using testing::EndsWith;

class CardNodes : public test::BoxFixture {
protected:
    // The number that a row of digit sprites spells in one font.
    static std::string Digits(const CNodeBase* card, int tag, std::string_view font = "cardB-") {
        std::string number;
        for (Node* node : card->GetChildByTag(tag)->children()) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                const auto* frame = engine::director().assets().frame(fmt::format("{}{}.png", font, digit));
                // Frames are compared by pointer, so a sprite of another font matches none of the
                // ten digits and adds nothing. Reading a row in the wrong font therefore gives a
                // shorter or empty text, which is how the tests tell fonts apart. The children
                // must all be sprites for the cast to hold.
                if (static_cast<Sprite*>(node)->frame() == frame) number += digit;
            }
        }
        return number;
    }

    static std::string PictureOf(const CNodeBase* card, int tag = 600) {
        // Reads the first child, and at() throws if the holder has no picture at all.
        const auto* sprite = static_cast<Sprite*>(card->GetChildByTag(tag)->children().at(0));
        return std::string(engine::director().assets().fileOf(sprite->frame()->texture));
    }
};

TEST_F(CardNodes, NumbersAreCentredOnTheirPlaces) {
    auto* card = CMainCardNode::create();
    card->SetAttack(1234);
    const Node* holder = card->GetChildByTag(701);
    const float width = holder->children().at(0)->contentSize().width;
    EXPECT_EQ(Digits(card, 701), "1234");
    // Digits start at 0 and stand one width apart, so the fourth is at 3 widths. The row is 4
    // widths long, and moving its holder left by half of that, 2 widths, centres it on 465.
    EXPECT_EQ(holder->children().at(3)->position().x, 3 * width);
    EXPECT_EQ(holder->position().x, 465 - 2 * width);
    // INT_MIN has no positive counterpart in an int, which makes it the hardest negative value to
    // draw. It must come out as a single 0, with the four old digits gone.
    card->SetAttack(INT_MIN);
    EXPECT_EQ(Digits(card, 701), "0");
    card->SetLeader(12);
    EXPECT_EQ(card->GetChildByTag(702)->position().x, 310);
}

TEST_F(CardNodes, TheBigCardShowsATableCardAnOwnedCardOrTheHero) {
    auto* card = Add(CMainCardNode::create());
    const VQData::CardRow& row = *GetData().cards->GetData(kThreeStarCard);
    ASSERT_TRUE(card->SetByDataCard(kThreeStarCard));
    // A failed call must leave the card as it was, so userData still names kThreeStarCard
    // afterwards.
    EXPECT_FALSE(card->SetByDataCard(kUnknownId));
    EXPECT_FALSE(card->SetByBackCard(kUnknownId));
    EXPECT_EQ(card->userData(), kThreeStarCard);
    EXPECT_EQ(Digits(card, 700), std::to_string(row.hp));
    EXPECT_EQ(Digits(card, 703), std::to_string(row.start_level));
    // An experience card is handed over at its cap, and says so.
    constexpr int kExperienceCard = 1009101;
    ASSERT_TRUE(card->SetByDataCard(kExperienceCard));
    EXPECT_EQ(Digits(card, 703), std::to_string(GetData().cards->GetData(kExperienceCard)->start_level));
    // Keeps the check above meaningful: if the row started at level 1, a card that ignored
    // start_level could pass it too.
    EXPECT_NE(GetData().cards->GetData(kExperienceCard)->start_level, 1);
    // Going back to an ordinary card shows that the marks of the experience card do not stay
    // behind.
    ASSERT_TRUE(card->SetByDataCard(kThreeStarCard));
    EXPECT_TRUE(IsShown({202}, card) && !IsShown({203}, card) && IsShown({601, 6009 + row.sect}, card));

    card->SetByHeroCard();
    EXPECT_EQ(Digits(card, 701), std::to_string(GetHeroAttack()));
    EXPECT_NE(FindText(test::kRoleName, card), nullptr);
    EXPECT_EQ(Find({12345}, card), nullptr);

    GetBackCard().AddCard({.id = 777, .template_id = kSixStarCard, .level = 23});
    ASSERT_TRUE(card->SetByBackCard(777));
    EXPECT_EQ(Digits(card, 701), std::to_string(GetCardAttack(*GetBackCard().GetData(777))));
    EXPECT_EQ(Digits(card, 703), "23");
    // The same node showed the hero just before, so the role name has to disappear again.
    EXPECT_EQ(FindText(test::kRoleName, card), nullptr);

    ExpectMissing("cardBigName");
    // An unknown id has no name picture, and the one of the six-star card set before stays in
    // place.
    card->SetName(kUnknownId);
    EXPECT_THAT(PictureOf(card, 704), EndsWith("/1001403.png"));
}

TEST_F(CardNodes, AMissingPictureHasAStandInUntilItsDownloadLands) {
    const auto first = Add(CMainCardNode::create());
    const auto second = Add(CMainCardNode::create());
    first->SetImage(kSixStarCard);
    second->SetImage(kSixStarCard);
    CMainCardNode::create()->SetImage(kSixStarCard);  // Gone before the picture comes.
    EXPECT_THAT(PictureOf(first), EndsWith("cards/11000000.png"));

    // Three cards asked for the same picture and one of them no longer exists. The count must
    // still reach 0, and both living cards must get the file.
    WaitUntil([] { return g_pGame->WaitingSpriteCount() == 0; });
    EXPECT_THAT(PictureOf(first), EndsWith("cards/1001403.png"));
    EXPECT_THAT(PictureOf(second), EndsWith("cards/1001403.png"));
}

TEST_F(CardNodes, ABattleCardTakesItsDigitsFromItsMemberWhileThatLives) {
    // The two fonts differ from each other and from the default one, so a mix-up shows in Digits.
    // The returned views point at string literals, which outlive the member.
    struct Hurt : BattleCardMember {
        std::string_view GetHPNumIMGName() const override { return "cardB-red-%d.png"; }
        std::string_view GetAPNumIMGName(int) const override { return "cardB-blue-%d.png"; }
    };
    auto member = std::make_unique<Hurt>();
    auto* card = CBattleCardNode::create();
    card->SetMember(member.get());
    card->SetHp(305);
    card->SetAttack(48);
    EXPECT_EQ(Digits(card, 700, "cardB-red-"), "305");
    EXPECT_EQ(Digits(card, 701, "cardB-blue-"), "48");
    // The card is not told that its member is gone. The next SetHp has to notice it and fall back
    // to the cardsB- digits instead of asking a destroyed object.
    member.reset();
    card->SetHp(7);
    EXPECT_EQ(Digits(card, 700, "cardsB-"), "7");
}

TEST_F(CardNodes, ABuffShowsOnceAndLastsItsRounds) {
    constexpr int kThreeRoundBuff = 1;
    auto* card = Add(CBattleCardNode::create());
    // Buffs are counted as children beyond those the card has without any, so an unknown buff that
    // added a node would raise the later counts.
    const size_t bare = card->GetNode()->children().size();
    const auto buffs = [&] { return card->GetNode()->children().size() - bare; };
    card->AddBuff(kUnknownId);
    card->AddBuff(kThreeRoundBuff);
    card->UpdateBuff();
    card->AddBuff(kThreeRoundBuff);
    // One round was already used when the buff was added again. Without a fresh start two rounds
    // would be left and the third check would find 0. UpdateBuff runs after each check, so the
    // third update is the one that removes it.
    for (int round = 0; round < 3; ++round, card->UpdateBuff()) EXPECT_EQ(buffs(), 1u);
    EXPECT_EQ(buffs(), 0u);
}

TEST_F(CardNodes, ASmallCardOfTheTableHasTheLevelOfABigOne) {
    auto* card = Add(CBattleCardNode::create());
    card->SetByDataCard(kSixStarCard);
    EXPECT_EQ(Digits(card, 703, "cardsB-"), "1");
}

TEST_F(CardNodes, FadingReachesEveryPart) {
    auto* card = Add(CBattleCardNode::create());
    card->SetByDataCard(kSixStarCard);
    // The action runs on the scene, so it has to carry the card's parts as its own targets.
    GetScene().runAction(card->ActionFadeOut(0.1f));
    Wait(0.2f);
    for (const Sprite* part : NodesOf<Sprite>(card)) EXPECT_EQ(part->opacity(), 0);
}

TEST_F(CardNodes, ASkillSlotIsPressedWhileEnabledAndKeepsItsPictureWithoutABook) {
    int presses = 0;
    auto* slot = Add(CSkillItemNode::Create([&] { ++presses; }), {250, 500});
    slot->SetImage(kBook);
    // Book 0 hides node 1100 but leaves the last picture where it was.
    slot->SetImage(0);
    EXPECT_FALSE(IsShown({1100}, slot));
    EXPECT_THAT(PictureOf(slot), EndsWith("skill/10050607.png"));
    Tap({100, 1000}, slot);
    slot->SetClickEnable(false);
    EXPECT_FALSE(CanTap({100, 1000}, slot));
    EXPECT_EQ(presses, 1);
}

PICTURE_TEST(CardNodes, Cards) {
    Add(engine::make<engine::ColorLayer>(engine::Color{44, 38, 34}));
    auto* big = Add(CMainCardNode::create(), {40, 240});
    big->SetByDataCard(1001401);
    for (int slot = 0; slot < 3; ++slot) {
        auto* node = Add(CSkillItemNode::Create({}), {180 + 150 * slot, 40});
        // The three slots show an equipped book, an empty slot with its add mark, and an empty
        // slot with a meridian name, at x 180, 330 and 480.
        node->SetImage(slot == 0 ? kBook : 0);
        node->SetSkillStar(slot == 0 ? 5 : 0);
        node->VisibleAddWG(slot == 1);
        node->SetSkillName(std::array{"墨锋天书", "未装备", ""}[slot]);
        node->SetMeridianName(slot == 2 ? "膻中穴" : "");
    }
    auto* small = Add(CBattleCardNode::create(), {24, 30});
    small->SetByHeroCard();
    small->SetHp(12345);
    small->SetAttack(2345);
    small->SetLeader(18);
    small->SetLv(45);
    Picture("card-nodes");
    big->SetByHeroCard();
    // SetByHeroCard writes the hero's own numbers, so the fixed ones must come after it to appear
    // in the picture.
    big->SetHp(12345);
    big->SetAttack(2345);
    big->SetLv(45);
    Picture("card-hero");
}

}  // namespace
}  // namespace VQScene
