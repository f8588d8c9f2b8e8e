// Recruitment: three kinds, each drawn once or ten times, for gold or now and then for free. Every draw fills the luck
// gauge, whose levels hold rewards. All that it shows is read from the player record.
#pragma once

#include <ctime>

#include "scenes/core/scene_main_base.h"

namespace VQData {
struct RecruitRow;
}

namespace VQBox {
class CVQBoxGetCardAnim;
}

namespace VQScene {

class CSceneLodge : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    int OnRecvZMInfoR(const VQMSG::MSG_UPDATE_ZM_R& msg) override;
    int OnRecvRecruitRewardInfo(const VQMSG::MSG_RECRUIT_REWARD_INFO& msg) override;

private:
    void AddCell(const VQData::RecruitRow& row);
    void UpdateCd();
    // The seconds until the kind's next free draw.
    static int64_t GetCd(const VQData::RecruitRow& row);

    void ShowGaugeRewards();
    void UpdateEm();
    void setGetRewardTouch();

    void OnClickedBtnOnce(int kind);
    static bool IsFree(const VQData::RecruitRow& row, int count);
    void ZhaoMu(int kind, int count);
    int OnRecvCardZMR(const VQMSG::MSG_CARD_ZM_R& msg);
    void runRPEff(const VQMSG::MSG_GET_DATA_R& gain) override;
    void runRPEffEnd(const VQMSG::MSG_GET_DATA_R& gain);

    void StartGuide();
    void OnGuideDraw();
    void OfferGuidesAfterDraw();
    void OnGuideNewCard();

    engine::Weak<engine::Node> root_;
    engine::Weak<VQBox::CVQBoxGetCardAnim> reveal_;
    std::time_t last_guide_draw_ = 0;
};

}  // namespace VQScene
