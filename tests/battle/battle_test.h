// The fixture of the battle's tests: a fight box over the hub, fed by the simulation or frame by frame.
#pragma once

#include "battle/sparring.h"
#include "support/game_test.h"

namespace test {

using namespace VQMSG;
using namespace VQScene;

inline constexpr EFIGHTER kOwn = EFIGHTER::kOwn;
inline constexpr EFIGHTER kEnemy = EFIGHTER::kEnemy;

namespace tag {
constexpr int kMenu = 100;
constexpr int kStart = 1001;
constexpr int kAuto = 1002;
constexpr int kSkip = 1003;
constexpr int kOk = 1000;
constexpr int kLiveCount = 400;  // The enemy's are 100 higher.
constexpr int kDeathCount = 401;
constexpr int kHpText = 402;
constexpr int kResultGuide = 315;
constexpr int kRound = 800;
constexpr int kSkipHint = 803;
constexpr int kGlow = 5000;
}  // namespace tag

// A test calls Open for a scripted battle, or Host first if it needs another kind or hooks. Queue
// only hands a frame over, Drain runs the clock until all is played, and Play does both. To look
// at a moment in the middle of a message, queue it and step by hand.
class BattleTest : public GameTest {
protected:
    using Kind = Sparring::Kind;

    // A scripted side's cards all have these values, but for their hit points: 100, 101, 102...
    static constexpr int kCost = 10;
    static constexpr int kAttack = 30;
    static constexpr int kFirstHp = 100;
    // This is the side's own total, apart from the hit points of its cards.
    static constexpr int kSideHp = 1000;
    static constexpr int kPoints = 20;

    static constexpr int kSmallBook = 10010101;
    static constexpr int kBigBook = 10050402;

    void Host(Kind kind = Kind::kAdventure, FightHost::Hooks hooks = {}) {
        // The exchange returns the old flag, so only the first call in a test logs in. Later calls
        // replace just the ring, and pointers into the earlier fight box must not be kept.
        if (!std::exchange(logged_in_, true)) Login();
        ring_.reset();
        ring_.emplace(*this, kind, std::move(hooks));
    }

    // Opens a scripted battle. Each side gets six cards, the first five of the five jobs; of these `fighting` fight
    // and `ready` more wait.
    void Open(int fighting, int ready = 0) {
        // Keeps a ring that is already hosted, so a kind or hooks chosen beforehand stay in force.
        // `fighting + ready` must not exceed the six cards dealt.
        if (!ring_) Host();
        Queue(MSG_FIGHT_BEGIN_R{});
        for (EFIGHTER side : {kOwn, kEnemy}) {
            Queue(MSG_FIGHT_INIT_SIDE_R{.side = side,
                                        .level = 12,
                                        .name = side == kOwn ? kRoleName : "夜行客",
                                        .leader_points = kPoints,
                                        .max_hp = kSideHp,
                                        .hp = kSideHp});
            for (int place = 0; place < 6; ++place) {
                // Places 0 to 4 get jobs 1 to 5 and place 5 gets job 1 again.
                const std::vector<int> ids = GetData().cards->GetCardsByJobWithoutExp(place % 5 + 1);
                const int hp = kFirstHp + place;
                // Counts from the end of the job's list: one's own cards take the last and, for
                // place 5, the one before it, the enemy's the third and fourth from the end. No
                // card is thus dealt twice, but the list of job 1 must hold at least four.
                Queue(MSG_FIGHT_INIT_CARD_R{.stats = {kCost, hp, hp, kAttack},
                                            .card = {20, ids[ids.size() - 1 - place / 5 - (side == kEnemy) * 2]}});
            }
        }
        Queue(MSG_FIGHT_INIT_END_R{});
        for (EFIGHTER side : {kOwn, kEnemy}) {
            // Cards enter the ready zone first, as only from there can they go on to fight. With 2
            // fighting and 1 ready, three are moved up and two of them go on, which leaves places
            // 3 to 5 idle.
            for (int card = 0; card < fighting + ready; ++card) Queue(MSG_FIGHT_ADD_IDLE_READY_R{.side = side});
            for (int card = 0; card < fighting; ++card) Queue(MSG_FIGHT_ADD_READY_FIGHT_R{.side = side});
        }
        Drain();
    }

    void Queue(Frame frame) { ring_->host.Take(frame); }
    // Plays all that is queued.
    void Drain() {
        // Steps before it looks, so that a frame just queued gets taken up and is not mistaken for
        // a finished one. The limit is 500 seconds of game time, after which the test fails with
        // an exception and does not hang.
        for (int step = 0; step < 5000; ++step) {
            Step(0.1f);
            if (ring_->host.IsFighting() && Box().isVisible() && !Box().IsHandlingMsg()) return;
        }
        throw std::runtime_error("the playback is stuck");
    }
    void Play(Frame frame) {
        Queue(frame);
        Drain();
    }
    void Finish(EFIGHTER winner) {
        Queue(MSG_FIGHT_WIN_R{.winner = winner});
        Play(MSG_FIGHT_END_R{});
    }

    // A message that lists cards of one side.
    template <class Skill>
    static Skill Listing(int book_id, EFIGHTER side, std::initializer_list<int> indices, int hp_change = 0) {
        // The actor is on one's own side whichever side is listed. The new hit points count from
        // 100 for each card: a change of -90 leaves 10, also for a card that had 101.
        Skill skill{.actor = {.side = kOwn, .book_id = book_id, .hp = kFirstHp}};
        for (int index : indices) skill.list.Add({side, index, hp_change, kFirstHp + hp_change});
        return skill;
    }
    // `damage` is given as a positive number and goes out as a negative change with the hit points
    // that remain: 40 sends -40 and 60, whatever the target had before.
    static MSG_FIGHT_ATTACK_CARD_R Blow(EFIGHTER side, int index, int target, int damage) {
        return {.actor = {.side = side, .index = index, .hp = kFirstHp},
                .target = {CSceneFight::OtherSide(side), target, -damage, kFirstHp - damage}};
    }
    // The total is sent as 20 despite the gain of 8, so the points are back at their starting
    // value after it.
    static MSG_FIGHT_ADD_POWER_R NewTurn(EFIGHTER side = kOwn) {
        return {.side = side, .change = 8, .leader_points = kPoints};
    }

    CSceneFight& Box() const { return *ring_->host.Box(); }
    engine::Node* Field() const { return Box().children().front(); }
    engine::Node* Result() const { return Find({tag::kResultGuide}, Field())->parent(); }
    CSceneFight_Fighter& Side(EFIGHTER side) const { return *Box().GetFighter(side); }
    CSceneFight_Fighter_View& View(EFIGHTER side) const { return *Side(side).GetView(); }
    std::string FieldText(int own_tag, EFIGHTER side = kOwn) const {
        // The enemy's texts have tags 100 higher: its hit points are at 502.
        return Field()->child<engine::Label>(own_tag + (side == kOwn ? 0 : 100))->text();
    }
    engine::MenuItem* Button(int item) const { return Field()->childByTag(tag::kMenu)->child<engine::MenuItem>(item); }
    static engine::Point Middle(const CBattleCardNode* card) { return card->GetNode()->worldBox().center(); }
    // Touches the place where the card is drawn at this moment, so the view must be at rest. The
    // wait lets the card's flight end. Tests that look at the flight itself use Touch.
    void TapReady(int index, EFIGHTER side = kOwn) {
        TapAt(Middle(View(side).GetCardInReady(index)));
        Wait(0.5f);
    }

    std::optional<Sparring> ring_;

private:
    bool logged_in_ = false;
};

}  // namespace test
