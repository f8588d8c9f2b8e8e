/*
 * Holds the models behind the player object, its server clock and its stack of waiting rewards.
 * The models sit together in one heap struct that is completed here, so the header needs none of
 * their headers, and a getter's reference is valid as long as the player lives. Rewards go in
 * through `AddReward` and come out through `GetAndPopReward`; after the last one, `IsHaveReward`
 * or `ClearRewardList` has to run for the showing flag to drop.
 */
#include "state/player.h"

#include "lib/clock.h"
#include "net/month_card.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_friend.h"
#include "state/back_gk_info.h"
#include "state/back_grow_up_reward.h"
#include "state/back_item.h"
#include "state/back_mail.h"
#include "state/back_patch.h"
#include "state/back_pay.h"
#include "state/back_qiju.h"
#include "state/back_reward.h"
#include "state/back_sign_in.h"
#include "state/back_tower_info.h"
#include "state/back_vip.h"
#include "state/back_wulinpu.h"
#include "state/back_zhaomu.h"

namespace VQObj {

using namespace VQBack;

struct CObjPlayer::Models {
    CBackBook books;
    CBackCard cards;
    CBackItem items;
    CBackQiJu chess;
    CBackPatch patches;
    CBackGKInfo stages;
    CBackTowerInfo towers;
    CBackFriend friends;
    CBackZhaoMu recruits;
    CBackBookInfo book_collection;
    CBackCardInfo card_collection;
    CBackFriendInfo friend_requests;
    CBackWuLinPu collection;
    CBackReward rewards;
    CBackSignIn sign_in;
    CBackGrowUpReward grow_up;
    CBackVIP vip;
    CBackPay pay;
    CBackMail mail;
};

CObjPlayer::CObjPlayer() : models_(std::make_unique<Models>()) {}
// Defaulted here and not in the header, because the `unique_ptr` can delete `Models` only where
// that type is complete.
CObjPlayer::~CObjPlayer() = default;

// clang-format off
CBackBook& CObjPlayer::GetBackBook() { return models_->books; }
CBackCard& CObjPlayer::GetBackCard() { return models_->cards; }
CBackItem& CObjPlayer::GetBackItem() { return models_->items; }
CBackQiJu& CObjPlayer::GetBackQiJu() { return models_->chess; }
CBackPatch& CObjPlayer::GetBackPatch() { return models_->patches; }
CBackGKInfo& CObjPlayer::GetBackGKInfo() { return models_->stages; }
CBackTowerInfo& CObjPlayer::GetBackTowerInfo() { return models_->towers; }
CBackFriend& CObjPlayer::GetBackFriend() { return models_->friends; }
CBackZhaoMu& CObjPlayer::GetBackZhaoMu() { return models_->recruits; }
CBackBookInfo& CObjPlayer::GetBackBookInfo() { return models_->book_collection; }
CBackCardInfo& CObjPlayer::GetBackCardInfo() { return models_->card_collection; }
CBackFriendInfo& CObjPlayer::GetBackFriendInfo() { return models_->friend_requests; }
CBackWuLinPu& CObjPlayer::GetBackWuLinPu() { return models_->collection; }
CBackReward& CObjPlayer::GetBackReward() { return models_->rewards; }
CBackSignIn& CObjPlayer::GetBackSignIn() { return models_->sign_in; }
CBackGrowUpReward& CObjPlayer::GetBackGrowUpReward() { return models_->grow_up; }
CBackVIP& CObjPlayer::GetBackVIP() { return models_->vip; }
CBackPay& CObjPlayer::GetBackPay() { return models_->pay; }
CBackMail& CObjPlayer::GetBackMail() { return models_->mail; }
// clang-format on

std::time_t CObjPlayer::GetServerTime() const {
    // With a server_time of 1000 and a client_time of 940 in the record, a device clock of 950
    // gives 1010.
    return VQLib::Now() + info_.ex.server_time - info_.ex.client_time;
}

bool CObjPlayer::IsCanGetMonthOrSeasonCard() const {
    return VQMSG::HasGoldWaiting(info_.month_card, VQLib::LocalDate(VQLib::Now()));
}

void CObjPlayer::AddReward(RewardList rewards) {
    waiting_rewards_.push_back(std::move(rewards));
}

std::optional<RewardList> CObjPlayer::GetAndPopReward() {
    // An empty stack leaves the showing flag as it was, so a failed pop does not end a box that is
    // still up.
    if (waiting_rewards_.empty()) return std::nullopt;
    // Last in, first out: after adding list A and then list B, the first pop gives B.
    RewardList newest = std::move(waiting_rewards_.back());
    waiting_rewards_.pop_back();
    reward_showing_ = true;
    return newest;
}

bool CObjPlayer::IsHaveReward() {
    // This query also writes. After the single waiting list is popped the flag is true; the next
    // call finds nothing left, resets the flag and returns false. While lists remain, the flag is
    // not touched.
    if (waiting_rewards_.empty()) reward_showing_ = false;
    return !waiting_rewards_.empty();
}

void CObjPlayer::ClearRewardList() {
    waiting_rewards_.clear();
    reward_showing_ = false;
}

}  // namespace VQObj
