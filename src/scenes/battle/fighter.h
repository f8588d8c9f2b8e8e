// One side of a replayed battle: its hit points, its leader points, and its members in four lists (idle, ready, fight,
// die). It decides nothing: it changes as the server's messages say, and passes every change on to its view, if any.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "scenes/battle/fight_member.h"

namespace VQScene {

class CSceneFight_Fighter_View;

// Positions in one of a side's lists, as it is before they are moved.
using Indices = std::vector<int>;

class CSceneFight_Fighter : public CVQPublic {
public:
    using Member = CSceneFight_Member;
    static constexpr int kMaxLeader = 100;

    explicit CSceneFight_Fighter(VQMSG::EFIGHTER side);
    ~CSceneFight_Fighter() override;

    VQMSG::EFIGHTER GetFighter() const { return side_; }
    CSceneFight_Fighter_View* GetView() const;
    // With `refresh` the view redraws everything.
    void SetView(CSceneFight_Fighter_View* view, bool refresh);
    void UpdateDataToView();

    const std::string& GetName() const { return name_; }
    int GetLevel() const { return level_; }
    int GetImage() const { return picture_; }
    int GetLeader() const { return leader_; }
    int GetMaxLeader() const { return max_leader_; }
    int GetCurrentHp() const { return hp_; }
    int GetMaxHp() const { return max_hp_; }
    void SetName(std::string_view name);
    void SetLevel(int level);
    void SetImageId(int picture);
    // A `change` other than 0 flies over the bar.
    void SetLeader(int points, int change, int max = kMaxLeader);
    // The maximum stays unless `max_hp` is positive and holds `hp`.
    void SetHp(int hp, int max_hp = 0);

    int GetIdleSize() const { return std::ssize(idle_); }
    int GetReadySize() const { return std::ssize(ready_); }
    int GetFightSize() const { return std::ssize(fight_); }
    int GetDieSize() const { return std::ssize(die_); }
    int GetLiveSize() const { return GetIdleSize() + GetReadySize() + GetFightSize(); }
    // Null outside the list.
    Member* GetIdleMem(int index) const { return At(idle_, index); }
    Member* GetReadyMem(int index) const { return At(ready_, index); }
    Member* GetFightMem(int index) const { return At(fight_, index); }
    Member* GetDieMem(int index) const { return At(die_, index); }

    // New members. A hero takes the side's name and gives the side its portrait.
    void AddIdle(const VQMSG::FighterStats& stats, const VQMSG::_FHERO* hero);
    void AddIdle(const VQMSG::FighterStats& stats, const VQMSG::_FCARD& card);

    // Moves, each to the end of the other list. An index outside the list moves nothing.
    void AddIdleToReady(int index);
    void AddReadyToFight(int index);
    void AddReadyToDie(const Indices& indices);
    void AddFightToDie(const Indices& indices);
    // These two heal in full.
    void AddFightToIdle(const Indices& indices);
    void AddDieToIdle(const Indices& indices);

    // The hit points that an attack leaves to a fighting member, and to the side itself.
    void AttackCard(int index, int hp);
    void AttackHero(int index, int hp) { AttackCard(index, hp); }
    void CardAttacked(int index, int hp) { AttackCard(index, hp); }
    void HeroAttacked(int hp) { SetHp(hp); }

    // The deaths, less the revivals, that have been announced and that the lists do not show yet.
    int GetHuiheDieCount() const { return round_deaths_; }
    void HuiheDieNum(int deaths) { round_deaths_ += deaths; }
    void ReSetHuiheDieCount() { round_deaths_ = 0; }
    void HuiHeStart() {}

private:
    using Members = std::vector<std::unique_ptr<Member>>;

    static Member* At(const Members& list, int index);
    // Returns those that were moved.
    static std::span<const std::unique_ptr<Member>> Move(Members& from, const Indices& indices, Members& to);
    Member& NewMember(const VQMSG::FighterStats& stats, bool is_hero);
    void ReturnToIdle(Members& from, const Indices& indices);

    VQMSG::EFIGHTER side_;
    std::string name_;
    engine::Ref<CSceneFight_Fighter_View> view_;
    int leader_ = 0;
    int max_leader_ = kMaxLeader;
    int hp_ = 0;
    int max_hp_ = 0;
    int level_ = 0;
    int picture_ = 0;
    int round_deaths_ = 0;
    Members idle_;
    Members ready_;
    Members fight_;
    Members die_;
};

}  // namespace VQScene
