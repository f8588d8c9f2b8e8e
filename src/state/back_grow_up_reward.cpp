/*
 * Tracks the grow-up gifts by combining progress measured here with values that the server sends.
 * The recount methods fill cached counters, GetProgress picks the value for a reward's condition,
 * and RefreshData sorts the reward ids into one list by whether they can be claimed. Screens
 * address that list by index, so new messages and counts do not show in its order until
 * RefreshData runs again.
 */
#include "state/back_grow_up_reward.h"

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "state/back_gk_info.h"
#include "state/back_wulinpu.h"

namespace VQBack {
namespace {

using VQData::GrowUpRow;

constexpr int kWholeCatalogue = 0;  // in place of a sect or of a kind of book

int CountCollected(const std::vector<int>& templates, const CBackWuLinPu& collection) {
    // Counts the catalogue's templates that the collection reports as owned, so duplicates of a
    // card or book do not add to it.
    return static_cast<int>(std::ranges::count_if(templates, [&](int id) { return collection.IsCardOwned(id); }));
}

}  // namespace

void CBackGrowUpReward::SendGetGrowUpInfo() const {
    SendData(VQMSG::MSG_C2S_GET_GROW_UP_REWARD_INFO{});
}

void CBackGrowUpReward::SendGetGrowUpReward(int reward_id) const {
    SendData(VQMSG::MSG_C2S_GET_GROW_UP_REWARD{.reward_id = reward_id});
}

int CBackGrowUpReward::OnRecevGetGrowUpAllReward(const VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD_INFO& msg) {
    // Replaces progress and claims together, whereas a successful claim below only adds its id to
    // the claims.
    info_ = msg;
    return 1;
}

int CBackGrowUpReward::OnRecevGetGrowUpReward(const VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD& msg) {
    if (msg.result == VQMSG::kSuccess) info_.claimed.Add(msg.reward_id);
    return 1;
}

// The counters keep their last values until this runs, so call it before RefreshData when stage
// records have changed.
void CBackGrowUpReward::GetJHBrokenAmountAndPassAmount() {
    passed_fights_ = 0;
    broken_fights_ = 0;
    for (const auto& [id, record] : GetBackGKInfo().GetMapData()) {
        // Records beyond the current stage are left out, as are stages that are not fights.
        if (id > GetUserInfo().stage_id || !CBackGKInfo::IsFight(id)) continue;
        ++passed_fights_;
        if (record.break_level >= VQMSG::_GK::kFullyBroken) ++broken_fights_;
    }
}

int CBackGrowUpReward::GetWLKAmount() {
    // Kept for GetProgress as well as returned.
    return collected_cards_ = CountCollected(Tables().cards->GetCardsByJob(kWholeCatalogue), GetBackCardInfo());
}

int CBackGrowUpReward::GetWGKAmount() {
    return collected_books_ = CountCollected(Tables().books->GetBooksByType(kWholeCatalogue), GetBackBookInfo());
}

int CBackGrowUpReward::GetProgress(const GrowUpRow& reward) const {
    switch (reward.condition) {
        case GrowUpRow::kPlayerLevel:
            return GetUserInfo().level;
        case GrowUpRow::kStagesPassed:
            return passed_fights_;
        case GrowUpRow::kStagesBroken:
            return broken_fights_;
        case GrowUpRow::kMeridianLevel:
            return GetUserInfo().meridian_level;
        case GrowUpRow::kChessProgress:
            return GetUserInfo().chess_progress;
        case GrowUpRow::kCardsCollected:
            return collected_cards_;
        case GrowUpRow::kBooksCollected:
            return collected_books_;
        default: {
            // The server measures the others.
            const std::int64_t index = std::int64_t{reward.condition} - info_.kFirstCondition;
            // The server's values are indexed from kFirstCondition: a condition two above it reads
            // progress[2]. The subtraction is done in 64 bits so that an extreme condition from
            // the table cannot overflow, and an index outside the array gives -1.
            return index >= 0 && index < std::ssize(info_.progress) ? info_.progress[index].Get() : -1;
        }
    }
}

bool CBackGrowUpReward::IsArriveRequest(const GrowUpRow& reward) const {
    return reward.IsMetBy(GetProgress(reward));
}

bool CBackGrowUpReward::IsHadGetReward(int reward_id) const {
    return std::ranges::any_of(info_.claimed, [&](int claimed) { return claimed == reward_id; });
}

void CBackGrowUpReward::RefreshData() {
    GetWLKAmount();
    GetWGKAmount();

    std::vector<int> claimable;
    std::vector<int> out_of_reach;
    std::vector<int> taken;
    for (const auto& [id, reward] : Tables().grow_up_rewards->GetData()) {
        // The condition is tested before the claim, so a claimed reward whose condition is not met
        // now is listed as out of reach.
        if (!IsArriveRequest(reward)) {
            out_of_reach.push_back(id);
        } else {
            (IsHadGetReward(id) ? taken : claimable).push_back(id);
        }
    }
    claimable_count_ = static_cast<int>(claimable.size());
    // If rewards 1, 2 and 4 are met, 3 and 5 are not, and 1 is claimed, the list becomes 2, 4, 3,
    // 5, 1 with a claimable count of 2.
    reward_ids_ = std::move(claimable);
    reward_ids_.insert(reward_ids_.end(), out_of_reach.begin(), out_of_reach.end());
    reward_ids_.insert(reward_ids_.end(), taken.begin(), taken.end());
}

int CBackGrowUpReward::GetBoxIdByIndex(int index) const {
    return index >= 0 && index < GetDataSize() ? reward_ids_[index] : 0;
}

int CBackGrowUpReward::GetIndexByBoxId(int reward_id) const {
    const auto found = std::ranges::find(reward_ids_, reward_id);
    return found == reward_ids_.end() ? -1 : static_cast<int>(found - reward_ids_.begin());
}

void CBackGrowUpReward::RemoveAt(int index) {
    // The claimable rewards come first, so refusing indexes below their count keeps
    // claimable_count_ correct. With 2 claimable among 5, only indexes 2 to 4 can be removed, and
    // later entries move down by one.
    if (index >= claimable_count_ && index < GetDataSize()) reward_ids_.erase(reward_ids_.begin() + index);
}

}  // namespace VQBack
