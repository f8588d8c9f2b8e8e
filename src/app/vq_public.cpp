#include "core/vq_public.h"

#include <algorithm>

#include "core/book_description.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/fate_bonus.h"
#include "data/formula.h"
#include "data/growth.h"
#include "data/hero_tables.h"
#include "data/level_tables.h"
#include "data/saturate.h"
#include "data/text_tables.h"
#include "engine/assets.h"
#include "lib/clock.h"
#include "net/network.h"
#include "net/player_messages.h"
#include "state/back_card.h"
#include "state/player.h"

namespace {

using VQData::CardRow;
using VQData::FateBonus;
using VQMSG::_CARD;

const VQData::CFormula& Formula() {
    return *CVQPublic::GetData().formula;
}

int MeridianLevel() {
    return CVQPublic::GetPlayerInfo().meridian_level;
}

int WithFates(int base, const _CARD& card, int (FateBonus::*value)(int) const) {
    const CardRow* row = CVQPublic::GetData().cards->GetData(card.template_id);
    if (!row) return base;

    std::vector<int> team;
    for (int slot = 0; slot < VQMSG::kTeamSlots; ++slot) {
        if (const _CARD* member = CVQPublic::GetTeamMemData(slot)) team.push_back(member->template_id);
    }
    return (FateBonus(CVQPublic::GetData(), *row, team).*value)(base);
}

}  // namespace

std::string CVQPublic::GetLString(Text text) {
    const int number = static_cast<int>(text);
    const VQData::LanguageRow& row = GetData().language->GetData(number);
    if (row.id != number) engine::reportMissing("text", std::to_string(number));
    return row.text;
}

std::string CVQPublic::GetBookDesc(int book_type, int level) {
    const VQData::CDataManager& data = GetData();
    const VQData::BookRow* book = data.books->GetData(book_type);
    const auto* pattern = book ? data.book_descriptions->GetData(book->description_id) : nullptr;
    return pattern ? DescribeBook(pattern->text, *book, data.effects->GetData(book->effect_id), level) : "";
}

int CVQPublic::GetCardAttack(const _CARD& card) {
    return WithFates(Formula().GetCardAttack(card), card, &FateBonus::Attack);
}

int CVQPublic::GetCardHP(const _CARD& card) {
    return WithFates(Formula().GetCardHP(card), card, &FateBonus::Hp);
}

int CVQPublic::GetCardLevelMax(const _CARD* card) {
    const CardRow* row = card ? GetData().cards->GetData(card->template_id) : nullptr;
    return row ? VQData::LevelCapOf(*card, *row) : 0;
}

int CVQPublic::GetMaxPower() {
    return Formula().GetUserMaxPower(MeridianLevel());
}

int CVQPublic::GetSkillNum() {
    return Formula().GetUserSkillNum(MeridianLevel());
}

int CVQPublic::GetHeroLevelMax() {
    return Formula().GetUserHeroLevelMax(MeridianLevel(), GetPlayerInfo().job);
}

int CVQPublic::GetHeroStar() {
    return Formula().GetHeroStar(MeridianLevel());
}

int CVQPublic::GetHeroAttack() {
    return Formula().GetHeroAttack(MeridianLevel(), GetPlayerInfo().job, GetPlayerInfo().hero_level);
}

int CVQPublic::GetHeroHP() {
    return Formula().GetHeroHP(MeridianLevel(), GetPlayerInfo().job, GetPlayerInfo().hero_level);
}

bool CVQPublic::IsCardInTeam(int card_id) {
    return card_id > 0 && std::ranges::any_of(GetPlayerInfo().team, [card_id](int id) { return id == card_id; });
}

const _CARD* CVQPublic::GetTeamMemData(int slot) {
    const int card_id = GetTeamMemId(slot);
    return card_id > 0 ? GetBackCard().GetData(card_id) : nullptr;
}

int CVQPublic::GetTeamMemId(int slot) {
    return slot >= 0 && slot < VQMSG::kTeamSlots ? GetPlayerInfo().team[slot].Get() : 0;
}

int CVQPublic::GetTeamMemNum() {
    return 1 + static_cast<int>(std::ranges::count_if(GetPlayerInfo().team, [](int id) { return id > 0; }));
}

int CVQPublic::GetTeamNumMax() {
    const VQData::PlayerLevelRow* row = GetData().player_levels->GetData(GetPlayerInfo().level);
    return row ? row->team_size : 0;
}

int CVQPublic::GetNextCardUnLockLv() {
    return GetData().player_levels->GetNextCardLv(GetPlayerInfo().level);
}

void CVQPublic::SetTaskId(int task_id) {
    GetPlayer().SetTaskId(task_id);
    if (VQNet::CPXNetwork* game = GetTCPGame()) game->Send(VQMSG::MSG_SET_TASK_ID{.task_id = task_id});
}

int CVQPublic::GetQJMultiple() const {
    const std::tm now = VQLib::LocalTime(VQLib::Now());
    const int time_of_day = now.tm_hour * 10000 + now.tm_min * 100 + now.tm_sec;
    return time_of_day > chess_activity_.start && time_of_day < chess_activity_.end ? chess_activity_.multiplier : 1;
}

std::string CVQPublic::MD5(std::string_view text) {
    return VQData::CDataManager::MD5(text);
}

const std::string& CVQPublic::MD5Ex(std::string_view text) {
    static std::string digest;
    return digest = MD5(text);
}

void CVQPublic::SetRange(int& value, int low, int high) {
    value = std::min(std::max(value, low), high);
}

void CVQPublic::ReplaceString(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
}
