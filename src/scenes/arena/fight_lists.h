// The two lists from which the player starts a fight: the ranking match and the foes. The server decides the fight;
// these screens check the day's allowance, sell one more, and hand out the gift of the rank.
#pragma once

#include "scenes/arena/opponents.h"
#include "scenes/arena/tab_frame.h"
#include "scenes/battle/fight_host.h"

namespace VQScene {

class CSceneAthleticsJhpwPwsFight : public CSceneAthleticsJhpwBase {
public:
    using CSceneAthleticsJhpwBase::CSceneAthleticsJhpwBase;

    // Fights left today, fights that may still be bought, and seconds of cool-down. None is below 0.
    static int GetPvpFreeNum();
    static int GetPvpByNum();
    static int GetPvpCDTime();

    int Enter(const EnterData& data) override;
    int Leave() override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    int OnRecvAddPvpR(const VQMSG::MSG_FIGHT_ADD_PVP_R& msg) override;
    int OnRecvGetDataR(const VQMSG::MSG_GET_DATA_R& gain) override;
    virtual int OnRecvPvpGetRewardR(const VQMSG::MSG_FIGHT_PVP_GET_REWARD_R& msg);

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return Shown().size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

protected:
    // What sets a list apart.
    struct List {
        Opponents records;  // Kept by the application, which keeps only replies that succeeded.
        VQMSG::MsgId reply{};
        Text no_fight_left{};
    };

    // Marks the screen's tab as the chosen one.
    virtual List InitPwsFight() = 0;
    // Asks the server for the list.
    virtual void GetListR() = 0;
    // Leaves a new row's button the one caption that suits the screen.
    virtual void ShowPKLabel(engine::Node* row) = 0;

private:
    Opponents Shown() const { return ShownOpponents(list_.records); }
    void UpdateFightListR();
    void ShowStanding() const;

    void OnClickedBtnFight(int index);
    void OnClickedBtnBuy();
    void OnClickedBtnGift();
    void TakeGift();

    List list_;
    FightHost fight_{*this, FightHost::Kind::kArena};
};

class CSceneAthleticsJhpwPws : public CSceneAthleticsJhpwPwsFight {
public:
    using CSceneAthleticsJhpwPwsFight::CSceneAthleticsJhpwPwsFight;

protected:
    List InitPwsFight() override;
    void GetListR() override { SendData(VQMSG::MSG_FIGHT_GET_LIST{}); }
    void ShowPKLabel(engine::Node* row) override;
};

class CSceneAthleticsJhpwChouJia : public CSceneAthleticsJhpwPwsFight {
public:
    using CSceneAthleticsJhpwPwsFight::CSceneAthleticsJhpwPwsFight;

protected:
    List InitPwsFight() override;
    void GetListR() override { SendData(VQMSG::MSG_FIGHT_GET_CHOUREN{}); }
    void ShowPKLabel(engine::Node* row) override;
};

}  // namespace VQScene
