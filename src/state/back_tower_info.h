// How far the player has climbed each tower, by tower id.
#pragma once

#include "net/pve_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackTowerInfo : public RecordModel<VQMSG::TowerInfo> {
public:
    int OnRecvTowerInfoR(const VQMSG::MSG_TOWER_INFO& msg) {
        for (const VQMSG::TowerInfo& tower : msg.list) Store(tower);
        return 1;
    }
    int OnRecvUpdateTower(const VQMSG::MSG_S2C_UPDATE_TOWER_INFO& msg) {
        Store(msg.tower);
        return 1;
    }
    // These replies are the screens' business; what they change arrives as an update.
    int OnRecvEnterTowerR(const VQMSG::MSG_S2C_REP_ENTRY_TOWER&) { return 1; }
    int OnRecvTowerFightR(const VQMSG::MSG_S2C_REP_TOWER_FIGNT&) { return 1; }
    int OnRecvTowerFightResetR(const VQMSG::MSG_S2C_REP_TOWER_FIGHT_RESET_CD&) { return 1; }
};

}  // namespace VQBack
