// Idle chess: one of three slots gathers inner energy for some hours, and can then be claimed for a while.
#pragma once

#include <ctime>
#include <optional>

#include "scenes/core/scene_base.h"

namespace VQScene {

class CSceneChessOnHook : public CSceneBase {
public:
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnKeyBack() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    virtual int OnRecvGuaJiInfo(const VQMSG::MSG_S2C_REP_GET_GUAJI_INFO& msg);
    virtual int OnRecvStartGuaJi(const VQMSG::MSG_S2C_REP_START_GUAJI& msg);
    virtual int OnRecvGuaJiRewards(const VQMSG::MSG_S2C_REP_GET_GUAJI_REWARDS& msg);
    virtual int OnRecvRefreshMultiple(const VQMSG::MSG_S2C_REP_REFRESH_GUAJI_MULTIPLE& msg);

private:
    static constexpr int kPlainPercent = 100;

    struct GuaJiInfo {
        enum State { kIdle, kRunning, kFinished };

        State state = kIdle;
        int bonus = kPlainPercent;
        int multiple = kPlainPercent;
        std::optional<std::time_t> start;  // By the device's clock.
        int64_t seconds_left = 0;          // To the end of the run, and then to the end of the claim window.
    };

    void ResetSlots(int bonus);
    void StartSlot(int index, int server_time);
    void FollowClock(int index);
    std::optional<int> ActiveSlot() const;
    static bool HaveEnoughChess(int index);
    void OnSlotButton(int index);
    void OnRefresh();

    void ShowSlot(int index);
    void UpdateBtnState();

    std::array<GuaJiInfo, VQMSG::kIdleChessSlots> slots_;
    bool has_info_ = false;
    engine::Weak<engine::Node> root_;
};

}  // namespace VQScene
