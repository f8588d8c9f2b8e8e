/*
 * Keeps one side's numbers and owns its members, which pass between the four lists by position. A
 * change is made in the side's own data first and reported to the view afterwards, because the
 * view reads list sizes back from here. The view is optional, and a side without one keeps the
 * same state.
 */
#include "scenes/battle/fighter.h"

#include <algorithm>

#include "lib/utf8.h"
#include "scenes/battle/fighter_view.h"

namespace VQScene {

using MEMSTATE = CSceneFight_Member::MEMSTATE;

CSceneFight_Fighter::CSceneFight_Fighter(VQMSG::EFIGHTER side) : side_(side) {}

CSceneFight_Fighter::~CSceneFight_Fighter() = default;

CSceneFight_Fighter_View* CSceneFight_Fighter::GetView() const {
    return view_;
}

void CSceneFight_Fighter::SetView(CSceneFight_Fighter_View* view, bool refresh) {
    view_ = view;
    if (view) view->SetFighter(*this, refresh);
}

void CSceneFight_Fighter::UpdateDataToView() {
    // Attaches the same view again, which makes it redraw everything; without a view this does
    // nothing.
    SetView(view_, true);
}

void CSceneFight_Fighter::SetName(std::string_view name) {
    name_ = VQLib::CutAtCharacter(name, VQMSG::Name::kMaxBytes);
    if (view_) view_->SetName(name_);
}

void CSceneFight_Fighter::SetLevel(int level) {
    level_ = level;
    if (view_) view_->SetLv(level);
}

void CSceneFight_Fighter::SetImageId(int picture) {
    // The new picture is stored either way, but the view is told only when it differs from the old
    // one.
    if (std::exchange(picture_, picture) != picture && view_) view_->SetImage(picture);
}

void CSceneFight_Fighter::SetLeader(int points, int change, int max) {
    leader_ = points;
    max_leader_ = max;
    if (view_) view_->SetLd(points, change, max);
}

void CSceneFight_Fighter::SetHp(int hp, int max_hp) {
    hp_ = hp;
    // Here the new hit points are compared, and they are not cut to the maximum as a member's are.
    if (max_hp > 0 && max_hp >= hp) max_hp_ = max_hp;
    if (view_) view_->SetHp(hp_, max_hp_);
}

CSceneFight_Member* CSceneFight_Fighter::At(const Members& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

// Members arrive in the order of the source list, whatever the order of `indices`; repeated
// indices count once and those outside match nothing. From {A, B, C, D}, indices {2, 0} append A,
// C and leave B, D. The span points into `to` and lasts only until that list changes.
std::span<const std::unique_ptr<CSceneFight_Member>> CSceneFight_Fighter::Move(Members& from, const Indices& indices,
                                                                               Members& to) {
    const size_t first_moved = to.size();
    for (int index = 0; index < std::ssize(from); ++index) {
        if (std::ranges::count(indices, index) > 0) to.push_back(std::move(from[index]));
    }
    // Moved entries stay as nulls until now, so that the indices keep their meaning during the
    // loop.
    std::erase(from, nullptr);
    return std::span(to).subspan(first_moved);
}

CSceneFight_Member& CSceneFight_Fighter::NewMember(const VQMSG::FighterStats& stats, bool is_hero) {
    // The reference is to the member itself, not to its slot in the list, so it outlives later
    // moves between lists.
    Member& member = *idle_.emplace_back(std::make_unique<Member>(side_, is_hero));
    member.SetLeader(stats.leader_cost);
    member.SetHp(stats.hp, stats.max_hp);
    member.SetAp(stats.attack);
    member.SetNormalHP(stats.max_hp);
    member.SetNormalAP(stats.attack);
    member.SetState(MEMSTATE::kIdle);
    if (view_) view_->ShowCounts();
    return member;
}

void CSceneFight_Fighter::AddIdle(const VQMSG::FighterStats& stats, const VQMSG::_FHERO* hero) {
    Member& member = NewMember(stats, true);
    member.SetName(name_);
    // Without hero data the member still joins, with the side's name but no picture, job or star.
    if (!hero) return;
    member.SetByFHero(*hero);
    SetImageId(member.GetImageId());
}

void CSceneFight_Fighter::AddIdle(const VQMSG::FighterStats& stats, const VQMSG::_FCARD& card) {
    NewMember(stats, false).SetByFCard(card);
}

void CSceneFight_Fighter::AddIdleToReady(int index) {
    if (Move(idle_, {index}, ready_).empty()) return;
    ready_.back()->SetState(MEMSTATE::kReady);
    if (view_) view_->AddIdleToReady(*ready_.back());
}

void CSceneFight_Fighter::AddReadyToFight(int index) {
    if (Move(ready_, {index}, fight_).empty()) return;
    fight_.back()->SetState(MEMSTATE::kFight);
    // The view gets the old position in the ready list, since its own ready row still holds the
    // card.
    if (view_) view_->AddReadyToFight(index);
}

void CSceneFight_Fighter::AddReadyToDie(const Indices& indices) {
    Move(ready_, indices, die_);
    if (view_) view_->AddReadyToDie(indices);
}

void CSceneFight_Fighter::AddFightToDie(const Indices& indices) {
    Move(fight_, indices, die_);
    if (view_) view_->AddFightToDie(indices);
}

void CSceneFight_Fighter::AddFightToIdle(const Indices& indices) {
    ReturnToIdle(fight_, indices);
    if (view_) view_->AddFightToIdle(indices);
}

void CSceneFight_Fighter::AddDieToIdle(const Indices& indices) {
    ReturnToIdle(die_, indices);
}

void CSceneFight_Fighter::ReturnToIdle(Members& from, const Indices& indices) {
    // Only the members just moved are healed, not those already idle.
    for (const auto& member : Move(from, indices, idle_)) member->SetHp(member->GetMaxHp());
}

void CSceneFight_Fighter::AttackCard(int index, int hp) {
    Member* member = GetFightMem(index);
    if (!member) return;
    member->SetHp(hp);
    // The member does not pass hit points to its node, so the view has to change the number on the
    // card.
    if (view_) view_->SetAddHp(index, hp);
}

}  // namespace VQScene
