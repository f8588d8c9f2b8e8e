// One side's half of the fight box: portrait, bars and counters, the ready zone and the fight zone.
//
//     fighter_view.cpp          mirrors the side
//     fighter_view_pick.cpp     touches: picking ready cards, and card info
//     fighter_view_attacks.cpp  the animations of attacks and skills
//     fighter_view_effects.cpp  flying numbers and words, and deaths
//
// An `Action...` builder returns an action that may run on any node, or null when there is nothing to show.
// An index is one of the fight zone unless its name says otherwise; one outside its zone is ignored.
#pragma once

#include "scenes/battle/attack_motion.h"
#include "scenes/battle/fighter.h"
#include "scenes/battle/font_show.h"
#include "ui/views/node_scroll_view.h"

namespace VQScene {

class CSceneFight;

class CSceneFight_Fighter_View : public engine::Object,
                                 public VQUi::CUiHelper,
                                 public CVQPublic,
                                 public VQUi::CVQScrollExViewDelegate {
public:
    using View = CSceneFight_Fighter_View;
    using Member = CSceneFight_Member;
    using ActionPtr = engine::ActionPtr;

    // Who strikes, and with what: a book, or without one the weapon of the job.
    struct Blow {
        int index = 0;
        int book_id = 0;
        int job = job::kNone;
    };
    struct Hit {
        int index = 0;
        int hp_change = 0;
    };

    CSceneFight_Fighter_View(CSceneFight& box, bool own_side) : box_(box), own_side_(own_side) {}

    // --- Setting up, in this order ---

    void InitView(engine::Node* layout);
    void SetFighter(CSceneFight_Fighter& fighter, bool refresh);
    void CreareReadyZone();
    void CreateFightZone();

    CSceneFight_Fighter& GetFighter() const { return *fighter_; }
    engine::Node* GetPlayerImage() const { return portrait_; }
    VQUi::CVQScrollViewEx* GetFightView() const { return fight_zone_; }
    CBattleCardNode* GetCardInReady(int ready_index) const;
    CBattleCardNode* GetCardInFight(int index) const;

    // --- What the side tells its view ---

    void SetName(std::string_view name);
    void SetLv(int level);
    void SetImage(int picture);
    void SetHp(int hp, int max_hp);
    void SetLd(int points, int change, int max);
    void SetLiveNum(int count);
    void SetDeathNum(int count);
    // Both counters, with the deaths that the side's lists do not show yet.
    void ShowCounts();

    void AddIdleToReady(Member& member);
    void AddReadyToFight(int ready_index);
    void AddReadyToDie(const Indices& ready_indices);
    void AddFightToIdle(const Indices& indices);
    void AddFightToDie(const Indices& indices);

    // --- The fighting cards ---

    void SetAddHp(int index, int hp);
    void SetQiangsheng(int index, int hp) { SetAddHp(index, hp); }
    void SetAddAttact(int index, int attack);
    void AddBuff(int index, int buff_id);
    void RemoveBuff(int index, int buff_id);
    void UpdateBuff();
    void SetOneCardZOrderUp(int index);

    // --- Picking. A picked card stands at the end of the fight zone, and grey in the ready zone ---

    void OnNodeTouch(VQUi::CVQScrollViewEx& zone, int index) override;
    bool IsReadyExist(int ready_index) const { return GetCardInReady(ready_index) != nullptr; }
    bool IsReadyInFight(int ready_index) const;
    void Up(int ready_index);
    void NewUp(int ready_index) { Up(ready_index); }
    // Nothing waits for a card to land in the fight zone.
    void OnReadyToFightMoveFinish() {}
    void Down(int ready_index);
    // Takes back every pick that the server has not played.
    void CancelPicks();
    VQMSG::MSG_FIGHT_READY_WAIT SendOpResult() const;
    // The battle is over: touches do nothing any more.
    void SetShowForbidden() { forbidden_ = true; }

    // --- Moves. Make the first two before the side moves its members ---

    ActionPtr ActionRemoveReady(const Indices& ready_indices) const;
    ActionPtr ActionRemoveFight(const Indices& indices) const;
    ActionPtr ActionMoveIdleToReady() const;
    // A copy of the ready card flies to the end of the fight zone.
    ActionPtr ActionMoveReadyToFight(int ready_index);

    // --- Attacks and skills ---

    ActionPtr ActionAttackCard(const Blow& blow, View& target_view, std::span<const Hit> hits);
    ActionPtr ActionAttackHero(const Blow& blow, View& target_view, int hp_change);
    // A skill that moves members of `target_view` from one list to another.
    ActionPtr ActionSkillAtOnceDieOrRelive(const Blow& blow, View& target_view, const Indices& indices,
                                           VQMSG::EBATTLE_AREA from, VQMSG::EBATTLE_AREA to);
    // The cards vanish, and a token flies from each to the counter of the dead or, for the idle list, of the living.
    ActionPtr ActionCardDie(const Indices& indices, VQMSG::EBATTLE_AREA to = VQMSG::EBATTLE_AREA::kDie);

    // --- Numbers and words. A change of 0 shows no number ---

    // For a restraint, `number` is the job that its word names.
    ActionPtr ActionFlyCharThenFlyNum(int index, EATTACKEFFE kind, int number);
    ActionPtr ActionThenFlyNum(int index, int effect, int hp_change);
    ActionPtr ActionThenFlyNum(std::span<const Hit> hits, int effect);
    // The effect plays on a card of the other side, and then the number shows on this one's, even a 0.
    ActionPtr ActionThenFlyNumEx(View& source_view, int source_index, int index, int effect, int hp_change);

private:
    // How far the two zones scroll before an attack.
    struct Scroll {
        ActionPtr action;
        engine::Point attacker_shift;
        engine::Point target_shift;
    };
    // Where a lunge goes and where its effect plays, in the world.
    struct Aim {
        engine::Point lunge_to;
        engine::Point hit_at;
        bool at_hero = false;
    };

    static constexpr float kFightScale = 1;
    static constexpr int kBehindZOrder = 10;
    static constexpr int kInFrontZOrder = 20;

    // fighter_view.cpp
    engine::Node* Part(int own_tag) const;
    void SetText(int own_tag, std::string_view text);
    engine::ProgressTimer* InitBar(int own_tag) const;
    engine::Ref<VQUi::CVQScrollViewEx> CreateZone(int own_container_tag, engine::Size slot);
    void AddFightCard(Member& member, int index);
    void SetFightZOrder(int z_order);
    engine::Point CounterPlace(VQMSG::EBATTLE_AREA area) const;
    // The part of a card that moves, turns and scales; and the middle of a node, in the world.
    static engine::Node* Face(const CBattleCardNode* card) { return card ? card->GetNode() : nullptr; }
    static engine::Point Middle(const engine::Node* node);
    float Forward() const { return own_side_ ? 1 : -1; }

    // fighter_view_pick.cpp
    void LeaderCheck();
    int PickedIndex(int ready_index) const;
    ActionPtr ActionUp(int ready_index);
    ActionPtr ActionDown(int ready_index);
    ActionPtr ActionCloseUpBehind(int index) const;
    ActionPtr ActionColor(int ready_index, bool grey);
    void OnColorCallback(CBattleCardNode& card, bool grey);
    void RunOpAction(ActionPtr action);
    void OnOpActionCallback() { busy_ = false; }
    void RunActionImmediately(ActionPtr action);
    void ShowReadyCardInfo(int ready_index);
    void ShowFightCardInfo(int index);
    void ShowCard(const Member& member);
    void OnCloseCardInfo();

    // fighter_view_attacks.cpp
    Scroll ActionMoveInView(int index, const View* target_view, int target_index) const;
    ActionPtr ActionBeginAttack(const Blow& blow);
    void ShowBigSkillAni(int book_id, int picture);
    void OnCloseBigSkillAni() { busy_ = false; }
    ActionPtr ActionAttack(const Blow& blow, const Aim& aim, engine::Point attacker_shift);
    ActionPtr ActionBeAttacked(const Blow& blow, const Hit& hit, engine::Point shift);
    ActionPtr ActionHeroBeAttacked(int effect, int hp_change, int job);
    void OnSkillUpdateViewReadyDie(const Indices& ready_indices);
    void OnSkillUpdateViewDieIdle(const Indices& die_indices);
    void OnSkillUpdateLiveNumWhenDataHaveUpdate(int deaths_moved);

    // fighter_view_effects.cpp
    static ActionPtr ActionEffectOn(engine::Node* node, const VQUi::FrameAnim& effect);
    static ActionPtr ActionProgress(engine::ProgressTimer* bar, float percent);
    ActionPtr ActionMoveFont(engine::Point world, int number);
    ActionPtr ActionFlyNumber(engine::Point world, engine::Node* number);
    ActionPtr ActionLeader(int change);
    float LeaderNumberShift(engine::Node& number);
    ActionPtr ActionShowBeDamage(int index, int hp_change, engine::Point shift = {});
    ActionPtr ActionShowHeroBeDamage(int hp_change);
    void OnDieFinish(engine::Node* token);

    CSceneFight& box_;  // Owns the side, which owns this view.
    CSceneFight_Fighter* fighter_ = nullptr;
    bool own_side_;
    bool busy_ = false;  // With a pick, card info or a cut-in.
    bool forbidden_ = false;

    engine::Weak<engine::Node> layout_;
    engine::Weak<engine::Node> portrait_;
    engine::Weak<engine::ProgressTimer> leader_bar_;
    engine::Weak<engine::ProgressTimer> leader_preview_bar_;
    engine::Weak<engine::ProgressTimer> hp_bar_;
    engine::Weak<engine::ProgressTimer> hp_trail_bar_;
    engine::Ref<engine::Node> effect_layer_;
    engine::Ref<VQUi::CVQScrollViewEx> ready_zone_;
    engine::Ref<VQUi::CVQScrollViewEx> fight_zone_;

    // Whom the zones' cards draw, card by card.
    std::vector<Member*> ready_members_;
    std::vector<Member*> fight_members_;

    // The leader changes still in the air, and how far each flies beside the leader bar's middle.
    struct LeaderNumber {
        engine::Weak<engine::Node> number;
        float left = 0;  // The edges of its glyphs at their largest, from the bar's middle.
        float right = 0;
    };
    std::vector<LeaderNumber> leader_numbers_;

    engine::Size card_size_;
    engine::Size ready_slot_;
    engine::Size fight_slot_;
    float ready_scale_ = 1;
    VQUi::SavedShaders saved_shaders_;
};

}  // namespace VQScene
