/*
 * Mirrors progress through the stages and answers questions about it by joining the held records
 * with the stage table. A record's presence means that the stage is passed, and its break level
 * gives the stars, from which section completion and daily income follow. The current stage id and
 * the waiting income live in the shared user info, not here. Sums go through VQData::Sum.
 */
#include "state/back_gk_info.h"

#include <ranges>

#include "data/data_manager.h"
#include "data/saturate.h"
#include "data/stage_tables.h"
#include "net/records.h"

namespace VQBack {
namespace {

using VQData::StageRow;

const StageRow* StageOf(int stage_id) {
    return CVQPublic::GetData().stages->GetData(stage_id);
}

// Whether the section has fights, and `done` holds for each.
bool EveryFight(int section_id, const auto& done) {
    // Scans the whole stage table on each call, keeping the section's fights; boxes and rewards do
    // not count towards completion.
    auto fights = CVQPublic::GetData().stages->Rows() | std::views::filter([&](const StageRow& stage) {
                      return stage.chapter_number == section_id && stage.IsFight();
                  });
    // all_of is true for an empty range, so without the first test a section with no fights would
    // count as complete.
    return !fights.empty() && std::ranges::all_of(fights, done, &StageRow::id);
}

}  // namespace

int CBackGKInfo::OnRecvGKIdR(const VQMSG::MSG_UPDATE_GKID_R& msg) {
    GetUserInfo().stage_id = msg.stage_id;
    return 1;
}

int CBackGKInfo::OnRecvGKInfoR(const VQMSG::MSG_UPDATE_GKINFO_R& msg) {
    for (const VQMSG::_GK& stage : msg.list) Store(stage);
    return 1;
}

int CBackGKInfo::OnRecvSectionInfo(const VQMSG::MSG_SECTION_INFO& msg) {
    // Replaces the section's entry whole, so both reward flags come from the latest message.
    for (const VQMSG::SectionInfo& section : msg.list) sections_[section.id] = section;
    return 1;
}

int CBackGKInfo::OnRecvGetPveDailyRewardR(const VQMSG::MSG_GET_PVE_DAILY_REWARD_R& msg) {
    if (msg.result == VQMSG::kSuccess) GetUserInfo().daily_income_waiting = 0;
    return 1;
}

int CBackGKInfo::OnRecvGetAddPveHomePageReward(const VQMSG::MSG_S2C_ADD_PVE_HOME_PAGE_REWARD& msg) {
    page_rewards_.insert(msg.id);
    return 1;
}

int CBackGKInfo::OnRecvGetDeletePveHomePageReward(const VQMSG::MSG_S2C_DELETE_PVE_HOME_PAGE_REWARD& msg) {
    page_rewards_.erase(msg.id);
    return 1;
}

bool CBackGKInfo::IsFight(int stage_id) {
    const StageRow* stage = StageOf(stage_id);
    return stage && stage->IsFight();
}

bool CBackGKInfo::IsBox(int stage_id) {
    const StageRow* stage = StageOf(stage_id);
    return stage && stage->type == StageRow::kBox;
}

bool CBackGKInfo::IsReward(int stage_id) {
    const StageRow* stage = StageOf(stage_id);
    return stage && stage->type == StageRow::kReward;
}

bool CBackGKInfo::IsGuanQiaBreaked(int stage_id) const {
    const VQMSG::_GK* record = GetData(stage_id);
    return record && record->break_level == VQMSG::_GK::kFullyBroken;
}

bool CBackGKInfo::IsSectionPassed(int section_id) const {
    return EveryFight(section_id, [this](int stage_id) { return IsGuanQiaPassed(stage_id); });
}

bool CBackGKInfo::IsSectionBreaked(int section_id) const {
    return EveryFight(section_id, [this](int stage_id) { return IsGuanQiaBreaked(stage_id); });
}

bool CBackGKInfo::IsGetSectionPassReward(int section_id) const {
    // A section that the server has not sent counts as not taken.
    const auto found = sections_.find(section_id);
    return found != sections_.end() && found->second.pass_reward_taken != 0;
}

bool CBackGKInfo::IsGetSectionBreakReward(int section_id) const {
    const auto found = sections_.find(section_id);
    return found != sections_.end() && found->second.break_reward_taken != 0;
}

int CBackGKInfo::GetCurrentBreakNum(int section_id) const {
    if (section_id <= 0) return 0;

    // Walks down from the current stage, first past other sections, then through this one until
    // the chapter changes. With current stage 12 and a section of stages 8 to 10, it skips 12 and
    // 11 and adds the stars of 10, 9 and 8. This relies on consecutive ids: a missing row ends the
    // walk, so a section beyond the current stage gives 0.
    int id = GetUserInfo().stage_id;
    while (StageOf(id) && StageOf(id)->chapter_number != section_id) --id;
    int stars = 0;
    for (; StageOf(id) && StageOf(id)->chapter_number == section_id; --id) stars = VQData::Sum(stars, StarsOf(id));
    return stars;
}

int CBackGKInfo::GetDailyReward() const {
    int income = 0;
    for (const int id : std::views::keys(records_)) income = VQData::Sum(income, IncomeOf(id));
    return income;
}

int CBackGKInfo::GetSectionDailyReward(int section_id) const {
    int income = 0;
    for (const int id : std::views::keys(records_)) {
        const StageRow* stage = StageOf(id);
        // A record whose stage has no row belongs to no section and adds nothing.
        if (stage && stage->chapter_number == section_id) income = VQData::Sum(income, IncomeOf(id));
    }
    return income;
}

int CBackGKInfo::GetCurrentSweepTimes() const {
    int sweeps = 0;
    for (const VQMSG::_GK& record : std::views::values(records_)) sweeps = VQData::Sum(sweeps, record.sweeps_today);
    return sweeps;
}

bool CBackGKInfo::IsHaveRewardByPage(int page) const {
    const VQData::ChapterRow* chapter = Tables().chapters->GetData(page);
    // The set is searched by the chapter row's number, not by the page itself, and a page without
    // a row has no reward.
    return chapter && page_rewards_.contains(chapter->number);
}

int CBackGKInfo::StarsOf(int stage_id) const {
    const VQMSG::_GK* record = GetData(stage_id);
    // Passing is worth one star by itself, so a record with break level 0 gives 1 and one with
    // break level 2 gives 3.
    return record ? VQData::Sum(record->break_level, 1) : 0;
}

int CBackGKInfo::IncomeOf(int stage_id) const {
    // IsFight also ensures that the row exists before it is read. The product is taken in 64 bits
    // and then saturated: a daily income of 100 with 3 stars gives 300.
    return IsFight(stage_id) ? VQData::Saturate(std::int64_t{StageOf(stage_id)->daily_income} * StarsOf(stage_id)) : 0;
}

}  // namespace VQBack
