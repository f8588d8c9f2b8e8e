/*
 * Holds what a battle knows about one member and passes most changes on to the node that draws it,
 * if one is attached. Setters store the value first, so a member without a node loses nothing, and
 * UpdateToNode sends the whole stored state to a node attached later. Hit points only reach the
 * node through UpdateToNode or from outside.
 */
#include "scenes/battle/fight_member.h"

#include <algorithm>

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/hero_tables.h"

namespace VQScene {
namespace {

// With a normal value of 100, 120 gives blue, 51 to 99 yellow, and 50 or less red.
std::string_view DigitsFor(int value, int normal) {
    if (value == normal) return BattleCardMember::kPlainDigits;
    if (value > normal) return "cardB-blue-%d.png";
    return value > normal / 2 ? "cardB-yellow-%d.png" : "cardB-red-%d.png";
}

}  // namespace

bool IsKezhiSkill(int book_id) {
    return (book_id >= 10000147 && book_id <= 10000159) || book_id == 1000060 || book_id == 1000061;
}

void CSceneFight_Member::SetByFHero(const VQMSG::_FHERO& hero) {
    if (!is_hero_) return;
    if (const auto* row = GetData().heroes->GetData(hero.job, hero.star)) SetImageId(row->Picture(hero.woman != 0));
    SetStar(hero.star);
    SetJob(hero.job);
    SetLv(hero.level);
}

void CSceneFight_Member::SetByFCard(const VQMSG::_FCARD& card) {
    if (is_hero_) return;
    // Without a table row only the level is set. Books are appended and not cleared first, so a
    // second call would list them twice.
    if (const VQData::CardRow* row = GetData().cards->GetData(card.card_id)) {
        SetName(row->name);
        SetImageId(row->picture);
        SetStar(row->star);
        SetJob(row->sect);
        for (const auto& skill : row->skills) {
            if (skill.book_id > 0 && card.level >= skill.unlock_level) AddBook({.level = 1, .book_id = skill.book_id});
        }
    }
    SetLv(card.level);
}

void CSceneFight_Member::SetName(std::string_view name) {
    name_ = name;
    if (node_) node_->SetName(name_);
}

void CSceneFight_Member::SetLeader(int cost) {
    leader_cost_ = cost;
    if (node_) node_->SetLeader(cost);
}

void CSceneFight_Member::SetAp(int attack) {
    attack_ = attack;
    if (node_) node_->SetAttack(attack);
}

void CSceneFight_Member::SetImageId(int picture) {
    picture_ = picture;
    if (node_) node_->SetImage(picture);
}

void CSceneFight_Member::SetJob(int job) {
    job_ = job;
    if (node_) node_->SetWeapon(job);
}

void CSceneFight_Member::SetStar(int star) {
    star_ = star;
    if (node_) node_->SetCardStar(star);
}

void CSceneFight_Member::SetLv(int level) {
    level_ = level;
    if (node_) node_->SetLv(level);
}

void CSceneFight_Member::SetHp(int hp, int max_hp) {
    if (max_hp > 0 && max_hp >= hp_) max_hp_ = max_hp;
    // Needs a maximum set now or earlier: with 100, a value of 130 becomes 100. Negative values
    // are kept.
    hp_ = std::min(hp, max_hp_);
}

std::string_view CSceneFight_Member::GetHPNumIMGName() const {
    // The maximum is compared, so a wound alone does not change the colour.
    return DigitsFor(max_hp_, normal_hp_);
}

std::string_view CSceneFight_Member::GetAPNumIMGName(int attack) const {
    return DigitsFor(attack, normal_attack_);
}

// Attaching sends no values; call UpdateToNode afterwards to fill the node.
void CSceneFight_Member::SetRenderNode(CBattleCardNode* node) {
    node_ = node;
    if (node) node->SetMember(this);
}

void CSceneFight_Member::UpdateToNode() {
    if (!node_) return;
    node_->SetAttack(attack_);
    node_->SetHp(hp_);
    node_->SetLeader(leader_cost_);
    node_->SetName(name_);
    node_->SetImage(picture_);
    node_->SetLv(level_);
    node_->SetCardStar(star_);
    node_->SetWeapon(job_);
}

}  // namespace VQScene
