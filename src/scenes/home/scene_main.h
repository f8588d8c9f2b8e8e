// The hub, to which the player returns: the hero, the ways into the game's modules, and marks on those that have news.
#pragma once

#include "scenes/core/scene_main_base.h"

namespace VQScene {

class CSceneMain : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    int OnRecvSignInInfoR(const VQMSG::MSG_S2C_SIGN_UP_INFO& msg) override;
    int OnRecvNewMailBackR(const VQMSG::MSG_S2C_NEW_MAIL& msg) override;

    void OnClickedChesNewbieBtn() { EnterSceneChessMain(); }

private:
    void InitMenu();
    void ShowHero();
    void InitMarks();
    void SetActivityMark();
    void SetMailMark();

    void OfferGuides();
    void OnClickedBtnMe();
    void OnClickedBtnChess();
    void OnClickedBtnXL();

    int OnRecvNoticeAddR(const VQMSG::MSG_NOTICE_ADD_R& notice);
    int OnRecvMrscInfo(const VQMSG::MSG_S2C_REP_GET_MRSC_INFO& msg);
    int OnRecvGrowUpInfo(const VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD_INFO& msg);

    engine::Weak<engine::Node> root_;
    bool asked_for_notices_ = false;
};

}  // namespace VQScene
