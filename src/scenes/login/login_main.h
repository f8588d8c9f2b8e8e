// The login screen. It signs in through the store channel, registers that account with the login server, and on the
// start button logs in to the selected game server, which answers with the role or with the word that there is none.
#pragma once

#include "net/account_messages.h"
#include "scenes/core/scene_base.h"
#include "scenes/login/login_link.h"
#include "state/info_login.h"

namespace VQScene {

class CSceneLoginMain : public CSceneBase {
public:
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnKeyBack() override;
    int OnGameData(VQMSG::Frame frame) override;
    int OnGameClose() override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnShareSDKLoginSucceed() override;

    // Two further channels, which need nothing done here.
    void onBriskoSDK() {}
    void onRQSDK() {}

protected:
    // Shows the screen without making anything on it work.
    void EnterOnlyShow();
    void setBtnEnabled(bool enabled);

private:
    void OnClickedBtnStartGame();
    void OnClickedBtnAccountLogin();
    void OnClickedBtnSelectServer();
    void OnClickedBtnFQLogin();
    void OnClickedBtnQuilLoLogin();
    void RestStartButton(float seconds);
    void ShowNickname();

    // With the login server.
    bool BeginRegistration();
    void OnLoginServerConnected();
    void OnLoginData(VQMSG::Frame frame);
    void OnChannelAccount(const VQMSG::MSG_L2C_RQ_SEND_SID_R& msg);
    void OnRegistered(const VQMSG::MSG_ACCOUNT_REGISTER_R& msg);
    VQMSG::MSG_ACCOUNT_REGISTER Registration(VQMSG::EPLAT type) const;

    // With the game server.
    bool MayLogIn() const;
    bool ConnectToSelectedServer();
    void CloseLogin();

    engine::Weak<engine::Node> root_;
    engine::Weak<engine::Node> menu_;
    LoginLink link_{[this] { CloseLogin(); }};
    VQMSG::AccountName account_;                // Being registered.
    VQObj::CInfoLogin::ELOGIN pending_mode_{};  // Stored when that succeeds.
};

}  // namespace VQScene
