// The first screen. It asks the login server for the notices and the server list, and goes on to the notices when one
// is new on this device, or else to the login screen. When that fails it says so, and stays.
#pragma once

#include "scenes/core/scene_base.h"
#include "scenes/login/login_link.h"

namespace VQScene {

class CSceneLoginUpdate : public CSceneBase {
public:
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int Update() override;
    int OnKeyBack() override;

private:
    void SendRequests();
    void OnLoginData(VQMSG::Frame frame);
    void OnServerList(const VQMSG::MSG_ACCOUNT_GET_SERVER_INFO_R& msg);
    void CloseLogin() { link_.Close(); }
    // Nothing retries, so the player is told to start again.
    void ShowUnreachable();

    engine::Weak<engine::Node> root_;
    LoginLink link_{[this] { ShowUnreachable(); }};
    bool has_new_notice_ = false;
};

}  // namespace VQScene
