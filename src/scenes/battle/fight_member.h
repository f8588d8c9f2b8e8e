// One card of a replayed battle, or a side's hero as a card. It passes its changes on to the node that draws it.
#pragma once

#include <string>
#include <vector>

#include "net/fight_messages.h"
#include "ui/nodes/battle_card_node.h"

namespace VQScene {

class CSceneFight_Member : public BattleCardMember, public CVQPublic {
public:
    // Dying or going back to the idle list leaves the state as it was.
    enum class MEMSTATE { kNotPlaced, kIdle, kReady, kFight };

    CSceneFight_Member(VQMSG::EFIGHTER side, bool is_hero) : side_(side), is_hero_(is_hero) {}

    VQMSG::EFIGHTER GetFighter() const { return side_; }
    bool IsHero() const { return is_hero_; }
    MEMSTATE GetState() const { return state_; }
    void SetState(MEMSTATE state) { state_ = state; }

    // Each is for its own kind of member only.
    void SetByFHero(const VQMSG::_FHERO& hero);
    void SetByFCard(const VQMSG::_FCARD& card);

    const std::string& GetName() const { return name_; }
    int GetLeader() const { return leader_cost_; }
    int GetAp() const { return attack_; }
    int GetImageId() const { return picture_; }
    int GetJob() const { return job_; }
    int GetStar() const { return star_; }
    int GetLv() const { return level_; }
    void SetName(std::string_view name);
    void SetLeader(int cost);
    void SetAp(int attack);
    void SetImageId(int picture);
    void SetJob(int job);
    void SetStar(int star);
    void SetLv(int level);

    int GetHp() const { return hp_; }
    int GetMaxHp() const { return max_hp_; }
    // The maximum stays unless `max_hp` is positive and holds the present hit points. The node is not told: its number
    // changes when the blow is seen to land.
    void SetHp(int hp, int max_hp = 0);

    // What the member began with; its digits take a colour when it has more or less.
    void SetNormalHP(int hp) { normal_hp_ = hp; }
    void SetNormalAP(int attack) { normal_attack_ = attack; }
    std::string_view GetHPNumIMGName() const override;
    std::string_view GetAPNumIMGName(int attack) const override;

    const std::vector<VQMSG::_FBOOK>& GetBooks() const { return books_; }
    void AddBook(const VQMSG::_FBOOK& book) { books_.push_back(book); }

    CBattleCardNode* GetRenderNode() const { return node_; }
    void SetRenderNode(CBattleCardNode* node);
    void UpdateToNode();

private:
    VQMSG::EFIGHTER side_;
    bool is_hero_;
    MEMSTATE state_ = MEMSTATE::kNotPlaced;
    std::string name_;
    std::vector<VQMSG::_FBOOK> books_;
    engine::Weak<CBattleCardNode> node_;
    int hp_ = 0;
    int max_hp_ = 0;
    int normal_hp_ = 0;
    int attack_ = 0;
    int normal_attack_ = 0;
    int leader_cost_ = 0;
    int picture_ = 0;
    int job_ = 0;
    int star_ = 0;
    int level_ = 0;
};

// Whether the book only marks one weapon's edge over another. Such a book has no animation and is not listed.
bool IsKezhiSkill(int book_id);

}  // namespace VQScene
