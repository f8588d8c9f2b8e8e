// The backpack's tab of goods, in which the player uses what they hold and buys more of it.
#pragma once

#include "scenes/cards/backpack/backpack_base.h"

namespace VQScene {

class CSceneBackpackItem : public CSceneBackpackBase {
public:
    using CSceneBackpackBase::CSceneBackpackBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;
    int OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) override;

private:
    std::string_view RowLayout() const override { return "bagthingItemLayer"; }
    bool FillRow(engine::Node* row, int item_id) override;
    void Buy(int item_id);
    int OnRecvItemUseR(const VQMSG::MSG_ITEM_USE_R& msg);
    void FollowCount(int item_id);
};

}  // namespace VQScene
