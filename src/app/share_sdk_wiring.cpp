// The operations of `CVQShareSDK` that reach up to the screens and the player's state.
#include "scenes/core/scene_manager.h"
#include "sdk/channel.h"
#include "sdk/share_sdk.h"
#include "state/back_pay.h"
#include "state/info_login.h"
#include "state/player.h"

namespace VQObj {

void CVQShareSDK::OnSucceed() {
    GetScene().OnShareSDKLoginSucceed();
}

void CVQShareSDK::OnCancel() {
    GetScene().OnShareSDKLoginCancel();
}

void CVQShareSDK::OnFailed() {
    GetScene().OnShareSDKLoginFailed();
}

bool CVQShareSDK::CallPlatformPayView() {
    const VQMSG::ServerInfo* server = GetLoginInfo().GetSvrSelEx();
    if (server) ZVPay(account_id, account_nick, pay_amount, server->id);
    return server != nullptr;
}

void CVQShareSDK::OnPaySuccess() {
    GetPlayer().GetBackPay().OnSDKPayReCall();
}

void CVQShareSDK::SdkSubmitExtendData() {
    const VQMSG::ServerInfo* server = GetLoginInfo().GetSvrSelEx();
    if (!server) return;
    const VQMSG::_DBINFO& role = GetPlayerInfo();
    ZVSdkSubmitExtendData(std::to_string(role.id), role.name, std::to_string(role.level), server->id, server->name);
}

}  // namespace VQObj
