// Two screens of the adventure that nothing leads to yet.
#pragma once

#include "scenes/core/scene_main_base.h"

namespace VQScene {

// Presents a special slot of the world map before it is entered.
class CScenePveSpecial : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
};

// The shell of a boss screen.
class CSceneBoss : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;
};

}  // namespace VQScene
