// The root of the client's mirror of the player: the record as the server sent it, the models of what the player owns
// and has done, a few flags of this device, and the rewards that wait to be shown. Log-out replaces the whole object.
#pragma once

#include <array>
#include <ctime>
#include <memory>
#include <optional>

#include "core/services.h"
#include "net/records.h"
#include "state/reward_or_drop.h"

namespace VQObj {

class CObjBase {
public:
    virtual ~CObjBase() = default;
};

// The guide's marks of progress, which the server never learns.
enum class GuideStep { k1, k2, k3, k4, k5, k6, k3_1, k3_2, k3_Box, k3_3, k3_4, k3_5, k3_6, kAddPartner, kCount };

class CObjPlayer : public CObjBase {
public:
    CObjPlayer();
    ~CObjPlayer() override;

    VQMSG::_DBINFO& GetDBInfo() { return info_; }
    const VQMSG::_DBINFO& GetDBInfo() const { return info_; }
    void SetDBInfo(const VQMSG::_DBINFO& info) { info_ = info; }

    // The device's time plus what the server's clock was ahead when the record arrived.
    std::time_t GetServerTime() const;
    // Whether a month or season card is running and today's gold is not claimed yet.
    bool IsCanGetMonthOrSeasonCard() const;

    // Models. Include the header of the one you use.
    VQBack::CBackBook& GetBackBook();
    VQBack::CBackCard& GetBackCard();
    VQBack::CBackItem& GetBackItem();
    VQBack::CBackQiJu& GetBackQiJu();
    VQBack::CBackPatch& GetBackPatch();
    VQBack::CBackGKInfo& GetBackGKInfo();
    VQBack::CBackTowerInfo& GetBackTowerInfo();
    VQBack::CBackFriend& GetBackFriend();
    VQBack::CBackZhaoMu& GetBackZhaoMu();
    VQBack::CBackBookInfo& GetBackBookInfo();
    VQBack::CBackCardInfo& GetBackCardInfo();
    VQBack::CBackFriendInfo& GetBackFriendInfo();
    VQBack::CBackWuLinPu& GetBackWuLinPu();
    VQBack::CBackReward& GetBackReward();
    VQBack::CBackSignIn& GetBackSignIn();
    VQBack::CBackGrowUpReward& GetBackGrowUpReward();
    VQBack::CBackVIP& GetBackVIP();
    VQBack::CBackPay& GetBackPay();
    VQBack::CBackMail& GetBackMail();

    // The guide.
    int GetTaskId() const { return info_.task_id; }
    void SetTaskId(int task_id) { info_.task_id = task_id; }
    int GetTaskStep(GuideStep step) const { return guide_steps_[static_cast<size_t>(step)]; }
    void SetTaskStep(GuideStep step, int value) { guide_steps_[static_cast<size_t>(step)] = value; }
    int& GetPVPNewbieTaskId() { return arena_guide_step_; }

    // Rewards that wait for a reward box; the newest list is shown first. A box counts as showing from the moment a
    // list is popped until `IsHaveReward` finds no further one.
    void AddReward(RewardList rewards);
    std::optional<RewardList> GetAndPopReward();
    bool IsHaveReward();
    void ClearRewardList();
    bool IsRewardShowing() const { return reward_showing_; }

    // Set while the connection-lost box is up, so that one loss is reported once.
    bool IsDlgDis() const { return connection_lost_; }
    void SetDlgDis(bool lost) { connection_lost_ = lost; }
    bool IsInGame() const { return in_game_; }
    void SetInGame(bool in_game) { in_game_ = in_game; }
    bool IsWhiteListUser() const { return white_listed_; }
    void SetIsWhiteListUser(bool listed) { white_listed_ = listed; }
    // 1 once the seven-day login event is over.
    int GetIs7DaysEnd() const { return seven_days_ended_; }
    void SetIs7DaysEnd(int ended) { seven_days_ended_ = ended; }
    // How many first-recharge boxes can be claimed.
    int getMrscRewardNum() const { return first_recharge_rewards_; }
    void setMrscRewardNum(int count) { first_recharge_rewards_ = count; }

    // Who is playing, and where. Addresses are IPv4 in network byte order.
    struct Session {
        std::uint64_t game_id = 0;
        std::uint64_t mobile_id = 0;
        std::uint32_t login_address = 0;
        std::uint16_t login_port = 0;
        std::uint32_t game_address = 0;
        std::uint16_t game_port = 0;
    };
    const Session& GetSession() const { return session_; }
    void SetGameId(std::uint64_t id) { session_.game_id = id; }
    void SetMobilId(std::uint64_t id) { session_.mobile_id = id; }
    void SetLoginIP(std::uint32_t address) { session_.login_address = address; }
    void SetLoginPort(std::uint16_t port) { session_.login_port = port; }
    void SetGameIP(std::uint32_t address) { session_.game_address = address; }
    void SetGamePort(std::uint16_t port) { session_.game_port = port; }

private:
    struct Models;

    Session session_;
    VQMSG::_DBINFO info_{};
    std::unique_ptr<Models> models_;
    std::array<int, static_cast<size_t>(GuideStep::kCount)> guide_steps_{};
    std::vector<RewardList> waiting_rewards_;
    int arena_guide_step_ = 0;
    int seven_days_ended_ = 0;
    int first_recharge_rewards_ = 0;
    bool reward_showing_ = false;
    bool connection_lost_ = false;
    bool in_game_ = false;
    bool white_listed_ = false;
};

}  // namespace VQObj
