// The login server's notices, shown over a login screen on which nothing can be pressed.
#pragma once

#include "scenes/core/notice_list.h"
#include "scenes/login/login_main.h"

namespace VQScene {

class CSceneAnnouncementBeforLogin : public CSceneLoginMain {
public:
    using CSceneLoginMain::CSceneLoginMain;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int Update() override;
    int OnKeyBack() override;
    int OnGameData(VQMSG::Frame) override { return 1; }

private:
    LoginLink notice_link_;
    NoticeList notices_;
};

}  // namespace VQScene
