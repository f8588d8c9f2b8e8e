// The notices in the game. Those of earlier visits show at once, and the server is asked for the current ones.
#pragma once

#include "scenes/core/notice_list.h"
#include "scenes/core/scene_main_base.h"

namespace VQScene {

class CSceneAnnouncement : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int OnKeyBack() override;
    int OnGameData(VQMSG::Frame frame) override;

private:
    NoticeList notices_;
    int mode_ = enter::Notices::kFromHub;
};

}  // namespace VQScene
