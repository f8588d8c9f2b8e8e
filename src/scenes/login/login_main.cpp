#include "scenes/login/login_main.h"

#include "core/game_app.h"
#include "core/text_id.h"
#include "engine/director.h"
#include "lib/log.h"
#include "net/tcp_client.h"
#include "scenes/core/scene_manager.h"
#include "scenes/login/login_request.h"
#include "scenes/login/title_layout.h"
#include "sdk/channel.h"
#include "sdk/share_sdk.h"
#include "state/player.h"

namespace VQScene {
namespace {

using namespace VQMSG;
using VQObj::CInfoLogin;
namespace act = engine::act;

namespace tag {
constexpr int kMenu = 100;
constexpr int kAccountLogin = 1000;
constexpr int kSelectServer = 1001;
constexpr int kTaroLogin = 1002;
constexpr int kFqLogin = 1003;
constexpr int kStart = 1004;
constexpr int kRegister = 1005;
constexpr int kNickname = 200;
constexpr int kServerName = 201;
constexpr int kUnused = 300;
}  // namespace tag

constexpr float kRestAfterEnter = 0.5f;
constexpr float kRestAfterTap = 0.8f;
constexpr size_t kShortestChannelAccount = 6;

}  // namespace

int CSceneLoginMain::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    EnterOnlyShow();
    InitMenuItemEx(menu_, tag::kStart, [this] { OnClickedBtnStartGame(); });
    InitMenuItemEx(menu_, tag::kAccountLogin, [this] { OnClickedBtnAccountLogin(); });
    InitMenuItemEx(menu_, tag::kRegister, [this] { OnClickedBtnAccountLogin(); });
    InitMenuItemEx(menu_, tag::kTaroLogin, [this] { OnClickedBtnQuilLoLogin(); });
    InitMenuItemEx(menu_, tag::kFqLogin, [this] { OnClickedBtnFQLogin(); });
    InitMenuItemEx(menu_, tag::kSelectServer, [this] { OnClickedBtnSelectServer(); });
    setBtnEnabled(true);
    SetLabelString(root_, tag::kServerName, GetLoginInfo().GetSvrSel());
    link_.Forget();
    RestStartButton(kRestAfterEnter);

    VQObj::CVQShareSDK& sdk = GetShareSDK();
    GetLoginInfo().SetELogin(CInfoLogin::kZv);
    sdk.SetPlatId(EPLAT::kZv);
    if (std::exchange(sdk.server_selected, false)) {
        ShowNickname();
    } else {
        g_pGame->SetHasLoginSDK(false);
        sdk.CallPlaformLoginView();
    }
    PlaySound(VQWav::SOUND_TYPE::kHubMusic);
    return 1;
}

void CSceneLoginMain::EnterOnlyShow() {
    root_ = AddLayout("selectgameareaLayer3");
    menu_ = Child(root_, tag::kMenu);
    VisableNode(root_, tag::kUnused, false);
    AddDriftingMist(root_);
}

void CSceneLoginMain::setBtnEnabled(bool enabled) {
    for (int item = tag::kAccountLogin; item <= tag::kRegister; ++item) EnableMenuItem(menu_, item, enabled);
}

int CSceneLoginMain::Update() {
    link_.Step();
    return link_.IsWithGameServer() ? CSceneBase::Update() : 1;
}

int CSceneLoginMain::OnKeyBack() {
    engine::director().end();
    return 1;
}

int CSceneLoginMain::OnGameData(Frame frame) {
    switch (frame.Id()) {
        case MsgId::kAccountLoginR:
            if (IsRefusedLogin(frame)) ShowAccountBox(*this, Text::kLoginRefused);
            return 1;
        case MsgId::kEnterRoleR:
            GetScene().ReleaseLoading();
            EnterLoginRoleJob();
            return 1;
        default:
            return CSceneBase::OnGameData(frame);
    }
}

int CSceneLoginMain::OnGameClose() {
    CloseLogin();
    return 1;
}

void CSceneLoginMain::OnBoxData(VQBox::CVQBox&, VQBox::BoxCode code, const VQBox::BoxData& data) {
    if (IsOkOf(Text::kLoginRefused, code, data)) CloseLogin();
}

int CSceneLoginMain::OnShareSDKLoginSucceed() {
    const VQObj::CVQShareSDK& sdk = GetShareSDK();
    switch (sdk.GetPlatId()) {
        case EPLAT::kFq:
            if (BeginRegistration()) SetPayParam(sdk.publishing.access_token, sdk.publishing.pay_token, "1");
            break;
        case EPLAT::kZv:
            VQLib::Log("in zv regesting  !!!!");
            if (BeginRegistration()) GetLoginInfo().SetELogin(CInfoLogin::kZv);
            break;
        case EPLAT::kTaroWeb:
            GetLoginInfo().SetELogin(CInfoLogin::kTaroWeb);
            GetLoginInfo().SetMail("Taro", "", "");
            [[fallthrough]];
        default:
            ConnectToSelectedServer();
    }
    return 1;
}

void CSceneLoginMain::OnClickedBtnStartGame() {
    if (!GetLoginInfo().GetSvrSelEx() || !link_.IsIdle()) return;
    RestStartButton(kRestAfterTap);

    if (GetLoginInfo().GetELogin() == CInfoLogin::kTaroWeb) {
        GetShareSDK().InitTaroWeb();
    } else if (!MayLogIn()) {
        OnClickedBtnAccountLogin();
    } else if (ConnectToSelectedServer()) {
        GetScene().ShowLoadingBox();
    }
}

void CSceneLoginMain::OnClickedBtnAccountLogin() {
    if (GetShareSDK().GetPlatId() != EPLAT::kFq) GetShareSDK().CallPlaformLoginView();
}

void CSceneLoginMain::OnClickedBtnSelectServer() {
    if (g_pGame->GetHasLoginSDK()) EnterLoginServerSel();
}

void CSceneLoginMain::OnClickedBtnFQLogin() {
    GetShareSDK().InitFQ();
}

void CSceneLoginMain::OnClickedBtnQuilLoLogin() {
    GetShareSDK().InitTaroWeb();
}

void CSceneLoginMain::RestStartButton(float seconds) {
    if (!menu_) return;
    EnableMenuItem(menu_, tag::kStart, false);
    menu_->runAction(
        act::sequence({act::wait(seconds), act::call([this] { EnableMenuItem(menu_, tag::kStart, true); })}));
}

void CSceneLoginMain::ShowNickname() {
    SetLabelString(root_, tag::kNickname, GetLString(Text::kWelcome, GetShareSDK().account_nick));
}

bool CSceneLoginMain::BeginRegistration() {
    return link_.ConnectToLoginServer([this] { OnLoginServerConnected(); },
                                      [this](Frame frame) { OnLoginData(frame); });
}

void CSceneLoginMain::OnLoginServerConnected() {
    GetScene().ShowLoadingBox();
    link_.RestartLimit();

    const VQObj::CVQShareSDK& sdk = GetShareSDK();
    if (sdk.GetPlatId() == EPLAT::kFq) {
        account_ = sdk.publishing.open_id;
        pending_mode_ = CInfoLogin::kFq;
        link_.Send(Registration(EPLAT::kFq));
    } else if (sdk.GetPlatId() == EPLAT::kZv) {
        link_.Send(MSG_C2L_RQ_SEND_SID{.platform = EPLAT::kZv, .session_id = sdk.session_id});
    }
}

void CSceneLoginMain::OnLoginData(Frame frame) {
    frame.PassTo(this, &CSceneLoginMain::OnChannelAccount);
    frame.PassTo(this, &CSceneLoginMain::OnRegistered);
}

void CSceneLoginMain::OnChannelAccount(const MSG_L2C_RQ_SEND_SID_R& msg) {
    GetShareSDK().account_id = msg.account;
    GetShareSDK().account_nick = msg.nickname;
    account_ = msg.account.View();
    pending_mode_ = CInfoLogin::kZv;

    MSG_ACCOUNT_REGISTER request = Registration(EPLAT::kZv);
    request.device_model = getDriverModel();
    request.system_version = getDriverOSVersion();
    link_.Send(request);
    GetScene().ReleaseLoading();
}

void CSceneLoginMain::OnRegistered(const MSG_ACCOUNT_REGISTER_R& msg) {
    CloseLogin();
    if (msg.result != kSuccess) {
        MessageBox(Text::kChannelLoginRefused);
        return;
    }
    GetPlayer().SetIsWhiteListUser(msg.white_listed != 0);
    GetLoginInfo().SetELogin(pending_mode_);
    // The stored password field is then the account's digest, as for the other channel accounts.
    GetLoginInfo().SetMail(account_, account_, "");
    g_pGame->SetHasLoginSDK(true);
    ShowNickname();
    EnableMenuItem(menu_, tag::kStart, true);
}

MSG_ACCOUNT_REGISTER CSceneLoginMain::Registration(EPLAT type) const {
    return {.login_type = type, .account = account_, .password = MD5(account_), .device_id = getUUID()};
}

bool CSceneLoginMain::MayLogIn() const {
    switch (GetLoginInfo().GetELogin()) {
        case CInfoLogin::kZv:
            VQLib::Log("OnClickedBtnStartGame()  {}", AbridgedAccount(GetShareSDK().account_id));
            return GetShareSDK().account_id.size() >= kShortestChannelAccount && g_pGame->GetHasLoginSDK();
        case CInfoLogin::kBrisko:
        case CInfoLogin::kRq:
            return g_pGame->GetHasLoginSDK();
        default:
            return true;
    }
}

bool CSceneLoginMain::ConnectToSelectedServer() {
    const ServerInfo* server = GetLoginInfo().GetSvrSelEx();
    return server && link_.ConnectToGameServer(*server, [this] { link_.Send(StoredLoginRequest()); });
}

// The login connection stays until the next one replaces it.
void CSceneLoginMain::CloseLogin() {
    GetScene().ReleaseLoading();
    GetTCPClt().CloseGame();
    link_.Forget();
}

}  // namespace VQScene
