// The training of the player's own hero, who takes the main card's place for good.
#pragma once

#include "scenes/cards/develop/scene_develop_xl.h"

namespace VQScene {

// Keeps no fields of its own: the overrides read the player's record on each call, so a changed
// level or experience needs no copy updated here.
class CSceneHeroXL : public CSceneDevelopXL {
public:
    using CSceneDevelopXL::CSceneDevelopXL;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;

private:
    void OnClickedBtnBack() override { EnterSceneHero(enter::Hero::kFromHub); }
    // The entry data is left unread, since the main card is not a choice here: the player's own id
    // stands for it.
    int FirstMainCard(const EnterData&) const override { return GetUserInfo().id; }
    void OnClickedBtnXL() override;
    Strength UpdateMainCard(CMainCardNode& node) override;
    VQData::Progress CurrentProgress() const override { return {GetUserInfo().hero_level, GetUserInfo().hero_exp}; }
    int GetExpNextLevel(int level) const override;
    int LevelCap() const override { return GetHeroLevelMax(); }
    int AttackAt(int level) const override;

    int OnMsgHeroCardFactorR(const VQMSG::MSG_HERO_FACTOR_R& msg);
};

}  // namespace VQScene
