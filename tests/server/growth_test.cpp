// The refusals and the promises of training, combining, break-through, book upgrade and recruitment.
// tests/cards plays their successes.
#include "data/growth.h"

#include <climits>

#include "data/book_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "net/messages.h"
#include "server/server_fixture.h"

namespace {

using namespace VQMSG;
using test::ScriptedClient;
using testing::ElementsAre;
using VQData::Progress;

constexpr int kOneStarCard = 1001101;
constexpr int kOtherOneStarCard = 1001102;
constexpr int kThreeSkillCard = 1004201;
// The tests rely on this card standing at its level cap as soon as it is granted, and on its
// having no combination.
constexpr int kDummy = 1009101;
constexpr int kBook = 10010201;
constexpr int kSkillBook = 10010101;  // The first skill of the one-star card.
// This book can be fed to others but can't be upgraded itself.
constexpr int kStudyNotes = 10090001;

TEST(ClimbTest, SpendsExperienceLevelByLevel) {
    // Level 1 needs 10, level 2 needs 20 and level 3 needs 30. So 4 + 5 stays at level 1 with 9,
    // and 4 + 6 meets the need exactly and leaves 0. From nothing, 65 pays 10 + 20 + 30 and
    // reaches level 4 with 5 left.
    const auto need = [](int level) { return 10 * level; };
    EXPECT_EQ(VQData::Climb({1, 4}, 5, 9, need), (Progress{1, 9}));
    EXPECT_EQ(VQData::Climb({1, 4}, 6, 9, need), (Progress{2, 0}));
    EXPECT_EQ(VQData::Climb({1, 0}, 65, 9, need), (Progress{4, 5}));
    // The cap stops the climb after 10 + 20, so 35 stays, more than level 3 would need.
    EXPECT_EQ(VQData::Climb({1, 0}, 65, 3, need), (Progress{3, 35})) << "the surplus is kept at the cap";
    // A level already above the cap isn't lowered, and the sum stops at INT_MAX where plain
    // addition would overflow.
    EXPECT_EQ(VQData::Climb({5, INT_MAX}, INT_MAX, 3, need), (Progress{5, INT_MAX}));
    // When levels cost nothing, a climb from INT_MIN to INT_MAX would take over four billion
    // steps. A level still below zero shows that the climb gives up long before.
    EXPECT_LT(VQData::Climb({INT_MIN, 0}, 0, INT_MAX, [](int) { return 0; }).level, 0) << "it ends early";
}

class GrowthRulesTest : public test::ServerTest {
protected:
    // Returns the ids of the new cards, then those of the new books.
    std::vector<int> Give(const server::Gains& gains) {
        // The new ids are read from how far last_id moved, so this depends on Grant numbering
        // cards and books one after another, in the order of their lists. With last_id at 12, two
        // cards and a book give 13, 14 and 15.
        std::vector<int> ids;
        Edit(client_, [&](server::Player& player) {
            const int last_before = player.GetRole().last_id;
            player.Grant(gains);
            for (int id = last_before + 1; id <= player.GetRole().last_id; ++id) ids.push_back(id);
        });
        return ids;
    }
    // Called first where a refusal should have some other cause than a lack of silver, energy or
    // pills.
    void MakeRich() {
        Give({.silver = 1'000'000, .items = {{item_id::kInnerEnergy, 100'000}, {item_id::kCombinePill, 10}}});
    }
    // Nothing but the reply may come, since every change sends an update.
    template <class Reply>
    void ExpectRefused(std::string_view why, Frame request) {
        // The reply alone isn't enough: a request could be refused after part of it was carried
        // out, and the count of frames below would show the update.
        EXPECT_NE(client_.Ask<Reply>(request).result, kSuccess) << why;
        EXPECT_EQ(client_.Frames().size(), 1) << why;
    }
    // A successful recruitment is answered with the gains themselves. A refused one comes back as
    // MSG_CARD_ZM_R, which is what the test of refusals asks for.
    MSG_GET_DATA_R Recruit(int kind, int count) {
        return client_.Ask<MSG_GET_DATA_R>(MSG_CARD_ZM{.kind = kind, .count = count});
    }

    // Set when the fixture is built, so each test begins with a role that is already in the game.
    ScriptedClient& client_ = Play();
};

TEST_F(GrowthRulesTest, TakesOnlySpareCards) {
    MakeRich();
    const std::vector<int> ids = Give(
        {.cards = {kOneStarCard, kOneStarCard, kOneStarCard, kOneStarCard, kOtherOneStarCard, kDummy, kDummy, kDummy}});
    const int a = ids[0], b = ids[1], c = ids[2], fielded = ids[3], other = ids[4], dummy = ids[5];
    Edit(client_, [&](server::Player& player) { player.Info().team[0] = fielded; });

    // In three of these lists the good card b stands beside the faulty entry, so the server has to
    // check the whole list before it takes anything. Nothing may be lost here, since the same
    // cards serve again below.
    const std::pair<std::string_view, Materials> feeds[] = {
        {"nothing", {}}, {"twice", {b, b}}, {"in the team", {b, fielded}}, {"not owned", {b, 999}}, {"negative", {-1}}};
    for (const auto& [why, materials] : feeds) {
        ExpectRefused<MSG_CARD_FACTOR_R>(why, MSG_CARD_FACTOR{.card_id = a, .materials = materials});
        ExpectRefused<MSG_HERO_FACTOR_R>(why, MSG_HERO_FACTOR{.materials = materials});
    }
    ExpectRefused<MSG_CARD_FACTOR_R>("itself", MSG_CARD_FACTOR{.card_id = a, .materials = {a}});
    // The material is a good one here, so the refusal can only come from the card that is to be
    // trained.
    ExpectRefused<MSG_CARD_FACTOR_R>("at its cap", MSG_CARD_FACTOR{.card_id = dummy, .materials = {a}});

    const auto combine = [](int star, std::array<I32, 3> cards, CombineKind kind = CombineKind::kNormal) {
        return MSG_CARD_COMBIN{.kind = kind, .star = star, .materials = cards};
    };
    ExpectRefused<MSG_CARD_COMBIN_R>("twice", combine(1, {a, b, b}));
    ExpectRefused<MSG_CARD_COMBIN_R>("unlike", combine(1, {a, b, other}));
    ExpectRefused<MSG_CARD_COMBIN_R>("in the team", combine(1, {a, b, fielded}));
    // The cards would combine as one-star cards, but the star in the request has to match theirs.
    ExpectRefused<MSG_CARD_COMBIN_R>("a false star", combine(5, {a, b, c}));
    ExpectRefused<MSG_CARD_COMBIN_R>("no such kind", combine(1, {a, b, c}, CombineKind{3}));
    ExpectRefused<MSG_CARD_COMBIN_R>("not combinable", combine(1, {ids[5], ids[6], ids[7]}));

    // The four copies are the card itself, a card of another kind, a copy that stands in the team,
    // and no card.
    for (const int copy : {a, other, fielded, 0})
        ExpectRefused<MSG_CARD_BREAK_R>("no spare copy", MSG_CARD_BREAK{.card_id = a, .copy_id = copy});
    // A card in the team can't be used up, but it can be improved. This uses up c, and the card
    // has then reached its limit, so the next request fails although b is a good copy.
    EXPECT_EQ(client_.Ask<MSG_CARD_BREAK_R>(MSG_CARD_BREAK{.card_id = fielded, .copy_id = c}).result, kSuccess);
    ExpectRefused<MSG_CARD_BREAK_R>("at its limit", MSG_CARD_BREAK{.card_id = fielded, .copy_id = b});

    // This is enough experience to bring the hero to its cap, after which even a spare card is
    // refused.
    Edit(client_, [](server::Player& player) { player.AddHeroExp(1'000'000); });
    ExpectRefused<MSG_HERO_FACTOR_R>("at the cap", MSG_HERO_FACTOR{.materials = {a}});
}

// The hero's training names the hero by the role's id.
TEST_F(GrowthRulesTest, NoCardTakesTheIdOfItsOwner) {
    Edit(client_, [](server::Player& player) {
        // The next number would be the role's own id, so it has to be passed over: for a role with
        // id 1000 the card gets 1001.
        player.GetRole().last_id = player.Id() - 1;
        player.Grant({.cards = {kOneStarCard}});
        EXPECT_EQ(player.FindCard(player.Id()), nullptr);
        EXPECT_NE(player.FindCard(player.Id() + 1), nullptr);
    });
}

TEST_F(GrowthRulesTest, FeedsOnlyABookThatCanGrow) {
    MakeRich();
    const std::vector<int> ids = Give({.cards = {kOneStarCard}, .books = {kBook, kBook, kBook, kStudyNotes}});
    const int card = ids[0], book = ids[1], spare = ids[2], worn = ids[3], notes = ids[4];
    const auto upgrade = [](int id, int material) { return MSG_BOOK_FACTOR{.book_id = id, .materials = {material}}; };
    const auto skill = [&](int slot) {
        return MSG_CARD_BOOK_FACTOR{.card_id = card, .slot = slot, .materials = {spare}};
    };
    // Hero, card and books are still as they were granted. A book can be fed only while it is
    // below its owner's level, and here it is not.
    ExpectRefused<MSG_BOOK_FACTOR_R>("at the hero's level", upgrade(book, spare));
    ExpectRefused<MSG_CARD_BOOK_FACTOR_R>("at the card's level", skill(0));

    Edit(client_, [&](server::Player& player) {
        // Both owners are raised far above their books, so that the level no longer explains the
        // refusals below.
        player.Info().hero_level = player.GetRole().cards.at(card).level = 60;
        player.Info().hero_books[0] = worn;
    });
    ExpectRefused<MSG_BOOK_FACTOR_R>("itself", upgrade(book, book));
    ExpectRefused<MSG_BOOK_FACTOR_R>("worn", upgrade(book, worn));
    // Cards and books share one sequence of ids, so a card's id is a real one but must not be
    // found among the books.
    ExpectRefused<MSG_BOOK_FACTOR_R>("a card", upgrade(book, card));
    ExpectRefused<MSG_BOOK_FACTOR_R>("not upgradable", upgrade(notes, spare));
    // The one-star card has no third skill, and -1 and 3 lie outside the slots altogether.
    for (const int slot : {-1, 2, 3}) ExpectRefused<MSG_CARD_BOOK_FACTOR_R>("no such skill", skill(slot));
    // A worn book can't serve as food but can itself be fed, and the study notes are good food
    // although they can't grow.
    EXPECT_EQ(client_.Ask<MSG_BOOK_FACTOR_R>(upgrade(worn, notes)).result, kSuccess);
}

// Below its owner's level a book takes all that it is fed, even when that carries it past the owner.
TEST_F(GrowthRulesTest, ABookTakesAllItsFoodAndMayPassItsOwner) {
    MakeRich();
    const std::vector<int> ids =
        Give({.cards = {kOneStarCard}, .books = {kBook, kStudyNotes, kStudyNotes, kBook, kStudyNotes, kStudyNotes}});
    const int card = ids[0], book = ids[1], left = ids[4];
    // A 0 is an empty slot. The zeros stand before and between the ids, so a reader that stopped
    // at the first one would miss food.
    const Materials for_book{0, ids[2], 0, ids[3]};
    const Materials for_skill{ids[5], 0, 0, 0, 0, ids[6]};
    // The books start below this level, so feeding is allowed, yet it is low enough for two
    // materials to carry them past it.
    constexpr int kOwnerLevel = 2;
    Edit(client_, [&](server::Player& player) {
        player.Info().hero_level = player.GetRole().cards.at(card).level = kOwnerLevel;
    });

    // What the materials give, where they lead the book from where it stands, and what is left to pay with.
    struct Expected {
        Progress reached;
        int silver = 0;
        int energy = 0;
    };
    // Has to run before the request, because it reads the materials that the request uses up and
    // the silver and energy before they are paid. It applies the game's own feed and climb rules,
    // so new values in the tables don't break the test.
    const auto expect = [&](const Materials& materials, int book_template, Progress from) {
        Expected expected;
        Edit(client_, [&](server::Player& player) {
            const auto& books = *player.Tables().books;
            VQData::Feed feed;
            for (const int id : materials) {
                const _BOOK* material = id == 0 ? nullptr : player.FindBook(id);
                if (material) feed += VQData::FeedOf(player.Tables(), *material, *books.GetData(material->template_id));
            }
            // ASSERT returns only from this inner lambda, and it needs a function that returns
            // nothing. That is why the results go into the captured `expected`.
            ASSERT_GT(feed.exp, 0);
            expected.reached = VQData::ClimbBook(player.Tables(), from, *books.GetData(book_template), feed.exp);
            expected.silver = player.Info().silver - feed.silver;
            expected.energy = player.ItemCount(item_id::kInnerEnergy) - feed.inner_energy;
        });
        // If the food didn't lead past the owner, the test would pass without showing what it is
        // for.
        EXPECT_GT(expected.reached.level, kOwnerLevel);
        return expected;
    };
    // Payment has to be exact, each book that was fed must be gone, and the one that was not
    // listed must still be there.
    const auto check = [&](const Expected& expected, const Materials& materials) {
        Edit(client_, [&](server::Player& player) {
            EXPECT_EQ(player.Info().silver, expected.silver);
            EXPECT_EQ(player.ItemCount(item_id::kInnerEnergy), expected.energy);
            for (const int id : materials) {
                if (id != 0) {
                    EXPECT_EQ(player.FindBook(id), nullptr) << id;
                }
            }
            EXPECT_NE(player.FindBook(left), nullptr);
        });
    };
    const auto book_now = [&] {
        Progress now;
        Edit(client_, [&](server::Player& player) {
            now = {player.FindBook(book)->level, player.FindBook(book)->exp};
        });
        return now;
    };
    // A card's skill has no book of its own in the role: its level and experience stand in the
    // card, by slot.
    const auto skill_now = [&] {
        Progress now;
        Edit(client_, [&](server::Player& player) {
            const _CARD& fed = player.GetRole().cards.at(card);
            now = {fed.skill_levels[0], fed.skill_exps[0]};
        });
        return now;
    };

    const Expected for_book_expected = expect(for_book, kBook, book_now());
    EXPECT_EQ(client_.Ask<MSG_BOOK_FACTOR_R>(MSG_BOOK_FACTOR{.book_id = book, .materials = for_book}).result, kSuccess);
    EXPECT_EQ(book_now(), for_book_expected.reached);
    check(for_book_expected, for_book);

    // Computed only now, since the first feeding has already lowered the silver and energy that
    // this one starts from.
    const Expected for_skill_expected = expect(for_skill, kSkillBook, skill_now());
    const MSG_CARD_BOOK_FACTOR feed_skill{.card_id = card, .slot = 0, .materials = for_skill};
    EXPECT_EQ(client_.Ask<MSG_CARD_BOOK_FACTOR_R>(feed_skill).result, kSuccess);
    EXPECT_EQ(skill_now(), for_skill_expected.reached);
    check(for_skill_expected, for_skill);

    // The same rule that allowed the last step past the owner now stops the next one: what counts
    // is the level before feeding.
    ExpectRefused<MSG_BOOK_FACTOR_R>("now above the hero", MSG_BOOK_FACTOR{.book_id = book, .materials = {left}});
    ExpectRefused<MSG_CARD_BOOK_FACTOR_R>("now above the card",
                                          MSG_CARD_BOOK_FACTOR{.card_id = card, .slot = 0, .materials = {left}});
}

TEST_F(GrowthRulesTest, FeedsASkillOnlyOnceItIsUnlocked) {
    MakeRich();
    const std::vector<int> ids = Give({.cards = {kThreeSkillCard}, .books = {kBook}});
    const MSG_CARD_BOOK_FACTOR third_skill{.card_id = ids[0], .slot = 2, .materials = {ids[1]}};
    // The third skill opens at level 20, so the test tries the level just below it and then the
    // level itself with the same request.
    Edit(client_, [&](server::Player& player) { player.GetRole().cards.at(ids[0]).level = 19; });
    ExpectRefused<MSG_CARD_BOOK_FACTOR_R>("locked", third_skill);
    Edit(client_, [&](server::Player& player) { player.GetRole().cards.at(ids[0]).level = 20; });
    EXPECT_EQ(client_.Ask<MSG_CARD_BOOK_FACTOR_R>(third_skill).result, kSuccess);
}

TEST_F(GrowthRulesTest, TakesNothingFromWhoCannotPay) {
    const std::vector<int> ids = Give({.cards = {kOneStarCard, kOneStarCard, kOneStarCard}});
    const std::array<I32, 3> cards{ids[0], ids[1], ids[2]};
    // The role hasn't been made rich and so owns no pill, which the strong kind of combination
    // needs.
    ExpectRefused<MSG_CARD_COMBIN_R>("no pill",
                                     MSG_CARD_COMBIN{.kind = CombineKind::kStrong, .star = 1, .materials = cards});

    // With silver and gold at zero the requests below are well formed but can't be paid, and the
    // cards must still be there for each next one.
    Edit(client_, [](server::Player& player) { player.Info().silver = player.Info().gold = 0; });
    ExpectRefused<MSG_CARD_COMBIN_R>("combine",
                                     MSG_CARD_COMBIN{.kind = CombineKind::kNormal, .star = 1, .materials = cards});
    ExpectRefused<MSG_CARD_FACTOR_R>("train", MSG_CARD_FACTOR{.card_id = ids[0], .materials = {ids[1]}});
    ExpectRefused<MSG_CARD_BREAK_R>("break", MSG_CARD_BREAK{.card_id = ids[0], .copy_id = ids[1]});
    // Beside a batch that can't be paid, this tries counts of 0, -1 and 2 and the kinds 0 and 4.
    for (const auto& [kind, count] : {std::pair{1, 10}, {1, 0}, {1, -1}, {1, 2}, {0, 1}, {4, 1}})
        ExpectRefused<MSG_CARD_ZM_R>("recruit", MSG_CARD_ZM{.kind = kind, .count = count});
}

TEST_F(GrowthRulesTest, RenewsFreeRecruitsEachDay) {
    const int gold = RoleOf(client_).info.gold;
    // The ten minutes after each draw let the next free one come due. Five draws are free, so six
    // of them cost 10 gold.
    for (int draw = 0; draw < 6; ++draw) {
        Recruit(kRecruitCommon, 1);
        LetPass(600);
    }
    EXPECT_EQ(RoleOf(client_).info.gold, gold - 10) << "the sixth is paid";
    LetPass(24 * 3600);
    Recruit(kRecruitCommon, 1);
    // The gold hasn't moved, so the seventh draw was free again after a day.
    EXPECT_EQ(RoleOf(client_).info.gold, gold - 10);
    // Free and paid draws count alike: six on the first day and one on the next.
    EXPECT_EQ(RoleOf(client_).feats.recruits, 7);
}

TEST_F(GrowthRulesTest, FillsTheGaugeOnceAndPaysItsRewardsOnce) {
    Give({.gold = 100'000});
    for (int batch = 0; batch < 7; ++batch) {
        const MSG_GET_DATA_R gain = Recruit(kRecruitLegendary, 10);
        EXPECT_EQ(gain.cards.size(), 10);
        // This is asked of each batch by itself, so the promise can't be kept by luck in one batch
        // for another.
        EXPECT_THAT(gain.lucky, testing::Contains(1)) << "one of ten has the promised star";
    }
    // Seventy draws fill the gauge, and its level stops at the number of rewards.
    EXPECT_EQ(RoleOf(client_).info.recruit_level, kRecruitRewards);

    // One request pays out all the rewards that were reached, together.
    const MSG_GET_DATA_R rewards = client_.Ask<MSG_GET_DATA_R>(MSG_GET_RECRUIT_REWARD{});
    EXPECT_EQ(rewards.gold, 420);
    EXPECT_EQ(rewards.cards.size(), 5);
    client_.Send(MSG_GET_RECRUIT_REWARD{});
    // The second request is answered with the state of the rewards only, without any gains.
    EXPECT_THAT(client_.Ids(), ElementsAre(MsgId::kRecruitRewardInfo));
}

}  // namespace
