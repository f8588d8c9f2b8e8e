// The fight box. The server computes a battle; this replays its stream, one message and one animation at a time, over
// the screen that hosts it (see fight_host.h). It reports `kSendFrame` with the player's requests, and `kClosed` when
// the player leaves the result.
//
//     scene_fight.cpp         the pace of the playback, the buttons, the guide
//     scene_fight_stream.cpp  what each message does
//     scene_fight_result.cpp  the rewards and the result
#pragma once

#include <array>
#include <memory>

#include "net/player_messages.h"
#include "scenes/battle/fight_msg.h"
#include "scenes/battle/fighter_view.h"
#include "state/reward_or_drop.h"
#include "ui/boxes/box.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneFight : public VQBox::CVQBox, public VQUi::CVQTableViewDataSource, public VQBox::CVQBoxDelegate {
public:
    using EFIGHTER = VQMSG::EFIGHTER;
    using _PVEITEM = RewardOrDrop;

    // The box stays unseen this long, behind the host's door.
    static constexpr float kOpeningSeconds = 2;

    static CSceneFight* Create();
    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kFight; }

    // --- Set by the host ---

    void SetFightMsg(CSceneFightMsg* queue) { queue_ = queue; }
    void SetAuto(bool automatic);
    bool IsAuto() const { return auto_; }
    void SetPvp(bool pvp) { pvp_ = pvp; }
    // The stage that is fought for; 0 outside the adventure.
    void SetChapterId(int chapter_id) { chapter_id_ = chapter_id; }
    // Makes the fight one on a tower's floor, whose number is no stage: the enemy shows the portrait of this card,
    // and a win opens no stage's dialogue.
    void SetGuardian(int card_id) {
        tower_ = true;
        guardian_ = card_id;
    }
    int GetChapterId() const { return chapter_id_; }
    // What a win shows unless a gain record brings other amounts.
    void SetResultNumbers(int silver, int experience);

    // --- The playback ---

    // Starts the next message, unless one is still being played. For every frame.
    void HandleMsg();
    bool IsHandlingMsg() const { return handling_; }
    // How many seconds the latest message takes to play.
    float GetTotalTime() const;
    void SetIsStopHandleMsg(bool stopped) { stopped_ = stopped; }
    bool IsStopHandleMsg() const { return stopped_; }
    // Whether the playback has caught up with a server that waits for the player's pick.
    bool AwaitsPlayer() const;
    bool IsResultShown() const { return result_shown_; }
    void ShowPvpResult();

    // Null for a side that the stream has not opened.
    CSceneFight_Fighter* GetFighter(EFIGHTER side) const;
    CSceneFight_Fighter* GetOtherFigher(const CSceneFight_Fighter* fighter) const;
    static EFIGHTER OtherSide(EFIGHTER side) { return side == EFIGHTER::kOwn ? EFIGHTER::kEnemy : EFIGHTER::kOwn; }
    // Told by the player's side when a card joins its ready zone; the box has nothing to add.
    void OnAddIdleToReady() {}

    // A lesson that may come before the guide's pointer, for 30 seconds or until the player has understood.
    void FightDescribe();
    void OnClickedKnow();

    void OnBoxData(CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return kRewardCellSize; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return rewards_.size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    using ActionPtr = engine::ActionPtr;
    using View = CSceneFight_Fighter_View;

    // Cards that have left the fight keep their places, unseen, until the next turn begins.
    struct Side {
        std::unique_ptr<CSceneFight_Fighter> fighter;
        Indices fight_to_die;
        Indices fight_to_idle;
    };

    static constexpr engine::Size kRewardCellSize{160, 186};

    // scene_fight.cpp
    bool initLayer() override;
    void initPriority() override;
    engine::Node* Menu() const;
    void ShowOpenDoor();
    void OnStartHandleMsg() { started_ = true; }
    void AddAction(ActionPtr action) { actions_.push_back(std::move(action)); }
    void ShowResultWhenHpZero();
    void WaitForEnd();
    void SetHandlingMsg(bool handling);
    void OnMsgHandleCompelete() { SetHandlingMsg(false); }
    void CheckStartState();
    void ShowRound(int round);
    void ShowTurn(EFIGHTER side);
    void OnClickedBtnStart();
    void OnClickedBtnAuto();
    void OnClickedBtnResult();
    void RunResultProgressAction();
    void OnResultProgressOut();
    void CallEnableResultBtn();
    void ShowXSGuide();
    void ShowAutoFight();
    void OnClickedAutoFight();
    void OnClickedSkipGuide();
    void HideGuide();
    static bool IsResultGuided();

    // scene_fight_stream.cpp
    ActionPtr Play(VQMSG::Frame frame);
    void Apply(VQMSG::Frame frame);
    Side* SideOf(EFIGHTER side);
    View* ViewOf(EFIGHTER side) const;
    // Null unless the side is open and has a fighting card at that index.
    View* ViewOf(EFIGHTER side, int index) const;
    CSceneFight_Member* MemberAt(EFIGHTER side, int index) const;

    void OnFightInitSideR(const VQMSG::MSG_FIGHT_INIT_SIDE_R& msg);
    void OnFightInitCardR(const VQMSG::MSG_FIGHT_INIT_CARD_R& msg);
    void OnFightInitHeroR(const VQMSG::MSG_FIGHT_INIT_HERO_R& msg);
    void OnFightInitBookR(const VQMSG::MSG_FIGHT_INIT_BOOK_R& msg);
    void OnFightInitEndR(const VQMSG::MSG_FIGHT_INIT_END_R&);

    void OnFightBeginHuiHeR(const VQMSG::MSG_FIGHT_BEGIN_HUIHE_R& msg) { ShowRound(msg.round); }
    ActionPtr OnFightAddPowerR(const VQMSG::MSG_FIGHT_ADD_POWER_R& msg);
    static ActionPtr FlushPending(Side& side);
    ActionPtr OnFightAddIdleReadyR(const VQMSG::MSG_FIGHT_ADD_IDLE_READY_R& msg);
    ActionPtr OnFightAddReadyFightR(const VQMSG::MSG_FIGHT_ADD_READY_FIGHT_R& msg);
    ActionPtr OnFightWaitReadyFightR(const VQMSG::MSG_FIGHT_READY_FIGHT_R& msg);
    ActionPtr OnFightAddFightDieR(const VQMSG::MSG_FIGHT_ADD_FIGHT_DIE_R& msg);
    // Notes that the cards leave the fight for `to`, and returns those that are there and had not left already.
    Indices LeaveFight(EFIGHTER side, const Indices& indices, VQMSG::EBATTLE_AREA to);
    void OnFightWinR(const VQMSG::MSG_FIGHT_WIN_R& msg);
    void OnFightEndR(const VQMSG::MSG_FIGHT_END_R&) { ShowResult(); }
    // The hosts open the box on the first; the second says that the server waits for the player's next pick.
    void OnFightBeginR(const VQMSG::MSG_FIGHT_BEGIN_R&) {}
    void OnFightReadyWaitR(const VQMSG::MSG_FIGHT_READY_WAIT_R&) { picked_ = false; }

    ActionPtr OnFightAttackCardR(const VQMSG::MSG_FIGHT_ATTACK_CARD_R& msg);
    ActionPtr OnFightAttackHeroR(const VQMSG::MSG_FIGHT_ATTACK_HERO_R& msg);
    ActionPtr OnFightSkillR(const VQMSG::MSG_FIGHT_SKILL_R& msg);
    ActionPtr OnFightSkillHeroR(const VQMSG::MSG_FIGHT_SKILL_HERO_R& msg);
    // What a blow's end step does once its animation has ended.
    using CardsEnd = void (CSceneFight::*)(const VQMSG::FightActor&, std::span<const VQMSG::FightTarget>);
    using HeroEnd = void (CSceneFight::*)(const VQMSG::FightActor&, const VQMSG::FightTarget&);
    ActionPtr StrikeCards(const VQMSG::FightActor& actor, int job, std::span<const VQMSG::FightTarget> targets,
                          CardsEnd end_step);
    ActionPtr StrikeHero(const VQMSG::FightActor& actor, int job, const VQMSG::FightTarget& target, HeroEnd end_step);
    void OnFightAttackCardREnd(const VQMSG::FightActor& actor, std::span<const VQMSG::FightTarget> targets);
    void OnFightAttackHeroREnd(const VQMSG::FightActor& actor, const VQMSG::FightTarget& target);
    // A skill ends as a blow does: the caster and its targets take the hit points that the server counted.
    void OnFightSkillREnd(const VQMSG::FightActor& actor, std::span<const VQMSG::FightTarget> targets) {
        OnFightAttackCardREnd(actor, targets);
    }
    void OnFightSkillHeroREnd(const VQMSG::FightActor& actor, const VQMSG::FightTarget& target) {
        OnFightAttackHeroREnd(actor, target);
    }
    void OnFightSkillAddPowerR(const VQMSG::MSG_FIGHT_ADD_LIDAOLI_R& msg);
    ActionPtr OnFightSkillDieIdleR(const VQMSG::MSG_FIGHT_SKILL_DIE_IDLE_R& msg);
    ActionPtr OnFightSkillFightIdleR(const VQMSG::MSG_FIGHT_SKILL_FIGHT_IDLE_R& msg);
    ActionPtr OnFightSkillFightDieR(const VQMSG::MSG_FIGHT_SKILL_FIGHT_DIE_R& msg);
    ActionPtr OnFightSkillReadyDieR(const VQMSG::MSG_FIGHT_SKILL_READY_DIE_R& msg);
    ActionPtr DriveOut(const VQMSG::FightActor& actor, std::span<const VQMSG::FightTarget> targets,
                       VQMSG::EBATTLE_AREA to);

    void OnFightSkillBufferAddR(const VQMSG::MSG_FIGHT_BUFF_ADD_R& msg);
    void OnFightSkillBufferDelR(const VQMSG::MSG_FIGHT_BUFF_DEL_R& msg);
    void OnFightAddQiangShengR(const VQMSG::MSG_FIGHT_ADD_QIANGSHENG_EFFECT& msg);
    void OnFightDelQiangShengR(const VQMSG::MSG_FIGHT_ERASE_QIANGSHENG_EFFECT& msg);
    // What an effect's end step does once its animation has ended.
    using EffectEnd = void (CSceneFight::*)(View& view, int index);
    ActionPtr OnFightReflexR(const VQMSG::MSG_FIGHT_REFLEX_EFFECT& msg);
    ActionPtr OnFightReboundR(const VQMSG::MSG_FIGHT_REBOUND_EFFECT& msg);
    ActionPtr ReturnHarm(EFIGHTER side, int index, int source_index, int effect, int hp_change, EffectEnd end_step);
    ActionPtr OnFightBlockR(const VQMSG::MSG_FIGHT_BLOCK_EFFECT& msg);
    ActionPtr OnFightSuckBloodR(const VQMSG::MSG_FIGHT_SUCK_BLOOD_EFFECT& msg);
    ActionPtr OnFightPoisonR(const VQMSG::MSG_FIGHT_POISON_EFFECT& msg);
    // Changes a card's hit points now, and its number after the animation, in the effect's end step.
    ActionPtr ChangeHp(View& view, int index, int hp_change, ActionPtr animation, EffectEnd end_step);
    void ShowHp(View& view, int index);
    void OnFightReflexEffectREnd(View& view, int index) { ShowHp(view, index); }
    void OnFightReboundEffectREnd(View& view, int index) { ShowHp(view, index); }
    void OnFightBlockEffectREnd(View& view, int index) { ShowHp(view, index); }
    void OnFightSuckBloodEffectREnd(View& view, int index) { ShowHp(view, index); }
    void OnFightPoisonEffectREnd(View& view, int index) { ShowHp(view, index); }
    ActionPtr OnFightDodgeR(const VQMSG::MSG_FIGHT_DODGE_EFFECT& msg);
    ActionPtr OnFightCriticalR(const VQMSG::MSG_FIGHT_CRIT_EFFECT& msg);
    ActionPtr OnFightRestrainR(const VQMSG::MSG_FIGHT_RESTRAINT_EFFECT& msg);

    // scene_fight_result.cpp
    void OnGetDataR(const VQMSG::MSG_GET_DATA_R& msg);
    bool HasWon() const { return current_side_ == EFIGHTER::kOwn; }
    void ShowResult();
    void ShowWin();
    void ShowLoss();
    void ShowRewards();
    void ShowReward(engine::Node* cell, const _PVEITEM& reward);
    void OnClickedBtnOK() { HideResult(); }
    void HideResult();
    void ShowXSResult();
    void OnClickedBtnResultOK();
    void OnClickedSkipGuide2();

    engine::Ref<CSceneFightMsg> queue_;
    engine::Actions actions_;  // Of the message in hand.
    std::array<Side, 2> sides_;
    EFIGHTER current_side_ = EFIGHTER::kOwn;  // Whose members the opening lists; at the end, the winner.
    int chapter_id_ = 0;
    bool tower_ = false;
    int guardian_ = 0;
    bool auto_ = false;
    bool pvp_ = false;

    bool started_ = false;
    bool init_done_ = false;
    bool handling_ = false;
    bool stopped_ = false;
    bool skipping_ = false;
    bool result_shown_ = false;
    bool lesson_known_ = false;
    // The turn's pick is sent. Until the server calls for the next one, another press would be taken for that turn.
    bool picked_ = false;

    std::vector<_PVEITEM> rewards_;
    int silver_ = 0;
    int experience_ = 0;
    engine::Weak<engine::Node> result_;
    engine::Weak<engine::ProgressTimer> skip_countdown_;
};

}  // namespace VQScene
