/*
 * Fits the hero into the training flow of CSceneDevelopXL by overriding its hooks: level cap,
 * experience needed, attack by level and the look of the main card are all answered from the
 * player's own record. A press on the training button only sends a request. The screen moves on
 * when the reply reports success and OnSuccess of the base runs.
 */
#include "scenes/cards/develop/scene_hero_xl.h"

#include "data/data_manager.h"
#include "data/formula.h"
#include "data/level_tables.h"
#include "ui/nodes/main_card_node.h"

namespace VQScene {

using namespace VQMSG;

int CSceneHeroXL::Enter(const EnterData& data) {
    CSceneDevelopXL::Enter(data);
    VisibleHC(false);
    VisibleTP(false);
    return 1;
}

CSceneHeroXL::Strength CSceneHeroXL::UpdateMainCard(CMainCardNode& node) {
    node.SetByHeroCard();
    return {.attack = GetHeroAttack(), .hp = GetHeroHP()};
}

int CSceneHeroXL::GetExpNextLevel(int level) const {
    return GetData().hero_levels->GetCExp(level);
}

// Only the level is free; job and meridian level are the player's present ones, so a level not yet
// reached is reckoned with today's points.
int CSceneHeroXL::AttackAt(int level) const {
    return GetData().formula->GetHeroAttack(GetUserInfo().meridian_level, GetUserInfo().job, level);
}

void CSceneHeroXL::OnClickedBtnXL() {
    if (IsLevelMax(GetUserInfo().hero_level)) {
        MessageBox(Text::kHeroAtLevelCap);
    } else {
        RequestFeed(MSG_HERO_FACTOR{});
    }
}

int CSceneHeroXL::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kHeroFactorR) return frame.PassTo(this, &CSceneHeroXL::OnMsgHeroCardFactorR);
    // Replies with other ids must still reach the base.
    return CSceneDevelopXL::OnGameData(frame);
}

int CSceneHeroXL::OnMsgHeroCardFactorR(const MSG_HERO_FACTOR_R& msg) {
    if (msg.result == kSuccess) OnSuccess();
    return 1;
}

}  // namespace VQScene
