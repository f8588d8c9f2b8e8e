// One tower: its floors up to the next to be fought, and for a tower cleared before, a row that sweeps them all.
#pragma once

#include <vector>

#include "scenes/pve/stage_list_screen.h"

namespace VQData {
struct TowerFloorRow;
}

namespace VQScene {

class CScenePveTower : public StageListScreen {
public:
    using StageListScreen::StageListScreen;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    int OnRecvTowerInfoR(const VQMSG::MSG_TOWER_INFO& msg) override;
    int OnRecvUpdateTower(const VQMSG::MSG_S2C_UPDATE_TOWER_INFO& msg) override;
    int OnRecvTowerFightR(const VQMSG::MSG_S2C_REP_TOWER_FIGNT& msg) override;
    int OnRecvTowerSweepR(const VQMSG::MSG_S2C_REP_TOWER_FIGHT_ALL& msg);

    engine::Size tableCellSizeForIndex(VQUi::CVQTableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return floors_.size() + (sweep_row_ ? 1 : 0); }

private:
    using Floor = VQData::TowerFloorRow;

    bool IsHeldReply(VQMSG::MsgId id) const override;
    void HandleMsg(VQMSG::Frame reply) override;
    int MapPage() const override;
    void LeaveFight(bool level_gained) override;
    void OnDialogueEnded(int) override { StartFight(talking_floor_); }

    void ShowTower();
    void RemoveUnUseChapter();
    void AddNextChapterNode();
    // Among the shown rows; -1 for any other floor.
    int IndexOf(int64_t floor) const;
    // All zero for a tower that has not been entered.
    VQMSG::TowerInfo Record() const;

    std::string_view LayoutOf(int index) const;
    void NpcCell(engine::Node* cell, const Floor& floor, bool large);
    void SweepCell(engine::Node* cell, bool is_new);
    bool IsNodeInFight(const Floor& floor) const;

    void OnClickedTalk(const Floor& floor);
    void OnClickedSweep();
    void StartFight(int floor);

    enter::Tower tower_;
    std::vector<const Floor*> floors_;  // The highest first. The sweep row comes after them.
    std::vector<VQMSG::MSG_GET_DATA_R> clear_rewards_;
    int talking_floor_ = 0;
    bool sweep_row_ = false;
    bool sweeping_ = false;
    bool finished_ = false;
};

}  // namespace VQScene
