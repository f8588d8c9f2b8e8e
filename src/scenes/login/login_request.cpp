/*
 * Turns the stored login mode into the message for a game server, and holds the small checks
 * around the answer. A box opened by ShowAccountBox carries its text's number as its data, and
 * IsOkOf compares that number when the box reports back, so one box handler can tell several
 * questions apart.
 */
#include "scenes/login/login_request.h"

#include "lib/log.h"
#include "scenes/core/scene_base.h"
#include "sdk/share_sdk.h"
#include "state/info_login.h"
#include "ui/boxes/message_box.h"

namespace VQScene {

using namespace VQMSG;
using VQObj::CInfoLogin;

MSG_ACCOUNT_LOGIN StoredLoginRequest() {
    const CInfoLogin& stored = CVQPublic::GetLoginInfo();
    const std::string_view account = stored.GetMail();
    switch (stored.GetELogin()) {
        case CInfoLogin::kFq:
            return {.login_type = EPLAT::kFq, .account = account, .password = CVQPublic::MD5(account)};
        case CInfoLogin::kTaroWeb:
            // This mode sends the channel's platform name as the account and leaves the password
            // empty. The stored account is not used.
            return {.login_type = EPLAT::kTaroWeb, .account = CVQPublic::GetShareSDK().GetPlatName()};
        case CInfoLogin::kOwnAccount:
            return {.login_type = EPLAT::kOwnAccount, .account = account, .password = stored.GetPasswd()};
        case CInfoLogin::kBrisko:
            return {.login_type = EPLAT::kBrisko, .account = account, .password = stored.GetPasswd()};
        case CInfoLogin::kRq:
            return {.login_type = EPLAT::kRq, .account = account, .password = stored.GetPasswd()};
        case CInfoLogin::kZv:
            VQLib::Log("msg.acc.sz mail {}", AbridgedAccount(account));
            return {.login_type = EPLAT::kZv, .account = account, .password = CVQPublic::MD5(account)};
        case CInfoLogin::kDevice:
            // Device mode leaves the switch for the shared ending, which also takes a stored value
            // that no case names.
            break;
    }
    const CInfoLogin::PlatId device = CInfoLogin::GetPlatId();
    return {.login_type = device.type, .account = device.id};
}

// A frame that holds some other message gives false as well, so false does not mean that the login
// succeeded.
bool IsRefusedLogin(Frame frame) {
    const auto answer = frame.As<MSG_ACCOUNT_LOGIN_R>();
    return answer && answer->result != kSuccess;
}

void ShowAccountBox(CSceneBase& screen, Text text) {
    screen.MessageBox(text, VQBox::CVQBoxMessage::kOk, static_cast<int>(text));
}

bool IsOkOf(Text text, VQBox::BoxCode code, const VQBox::BoxData& data) {
    return code == VQBox::BoxCode::kOk && data.Int() == static_cast<int>(text);
}

}  // namespace VQScene
