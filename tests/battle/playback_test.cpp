// The stream message by message, the picks, and the motions.
#include <climits>
#include <set>

#include "battle/battle_test.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "scenes/battle/font_show.h"
#include "state/back_vip.h"
#include "ui/boxes/card_info_box.h"
#include "ui/boxes/effect_boxes.h"

namespace test {
namespace {

using testing::ElementsAre;

// Reads the state of both sides in a short form, so that a test can compare a whole row of cards
// or both counters at once.
class PlaybackTest : public BattleTest {
protected:
    // A scripted card is known by its maximum, less `kFirstHp`.
    std::vector<int> List(EFIGHTER side, CSceneFight_Member* (CSceneFight_Fighter::*at)(int) const) const {
        // The size of the result is the next index to ask for, and the first null ends the row. A
        // maximum of 103 stands for the card dealt at place 3, wherever it has moved since. This
        // holds only while no message has changed the maximum.
        std::vector<int> places;
        while (const auto* member = (Side(side).*at)(std::ssize(places)))
            places.push_back(member->GetMaxHp() - kFirstHp);
        return places;
    }
    std::vector<int> Fighting(EFIGHTER side) const { return List(side, &CSceneFight_Fighter::GetFightMem); }
    // Gives the living and the dead as the screen shows them, as in "5/1".
    std::string Counts(EFIGHTER side) const {
        return FieldText(tag::kLiveCount, side) + "/" + FieldText(tag::kDeathCount, side);
    }
    // Presses the start button to get its answer, so it ends the picking for this turn and is not
    // a mere look. The latest request must be the one for the picks, or `value` throws.
    std::vector<int> SentPicks() {
        Tap(Button(tag::kStart));
        const auto request = ring_->requests.back().View().As<MSG_FIGHT_READY_WAIT>().value();
        return {request.ready_indices.begin(), request.ready_indices.end()};
    }
    // A glow that was never made and one that is hidden both count as none.
    bool Glows(int ready_index) const {
        const engine::Node* glow = View(kOwn).GetCardInReady(ready_index)->childByTag(tag::kGlow);
        return glow && glow->isVisible();
    }
};

TEST_F(PlaybackTest, EveryWeaponReachesItsTargetOnTimeAndComesToRest) {
    Login();
    const engine::Point start{70, 90};
    const engine::Point target{220, 330};
    // The ticks are frames at normal speed. For the enemy's side the motion is run at slowness 2,
    // and each must take exactly twice as many: 17 becomes 34.
    const struct {
        int job;
        int lunge_ticks;
        int recoil_ticks;
    } weapons[] = {
        {job::kSword, 17, 7}, {job::kStaff, 23, 14}, {job::kPalm, 18, 8}, {job::kSabre, 18, 8}, {job::kQimen, 20, 7}};
    for (const auto& [job, lunge_ticks, recoil_ticks] : weapons) {
        for (const auto& [own_side, slowness] : {std::pair(true, 1), std::pair(false, 2)}) {
            SCOPED_TRACE(fmt::format("job {}, own side {}", job, own_side));
            const AttackMotion motion{.job = job, .own_side = own_side, .slowness = static_cast<float>(slowness)};
            engine::Node* node = engine::make<engine::Node>();
            ScreenRoot()->addChild(node);
            node->setPosition(start);
            // Starts above the 283 points between start and target, so that the first frame
            // already lowers it.
            float nearest = 1000;
            const auto ticks_of = [&](engine::ActionPtr action) {
                int ticks = 0;
                // One round is one frame, so the count is the length of the action. The node must
                // then be back at its start, unturned, unscaled and opaque, because the recoil
                // below is run on the same node.
                for (node->runAction(action); node->hasRunningActions(); ++ticks) {
                    Step();
                    nearest = std::min(nearest, (node->position() - target).length());
                }
                EXPECT_LT((node->position() - start).length(), 0.01f);
                EXPECT_EQ(std::tuple(node->rotation(), node->scaleX(), node->opacity()), std::tuple(0, 1, 255));
                return ticks;
            };
            EXPECT_EQ(ticks_of(motion.ActionNormalAttack(start, target)), lunge_ticks * slowness);
            // The weapons come within 91 points of the target, except that of kQimen, which
            // strikes from farther away.
            EXPECT_EQ(nearest < 91, job != job::kQimen);
            EXPECT_EQ(ticks_of(motion.ActionNormalAttacked()), recoil_ticks * slowness);
        }
    }
    // Job 6 has no weapon, and the caller gets null and no motion.
    EXPECT_EQ(AttackMotion{.job = 6}.ActionNormalAttack(start, target), nullptr);
}

TEST_F(PlaybackTest, HitPointsChangeWhenTheBlowHasBeenSeen) {
    Open(2);
    Queue(Blow(kOwn, 0, 1, 40));
    // Half a second in, the blow can be heard but the target still has its 101 hit points. Only
    // after the playback does it have 60.
    Wait(0.5f);
    EXPECT_EQ(Sounds().back(), "jianshouji.wav");
    EXPECT_EQ(Side(kEnemy).GetFightMem(1)->GetHp(), kFirstHp + 1);
    EXPECT_FALSE(Button(tag::kStart)->isEnabled());
    Drain();
    EXPECT_EQ(Side(kEnemy).GetFightMem(1)->GetHp(), kFirstHp - 40);
    EXPECT_TRUE(Button(tag::kStart)->isEnabled());
    EXPECT_THAT(NodesOf<CSceneFight_FontShow>(), testing::IsEmpty());

    MSG_FIGHT_ATTACK_CARD_R restraint = Blow(kOwn, 0, 0, 7);
    // With this book the same message takes effect within three frames, not after the swing.
    restraint.actor.book_id = 10000147;
    Queue(restraint);
    Wait(3 * kFrameSeconds);
    EXPECT_EQ(Side(kEnemy).GetFightMem(0)->GetHp(), kFirstHp - 7);

    // A big book opens a box of its own above the fight. The playback has to wait for it, and the
    // fight box must be on top again afterwards.
    Queue(Listing<MSG_FIGHT_SKILL_R>(kBigBook, kEnemy, {0, 1}, -90));
    Wait(0.6f);
    EXPECT_NE(TopBox<CVQBoxGetSkillAnim>(), nullptr);
    Drain();
    EXPECT_EQ(TopBox(), &Box());
    EXPECT_EQ(Side(kEnemy).GetFightMem(1)->GetHp(), kFirstHp - 90);
}

TEST_F(PlaybackTest, AWeaponsHitPlaysOverTheWholeFieldAtItsTarget) {
    Open(2);
    for (EFIGHTER side : {kOwn, kEnemy}) {
        SCOPED_TRACE(static_cast<int>(side));
        Queue(Blow(side, 0, 1, 40));
        // Measured before the blow is played, while the card is at rest.
        const engine::Rect target = View(CSceneFight::OtherSide(side)).GetCardInFight(1)->GetNode()->worldBox();
        // Looks only among the box's direct children, because a hit placed inside the field could
        // be covered by other parts of it. Returns null while none is shown, which is what the
        // wait below polls.
        const auto hit = [this] {
            const auto& on_box = Box().children();
            const auto shown = std::ranges::find_if(on_box, [](const engine::Node* node) {
                return dynamic_cast<const engine::Sprite*>(node) && node->isShown();
            });
            return shown == on_box.end() ? nullptr : *shown;
        };
        WaitUntil([&] { return hit() != nullptr; }, 1);
        EXPECT_NE(hit(), Box().children().front()) << "drawn after the field";
        EXPECT_TRUE(target.contains(hit()->worldBox().center()));
        Drain();
    }
}

TEST_F(PlaybackTest, AMessageHoldsTheBoxForItsTotalTime) {
    Open(2);
    Queue(Blow(kOwn, 1, 0, 10));
    // The total time is known only once the message has been taken up, hence this tiny step. The
    // two checks then fall about a tenth of a second before the end and a tenth after it.
    Step(0.01f);
    Wait(Box().GetTotalTime() - 0.1f);
    EXPECT_TRUE(Box().IsHandlingMsg());
    Wait(0.2f);
    EXPECT_FALSE(Box().IsHandlingMsg());
}

TEST_F(PlaybackTest, GainsFlyGreenAndLossesRedBehindTheirWords) {
    Login();
    // `first_digit_x` is where the glyph after a leading word must stand, and 0 says that there is
    // no word. Other glyphs follow the one before at its width less 12, so they overlap a little.
    const auto expect_glyphs = [](const engine::Node* number, std::vector<std::string> frames, float first_digit_x) {
        SCOPED_TRACE(frames.back());
        ASSERT_EQ(number->children().size(), frames.size());
        EXPECT_EQ(number->children()[0]->position().x, 0);
        for (size_t place = 0; place < frames.size(); ++place) {
            const auto* glyph = static_cast<const engine::Sprite*>(number->children()[place]);
            EXPECT_EQ(glyph->frame(), engine::director().assets().frame(frames[place])) << frames[place];
            if (place == 0) continue;
            const engine::Node* before = number->children()[place - 1];
            const float x = glyph->position().x;
            EXPECT_FLOAT_EQ(x, place == 1 && first_digit_x > 0
                                   ? first_digit_x
                                   : before->position().x + before->contentSize().width - 12);
        }
    };
    // Zero is drawn red and without a sign.
    expect_glyphs(CSceneFight_FontShow::CreateWithNormal(0), {"br-0.png"}, 0);
    expect_glyphs(CSceneFight_FontShow::CreateWithNormal(5), {"bg-+.png", "bg-5.png"}, 0);
    expect_glyphs(CSceneFight_FontShow::CreateWithNormal(-25), {"br--.png", "br-2.png", "br-5.png"}, 0);
    // The word is green even when the number behind it is a loss.
    expect_glyphs(CSceneFight_FontShow::CreateWithCharAndNum(EATTACKEFFE::kBlock, -5),
                  {"bg-back.png", "br--.png", "br-5.png"}, 50);
    expect_glyphs(CSceneFight_FontShow::CreateWithCharAndNum(EATTACKEFFE::kCritical, 12),
                  {"bg-beat.png", "bg-+.png", "bg-1.png", "bg-2.png"}, 50);
    // For a dodge the number comes without its word.
    expect_glyphs(CSceneFight_FontShow::CreateWithCharAndNum(EATTACKEFFE::kDodge, 3), {"bg-+.png", "bg-3.png"}, 0);
    // There is no word for a restraint by job 6, so null comes back.
    EXPECT_EQ(CSceneFight_FontShow::CreateWord(EATTACKEFFE::kRestraint, 6), nullptr);
}

// A word goes once it has faded; a number lingers a moment longer.
TEST_F(PlaybackTest, WordsAndNumbersFlyForTheirTimes) {
    Open(1);
    // Reads the time right after the message is taken up, then plays it out so that the next one
    // is measured alone.
    const auto seconds_of = [this](Frame frame) {
        Queue(frame);
        Step(0.01f);
        const float seconds = Box().GetTotalTime();
        Drain();
        return seconds;
    };
    // A dodge shows a word only, 0.8 seconds. A block with a loss adds 0.9 for the number, 1.7 in
    // all.
    EXPECT_NEAR(seconds_of(MSG_FIGHT_DODGE_EFFECT{.side = kEnemy}), 0.8f, 1e-4);
    EXPECT_NEAR(seconds_of(MSG_FIGHT_BLOCK_EFFECT{.side = kEnemy, .hp_change = -5}), 0.8f + 0.9f, 1e-4);
}

TEST_F(PlaybackTest, TheFallenAndTheRepelledKeepTheirPlacesUntilTheNextTurn) {
    Open(4);
    Play(MSG_FIGHT_ADD_FIGHT_DIE_R{.side = kEnemy, .index = 0});
    // Reports the same death a second time. The card still stands at index 0, so the repeat finds
    // it there and must not count it again.
    Play(MSG_FIGHT_ADD_FIGHT_DIE_R{.side = kEnemy, .index = 0});
    Play(Listing<MSG_FIGHT_SKILL_FIGHT_IDLE_R>(kSmallBook, kEnemy, {2}));
    // The same kind of message as a new turn, but a loss of points, so the row must not be cleared
    // by it. Indices in messages go on counting the fallen until then.
    Play(MSG_FIGHT_ADD_POWER_R{.side = kEnemy, .change = -5, .leader_points = 15});
    EXPECT_THAT(Fighting(kEnemy), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Counts(kEnemy), "5/1");

    const engine::Point first_place = Middle(View(kEnemy).GetCardInFight(0));
    Play(NewTurn());
    // Card 0 has died and card 2 was driven back, which puts it behind the idle cards 4 and 5. The
    // cards that stay close up, so the first place on the screen is filled again.
    EXPECT_THAT(Fighting(kEnemy), ElementsAre(1, 3));
    EXPECT_THAT(List(kEnemy, &CSceneFight_Fighter::GetIdleMem), ElementsAre(4, 5, 2));
    EXPECT_EQ(Middle(View(kEnemy).GetCardInFight(0)), first_place);
}

TEST_F(PlaybackTest, TheCountersCountEveryDeathAndRevivalOnce) {
    Open(3, 2);
    Play(MSG_FIGHT_ADD_FIGHT_DIE_R{.side = kOwn, .index = 2});
    Play(NewTurn());
    // The new turn has moved the fallen card to the dead, where it is index 0. Its revival takes
    // the death back from the counter, 6/0, and the next death counts from there.
    Play(Listing<MSG_FIGHT_SKILL_DIE_IDLE_R>(kSmallBook, kOwn, {0}));
    EXPECT_EQ(Counts(kOwn), "6/0");
    Play(MSG_FIGHT_ADD_FIGHT_DIE_R{.side = kOwn, .index = 1});
    EXPECT_EQ(Counts(kOwn), "5/1");

    MSG_FIGHT_SKILL_READY_DIE_R ambush{.side = kOwn, .book_id = kSmallBook};
    // The enemy is the side of the listed cards, while the message's own side is that of the
    // attacker. The death must be counted for the former.
    ambush.list.common = kEnemy;
    ambush.list.Add({.ready_index = 1});
    Play(ambush);
    Play(Listing<MSG_FIGHT_SKILL_FIGHT_DIE_R>(kSmallBook, kEnemy, {0, 1}));
    // One card died while it was ready and two while fighting, three of six.
    EXPECT_EQ(Counts(kEnemy), "3/3");
}

TEST_F(PlaybackTest, MessagesOutsideTheProtocolAreIgnoredAndPlaybackGoesOn) {
    Host();
    // A card, a turn and a blow arrive before either side has been set up. Open then begins again
    // on the same ring, which must not have been harmed by them.
    Queue(MSG_FIGHT_BEGIN_R{});
    Queue(MSG_FIGHT_INIT_CARD_R{});
    Queue(NewTurn());
    Queue(Blow(kOwn, 0, 0, 1));
    Open(2, 1);

    // Each pair is wrong in one way: below the row, just past its end with two cards at 0 and 1,
    // far past it, or on a side that does not exist.
    for (const auto& [side, index] : {std::pair(kOwn, -1), std::pair(kEnemy, 2), std::pair(kOwn, INT_MAX),
                                      std::pair(EFIGHTER{2}, 0), std::pair(EFIGHTER{INT_MIN}, 0)}) {
        Queue(MSG_FIGHT_ADD_READY_FIGHT_R{.side = side, .ready_index = index});
        Queue(MSG_FIGHT_ADD_FIGHT_DIE_R{.side = side, .index = index});
        // The target is a real card here. The blow must still do nothing, because its actor is
        // not.
        Queue(MSG_FIGHT_ATTACK_CARD_R{.actor = {side, index}, .target = {kEnemy, 0}});
        Queue(MSG_FIGHT_ATTACK_HERO_R{.actor = {side, index}, .target = {kEnemy}});
        Queue(Listing<MSG_FIGHT_SKILL_R>(kSmallBook, side, {index}, -1));
        Queue(Listing<MSG_FIGHT_SKILL_FIGHT_DIE_R>(kSmallBook, side, {index}));
        Queue(Listing<MSG_FIGHT_SKILL_DIE_IDLE_R>(kSmallBook, side, {index}));
        Queue(MSG_FIGHT_BUFF_ADD_R{.side = side, .index = index, .buff_id = 1});
        Queue(MSG_FIGHT_REFLEX_EFFECT{.side = side, .index = index, .hp_change = -1});
        Queue(MSG_FIGHT_POISON_EFFECT{.side = side, .index = index, .hp_change = -1});
    }
    Queue(MSG_FIGHT_RESTRAINT_EFFECT{.side = kOwn, .job = 6});
    Play(NewTurn());
    // Nothing may have moved: rows, hit points and counters are as Open left them.
    for (EFIGHTER side : {kOwn, kEnemy}) {
        EXPECT_THAT(Fighting(side), ElementsAre(0, 1));
        EXPECT_EQ(Side(side).GetFightMem(0)->GetHp(), kFirstHp);
        EXPECT_EQ(Side(side).GetCurrentHp(), kSideHp);
        EXPECT_EQ(Counts(side), "6/0");
    }

    // Two records are promised, and the frame ends after the first.
    const auto skill = Listing<MSG_FIGHT_SKILL_R>(kSmallBook, kEnemy, {0, 1}, -50);
    const Frame whole(skill);
    // The body lacks its last piece, so the second record is incomplete. The first is applied and
    // leaves 50, and the second card keeps its 101.
    Play(Frame(whole.Head(), whole.Body().first(whole.Body().size() - 1)));
    EXPECT_EQ(Side(kEnemy).GetFightMem(0)->GetHp(), kFirstHp - 50);
    EXPECT_EQ(Side(kEnemy).GetFightMem(1)->GetHp(), kFirstHp + 1);

    // A block sends only the change, so the client does the sum. The first leaves 100 + INT_MIN,
    // and the second would overflow and has to stop at INT_MIN.
    for (int blow = 0; blow < 2; ++blow) Play(MSG_FIGHT_BLOCK_EFFECT{.side = kOwn, .hp_change = INT_MIN});
    EXPECT_EQ(Side(kOwn).GetFightMem(0)->GetHp(), INT_MIN);
}

TEST_F(PlaybackTest, ARaisedMaximumColoursTheDigitsUntilItIsTakenBack) {
    Open(1);
    const CSceneFight_Member& member = *Side(kOwn).GetFightMem(0);
    // The maximum rises from 100 to 150, which turns the digits blue. They lose the colour when
    // both values are back at 100.
    Play(MSG_FIGHT_ADD_QIANGSHENG_EFFECT{.side = kOwn, .hp = 150, .max_hp = 150});
    EXPECT_EQ(member.GetHPNumIMGName(), "cardB-blue-%d.png");
    Play(MSG_FIGHT_ERASE_QIANGSHENG_EFFECT{.side = kOwn, .hp = kFirstHp, .max_hp = kFirstHp});
    EXPECT_EQ(member.GetHPNumIMGName(), "cardsB-%d.png");
    // Attack is coloured by how far it is below the card's usual 30: 29 is yellow, and half of it,
    // 15, is red.
    EXPECT_EQ(member.GetAPNumIMGName(kAttack - 1), "cardB-yellow-%d.png");
    EXPECT_EQ(member.GetAPNumIMGName(kAttack / 2), "cardB-red-%d.png");
}

TEST_F(PlaybackTest, TheBadgesOfACardsBuffsNeverOverlap) {
    Open(1);
    for (int buff_id : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 14, 15}) {
        Queue(MSG_FIGHT_BUFF_ADD_R{.side = kOwn, .buff_id = buff_id, .attack = kAttack});
    }
    // Twelve buffs less the one taken away leave eleven badges. Taking one from the middle also
    // tries the places of those that remain.
    Play(MSG_FIGHT_BUFF_DEL_R{.side = kOwn, .buff_id = 2, .attack = kAttack});
    std::vector<engine::Point> badges;
    for (const engine::Sprite* sprite : NodesOf<engine::Sprite>(View(kOwn).GetCardInFight(0))) {
        // A badge is told from the card's other sprites by the motion its parent is running.
        if (!sprite->parent()->hasRunningActions()) continue;
        const engine::Point place = sprite->worldBox().center();
        // Centres at least one width apart cannot overlap. Only earlier badges are compared, so
        // each pair is checked once, with a little slack for rounding.
        for (engine::Point other : badges) EXPECT_GE((other - place).length(), sprite->contentSize().width - 0.01f);
        badges.push_back(place);
    }
    EXPECT_EQ(badges.size(), 11u);
}

TEST_F(PlaybackTest, PicksArePaidForAndSentInTheirOrder) {
    Open(1, 3);
    EXPECT_THAT(SentPicks(), ElementsAre());
    Play(MSG_FIGHT_READY_WAIT_R{});
    // Of the 20 points a pick costs 10. One is left to spend after the first, so card 1 glows, and
    // none after the second, so the third tap picks nothing.
    TapReady(2);
    EXPECT_TRUE(Glows(1));
    TapReady(0);
    TapReady(1);
    EXPECT_EQ(Side(kOwn).GetLeader(), 0);
    EXPECT_FALSE(Glows(1));
    // The order is that of the taps, not that of the ready zone.
    EXPECT_THAT(SentPicks(), ElementsAre(2, 0));

    Play(MSG_FIGHT_READY_WAIT_R{});
    // The server has played neither pick, so both are still in place, and this tap takes card 2
    // back with its 10 points. Card 2 glows again as it can be paid for, while 0 is still picked.
    TapReady(2);
    EXPECT_EQ(Side(kOwn).GetLeader(), kCost);
    EXPECT_TRUE(Glows(2));
    EXPECT_FALSE(Glows(0));
    TapReady(1);
    EXPECT_THAT(SentPicks(), ElementsAre(0, 1));

    // The server plays another card, and only then one of the picks.
    Queue(MSG_FIGHT_READY_FIGHT_R{.side = kOwn, .ready_index = 2});
    // Indices are those after the card before has left: with index 2 gone, index 1 is the card
    // dealt at place 2. Hence the row 0, 3, 2.
    Queue(MSG_FIGHT_READY_FIGHT_R{.side = kOwn, .ready_index = 1});
    Play(NewTurn());
    EXPECT_THAT(Fighting(kOwn), ElementsAre(0, 3, 2));
    // Three nodes for three members: the pick that the server never played must not stay behind in
    // the row. Nodes and members must also agree index by index.
    ASSERT_EQ(View(kOwn).GetFightView()->nodeCount(), 3);
    for (int index : {0, 1, 2}) EXPECT_EQ(View(kOwn).GetCardInFight(index)->GetMember(), Side(kOwn).GetFightMem(index));
}

// A second press before the server's answer would be taken for the next turn.
TEST_F(PlaybackTest, TheStartButtonTakesOnePressATurn) {
    Open(1, 2);
    TapReady(0);
    EXPECT_THAT(SentPicks(), ElementsAre(0));
    // Locked from the press until the server's next wait message, not just until the queue is
    // empty.
    EXPECT_FALSE(CanTap(Button(tag::kStart)));
    // A sent pick can no longer be taken back, so the tap opens the card's information instead.
    TapReady(0);
    EXPECT_NE(TopBox<VQBox::CVQBoxCardInfo>(), nullptr) << "the pick is sent";
    // A touch outside the box closes it.
    TapAt({10, 10});
    Wait(0.1f);

    // The queue empties between the frames of the answer.
    Play(MSG_FIGHT_READY_FIGHT_R{.side = kOwn, .ready_index = 0});
    EXPECT_FALSE(CanTap(Button(tag::kStart)));
    Play(MSG_FIGHT_READY_WAIT_R{});
    // The pick was played in the meantime, so the new turn starts with none.
    EXPECT_THAT(SentPicks(), ElementsAre());
    EXPECT_EQ(std::ranges::count(ring_->requests, MsgId::kFightReadyWait, &OwnedFrame::Id), 2);
}

TEST_F(PlaybackTest, TheCardsBehindAnUnpickedOneCloseUpInATenthOfASecond) {
    Open(1, 3);
    TapReady(0);
    TapReady(1);
    // The first pick stands at index 1, behind the one card that fights, and the second at index
    // 2. Once the first is taken back, the second is index 1 and has to slide from `follower_x` to
    // `gap_x`.
    const float gap_x = Middle(View(kOwn).GetCardInFight(1)).x;
    const float follower_x = Middle(View(kOwn).GetCardInFight(2)).x;
    // TapReady would wait half a second, longer than the whole slide.
    Touch(Middle(View(kOwn).GetCardInReady(0)));
    Wait(3 * kFrameSeconds);
    const float sliding_x = Middle(View(kOwn).GetCardInFight(1)).x;
    EXPECT_LT(sliding_x, follower_x);
    EXPECT_GT(sliding_x, gap_x);
    // With the three frames above this makes a tenth of a second and one frame.
    Wait(0.1f - 2 * kFrameSeconds);
    EXPECT_FLOAT_EQ(Middle(View(kOwn).GetCardInFight(1)).x, gap_x);
}

// The price of a pick, its refund and a turn's gain fly clear of either side's hit points and of each other, also
// when one side loses and gains at once. A digit's cell has room above and below its ink, so only the middle half of
// the cell counts.
TEST_F(PlaybackTest, LeaderPointsFlyClearOfTheHitPointsAndOfEachOther) {
    Open(1, 2);
    // A set, so that a clash lasting many frames is reported once.
    std::set<std::string> covered;
    // Cuts a quarter of the height off the top and the bottom of each glyph's cell.
    const auto ink_of = [](const engine::Node* number) {
        std::vector<engine::Rect> ink;
        for (const engine::Node* glyph : number->children()) {
            const engine::Rect cell = glyph->worldBox();
            ink.push_back(
                {cell.origin + engine::Point{0, cell.size.height / 4}, {cell.size.width, cell.size.height / 2}});
        }
        return ink;
    };
    // Returns how many numbers flew at once, at most.
    const auto watch = [&](std::string_view what) {
        size_t most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            std::vector<CSceneFight_FontShow*> numbers = NodesOf<CSceneFight_FontShow>();
            // Numbers that exist but are not shown yet cannot cover anything.
            std::erase_if(numbers, [](const engine::Node* number) { return !number->isShown(); });
            most = std::max(most, numbers.size());
            for (size_t one = 0; one < numbers.size(); ++one) {
                for (const engine::Rect& ink : ink_of(numbers[one])) {
                    for (int hp_text : {tag::kHpText, tag::kHpText + 100}) {
                        if (ink.intersects(Field()->childByTag(hp_text)->worldBox())) {
                            covered.insert(fmt::format("{} over text {}", what, hp_text));
                        }
                    }
                    // Starts behind the current number, so that no number is compared with itself
                    // and no pair twice.
                    for (size_t other = one + 1; other < numbers.size(); ++other) {
                        for (const engine::Rect& other_ink : ink_of(numbers[other])) {
                            if (ink.intersects(other_ink)) covered.insert(fmt::format("{} over each other", what));
                        }
                    }
                    if (ink.center().x < 0 || ink.center().x > GetDesignWidth()) {
                        covered.insert(fmt::format("{} off the screen", what));
                    }
                }
            }
        }
        return most;
    };
    Touch(Middle(View(kOwn).GetCardInReady(0)));
    EXPECT_EQ(watch("the price"), 1u);
    // The pick was never sent, so the turn gives its price back while the enemy's gain flies: two
    // numbers at once.
    Queue(NewTurn(kEnemy));
    EXPECT_EQ(watch("the refund and the gain"), 2u);
    for (const EFIGHTER side : {kEnemy, kOwn}) {
        // The totals follow from each other, 20 + 8 = 28, 28 - 4 = 24 and 24 - 12 = 12, as a real
        // stream would send them.
        Queue(MSG_FIGHT_ADD_POWER_R{.side = side, .change = 8, .leader_points = kPoints + 8});
        Queue(MSG_FIGHT_ADD_LIDAOLI_R{.side = side, .change = -4, .leader_points = kPoints + 4});
        Queue(MSG_FIGHT_ADD_POWER_R{.side = side, .change = -12, .leader_points = kPoints - 8});
        EXPECT_EQ(watch(side == kOwn ? "one's own three changes" : "the enemy's three changes"), 3u);
    }
    EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(PlaybackTest, ALongReadyZoneScrollsAndADragPicksNothing) {
    Open(0, 6);
    const engine::Point last = Middle(View(kOwn).GetCardInReady(5));
    // The last of the six is within view before any dragging.
    EXPECT_LT(last.x, GetDesignWidth() - 40);
    // The drag begins on a card. It must move the row and neither pick that card nor open its
    // information.
    Drag(Middle(View(kOwn).GetCardInReady(2)), {150, 0});
    Wait(1);
    EXPECT_GT(Middle(View(kOwn).GetCardInReady(5)).x, last.x);
    EXPECT_EQ(TopBox(), &Box());
    EXPECT_THAT(SentPicks(), ElementsAre());
}

TEST_F(PlaybackTest, GoingAutomaticTakesThePicksBack) {
    Open(0, 2);
    TapReady(0);
    Tap(Button(tag::kAuto));
    EXPECT_EQ(ring_->requests.back().Id(), MsgId::kFightAuto);
    // The pick's 10 points come back. As no card fights, index 0 could only be the pick, so null
    // shows that it has left the row.
    EXPECT_EQ(Side(kOwn).GetLeader(), kPoints);
    EXPECT_EQ(View(kOwn).GetCardInFight(0), nullptr);
}

TEST_F(PlaybackTest, ATapThatCannotPickOpensCardInfoWhichHoldsThePlayback) {
    Open(1, 2);
    TapReady(0, kEnemy);
    ASSERT_NE(TopBox<VQBox::CVQBoxCardInfo>(), nullptr);
    EXPECT_EQ(Side(kEnemy).GetLeader(), kPoints);
    // With the information open on top, three seconds pass and the blow does not land.
    Queue(Blow(kOwn, 0, 0, 10));
    Wait(3);
    EXPECT_EQ(Side(kEnemy).GetFightMem(0)->GetHp(), kFirstHp);

    TapAt({10, 10});
    // Gives the blow time to begin once the box is closed. The next touch then falls into its
    // playback, when even a card that could be paid for opens its information and is not picked.
    Wait(0.1f);
    Touch(Middle(View(kOwn).GetCardInReady(0)));
    EXPECT_NE(TopBox<VQBox::CVQBoxCardInfo>(), nullptr) << "a message is being played";
    TapAt({10, 10});
    Drain();
    EXPECT_EQ(Side(kEnemy).GetFightMem(0)->GetHp(), kFirstHp - 10);

    Finish(kOwn);
    // After the end neither a fighting nor a ready card answers a tap.
    TapAt(Middle(View(kOwn).GetCardInFight(0)));
    TapReady(0);
    EXPECT_EQ(TopBox(), &Box());
    EXPECT_EQ(Side(kOwn).GetLeader(), kPoints);
}

TEST_F(PlaybackTest, SkippingNeedsTheRightAndThreeSeconds) {
    // Level 0 lacks the right: its button can be pressed but shows only the hint. Level 1 has it,
    // but its button stays shut until three seconds have passed.
    for (int vip_level : {0, 1}) {
        Host();
        GetBackVIP().SetVipLv(vip_level);
        Open(1);
        Tap(Button(tag::kAuto));
        // Enough blows to outlast the waits below, so a result that shows by then comes from
        // skipping and not from the battle's natural end.
        for (int blow = 0; blow < 20; ++blow) Queue(Blow(kOwn, 0, 0, blow));
        Queue(MSG_FIGHT_END_R{});
        Wait(2.9f);
        EXPECT_EQ(CanTap(Button(tag::kSkip)), vip_level == 0);
        Tap(Button(tag::kSkip));
        EXPECT_EQ(Field()->childByTag(tag::kSkipHint)->isVisible(), vip_level == 0);
        Wait(1.5f);
        EXPECT_EQ(Box().IsResultShown(), vip_level == 1);
    }
}

TEST_F(PlaybackTest, ABeatenSideEndsThePlaybackAtOnce) {
    Open(1);
    // The blow takes all 1000 and reports -40 left. The text still shows 0.
    Queue(MSG_FIGHT_ATTACK_HERO_R{.actor = {.side = kEnemy, .hp = kFirstHp}, .target = {kOwn, 0, -kSideHp, -40}});
    // Queued behind the fatal blow and never played: the target keeps its 100 hit points, where 50
    // would show that it was.
    Queue(Blow(kOwn, 0, 0, 50));
    Finish(kEnemy);
    EXPECT_TRUE(Box().IsResultShown());
    EXPECT_EQ(Side(kEnemy).GetFightMem(0)->GetHp(), kFirstHp);
    EXPECT_EQ(FieldText(tag::kHpText), fmt::format("0/{}", kSideHp)) << "no hit points below none";
}

}  // namespace
}  // namespace test
