// Whole battles of the server's simulation, replayed: the two must never disagree.
#include <climits>
#include <cstring>
#include <set>

#include "battle/battle_test.h"
#include "state/back_vip.h"

namespace test {
namespace {

// How the player's turns are answered. kManual picks cards and starts each turn by hand; the other
// two press the auto button when the box waits. kSkipped also presses skip as soon as that button
// can be tapped.
enum class Style { kManual, kAutomatic, kSkipped };

// Level, hit points and their maximum: enough to tell the cards of a random lineup apart.
using Cards = std::vector<std::array<int, 3>>;

// The server's side of the comparison; the overload below reads the same three numbers from the
// client. The order of the cards is kept, so a card in the wrong place counts as a difference too.
Cards CardsOf(const std::vector<server::Card>& list) {
    Cards cards;
    for (const server::Card& card : list) cards.push_back({card.fighter.level, card.hp, card.max_hp});
    return cards;
}

// The member pointer chooses which of the side's lists to read. The number of cards collected so
// far serves as the next index, and the null pointer past the end of the list stops the loop.
Cards CardsOf(const CSceneFight_Fighter& side, CSceneFight_Member* (CSceneFight_Fighter::*at)(int) const) {
    Cards cards;
    while (const CSceneFight_Member* member = (side.*at)(std::ssize(cards))) {
        cards.push_back({member->GetLv(), member->GetHp(), member->GetMaxHp()});
    }
    return cards;
}

// Plays whole battles through Sparring and holds the client's state against the simulation's
// snapshots. The winners and the message ids add up over the fights of one test, so that it can
// check at the end that its seeds covered enough.
class SimulationTest : public BattleTest {
protected:
    void ExpectSame(const server::Army& army) {
        const CSceneFight_Fighter& side = Side(army.side);
        EXPECT_EQ(side.GetCurrentHp(), army.hp);
        EXPECT_EQ(side.GetLeader(), army.leader_points);
        EXPECT_EQ(CardsOf(side, &CSceneFight_Fighter::GetIdleMem), CardsOf(army.idle));
        EXPECT_EQ(CardsOf(side, &CSceneFight_Fighter::GetReadyMem), CardsOf(army.ready));
        EXPECT_EQ(CardsOf(side, &CSceneFight_Fighter::GetFightMem), CardsOf(army.fight));
        EXPECT_EQ(CardsOf(side, &CSceneFight_Fighter::GetDieMem), CardsOf(army.dead));

        // The counter on the field also includes cards that have fallen but still hold their place
        // in the fight. Two cards in the dead list and one bound for kDie give 3.
        int dead = std::ssize(army.dead);
        // The counts must agree before the loop asks for nodes by index. A failure here leaves
        // this method only; Fight stops by its own check of HasFailure.
        ASSERT_EQ(View(army.side).GetFightView()->nodeCount(), std::ssize(army.fight));
        for (int index = 0; const server::Card& card : army.fight) {
            const CBattleCardNode* node = View(army.side).GetCardInFight(index);
            EXPECT_EQ(node->GetMember(), side.GetFightMem(index));
            // A card that no longer fights keeps its node, and with it the places of the others,
            // but the node is hidden.
            EXPECT_EQ(node->isVisible(), card.IsFighting());
            dead += card.bound_for == EBATTLE_AREA::kDie;
            ++index;
        }
        EXPECT_EQ(FieldText(tag::kDeathCount, army.side), std::to_string(dead));
    }

    // Taps the first few ready cards from the right, whether they can be paid for or not.
    void PickAndStart() {
        // With five ready cards the indices are 2, 1 and 0. With none the loop starts at -1, and
        // just the start button is pressed.
        for (int index = std::min(Side(kOwn).GetReadySize(), 3) - 1; index >= 0; --index) {
            Step(0.5f);
            Touch(Middle(View(kOwn).GetCardInReady(index)));
        }
        Step(0.6f);
        Touch(Button(tag::kStart)->worldBox().center());
    }

    // Plays one battle to its result in steps of half a second, comparing both sides whenever a
    // new round shows, and then closes the box.
    void Fight(int seed, Style style) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Host();
        GetBackVIP().SetVipLv(1);
        // The seed also sets the size: seed 101 gives 3 + 1 = 4 cards a side and 1500 + 2 * 1500 =
        // 4500 hit points. Over the seeds there are 3 to 7 cards and 1500, 3000 or 4500 points.
        ring_->Begin(seed, 3 + seed % 5, 1500 + seed % 3 * 1500);
        Step();

        size_t rounds_checked = 0;
        for (int step = 0; !Box().IsResultShown(); ++step) {
            ASSERT_LT(step, 20000) << "the battle does not end";
            Step(0.5f);
            // Waits for the label of the next unchecked round. If a round went by between two
            // steps, the count would stick there and fall short of the total at the end.
            if (FieldText(tag::kRound) == GetLString(Text::kBattleRound, static_cast<int>(rounds_checked) + 1)) {
                for (const server::Army& army : ring_->battle->RoundStarts().at(rounds_checked)) ExpectSame(army);
                // ExpectSame only records its failures, so this ends the battle at the first round
                // that disagrees, before the later ones repeat the error.
                ASSERT_FALSE(HasFailure()) << "at the start of round " << rounds_checked + 1;
                ++rounds_checked;
            }
            if (Box().AwaitsPlayer() && Box().isVisible()) {
                style == Style::kManual ? PickAndStart() : Tap(Button(tag::kAuto));
            } else if (style == Style::kSkipped && CanTap(Button(tag::kSkip))) {
                Touch(Button(tag::kSkip)->worldBox().center());
            }
        }

        const size_t rounds = ring_->battle->RoundStarts().size();
        // A skipped battle must have left out at least one round, or the skip did nothing. The
        // others must have seen them all, and their hit points must also agree after the last
        // blow.
        if (style == Style::kSkipped) {
            EXPECT_LT(rounds_checked, rounds);
        } else {
            EXPECT_EQ(rounds_checked, rounds);
            for (const server::Army& army : ring_->battle->Now()) EXPECT_EQ(Side(army.side).GetCurrentHp(), army.hp);
        }
        // Only the win's result has a list of rewards.
        const bool shows_win = !NodesOf<VQUi::CVQTableView>(Result()).empty();
        EXPECT_EQ(shows_win, ring_->battle->Winner() == kOwn);
        winners_.insert(*ring_->battle->Winner());
        seen_.insert(ring_->streamed.begin(), ring_->streamed.end());
        Tap({tag::kMenu, tag::kOk}, Result());
        EXPECT_TRUE(ring_->closed);
    }

    // Twelve seeds, stopping at the first failure. Both sides have to win at least once, so that
    // each style reaches both kinds of result.
    void FightMany(Style style, int first_seed) {
        for (int seed = first_seed; seed < first_seed + 12 && !HasFailure(); ++seed) Fight(seed, style);
        EXPECT_EQ(winners_.size(), 2u);
    }

    std::set<EFIGHTER> winners_;
    std::set<MsgId> seen_;
};

TEST_F(SimulationTest, BattlesPlayedByHandAgreeEveryRound) {
    FightMany(Style::kManual, 1);
    EXPECT_TRUE(seen_.contains(MsgId::kFightReadyFightR));
}

TEST_F(SimulationTest, AutomaticBattlesAgreeEveryRound) {
    FightMany(Style::kAutomatic, 101);
    // Some books seldom act, so it may take a few more battles to see them all.
    const std::set<MsgId> rare{MsgId::kFightSkillDieIdleR,  MsgId::kFightSkillFightIdleR,
                               MsgId::kFightSkillFightDieR, MsgId::kFightSkillReadyDieR,
                               MsgId::kFightPoisonEffect,   MsgId::kFightAddQiangshengEffect};
    // Goes on from the seed after the first twelve. std::ranges::includes needs both ranges
    // sorted, which a std::set is.
    for (int seed = 113; seed < 160 && !HasFailure() && !std::ranges::includes(seen_, rare); ++seed)
        Fight(seed, Style::kAutomatic);
    EXPECT_THAT(seen_, testing::IsSupersetOf(rare));
}

TEST_F(SimulationTest, SkippedBattlesEndOnTheSameResult) {
    FightMany(Style::kSkipped, 201);
}

// One word in every fourth message is spoilt, messages are doubled, and a finger lands anywhere all the while.
TEST_F(SimulationTest, ASpoiltStreamAndRandomTapsStillEndOnAResult) {
    // Limits, small numbers near valid indices, and an id that does exist, so that a spoilt word
    // may also pass for a good one.
    constexpr int kSpoilers[] = {INT_MIN, -1, 0, 1, 2, 3, 7, kBigBook, INT_MAX};
    for (int seed = 1; seed <= 3; ++seed) {
        Host();
        // The one generator serves the lineups, the damage and the taps, so more or fewer draws
        // anywhere change the rest of the run.
        VQLib::Random48 dice(seed);
        server::Battle battle(GetData(), RandomLineup(dice, "甲", 6, 3000), RandomLineup(dice, "乙", 6, 3000),
                              server::Battle::Control::kAutomatic, seed);
        Queue(MSG_FIGHT_BEGIN_R{});
        for (const OwnedFrame& frame : battle.TakeFrames()) {
            std::vector<std::byte> body(frame.View().Body().begin(), frame.View().Body().end());
            // The message that sets up a side stays whole. For the others the offset is a multiple
            // of four: a body of 12 bytes is hit at 0, 4 or 8.
            if (!body.empty() && frame.Id() != MsgId::kFightInitSideR && dice.Below(4) == 0) {
                std::memcpy(&body[4 * dice.Below(body.size() / 4)], &kSpoilers[dice.Below(std::size(kSpoilers))], 4);
            }
            // One message in ten is queued twice. The head stays as it was, so the id still fits
            // the spoilt body.
            for (int copies = 1 + (dice.Below(10) == 0); copies > 0; --copies) Queue(Frame(frame.View().Head(), body));
            for (int taps = 0; taps < 3; ++taps) {
                // One step in three lasts a whole second and the others a single frame, so the
                // taps fall at uneven moments of the playback.
                Step(dice.Below(3) == 0 ? 1 : kFrameSeconds);
                Touch({dice.Below(500), dice.Below(GetDesignHeight())});
            }
        }
        Queue(MSG_FIGHT_END_R{});
        for (int step = 0; !Box().IsResultShown(); ++step) {
            ASSERT_LT(step, 5000) << "seed " << seed;
            Step(1);
            Touch({1, 1});  // Closes card info.
        }
        Draw();
        Tap({tag::kMenu, tag::kOk}, Result());
        EXPECT_TRUE(ring_->closed);
    }
    TakeMissing();  // Spoilt ids name pictures that do not exist.
}

}  // namespace
}  // namespace test
