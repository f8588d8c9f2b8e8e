#include "scenes/login/account_dialogs.h"

#include <algorithm>

#include "engine/edit_box.h"
#include "lib/letter_case.h"
#include "scenes/login/login_request.h"
#include "sdk/channel.h"
#include "state/info_login.h"

namespace VQScene {
namespace {

using namespace VQMSG;

namespace tag {
constexpr int kBack = 100;
constexpr int kOk = 101;

namespace login {
constexpr int kGetPassword = 102;
constexpr int kChangePassword = 103;
constexpr int kRegister = 104;
constexpr int kAccountHint = 200;
constexpr int kPasswordHint = 201;
constexpr int kAccount = 300;
constexpr int kPassword = 301;
}  // namespace login

namespace reg {
constexpr int kAccount = 200;
constexpr int kPassword = 201;
constexpr int kRepeat = 202;
constexpr int kAccountHint = 300;
constexpr int kPasswordHint = 301;
constexpr int kRepeatHint = 302;
}  // namespace reg

namespace change {
constexpr int kAccount = 200;
constexpr int kOld = 201;
constexpr int kNew = 202;
constexpr int kRepeat = 203;
constexpr int kAccountHint = 300;
constexpr int kOldHint = 301;
constexpr int kNewHint = 302;
constexpr int kRepeatHint = 303;
}  // namespace change
}  // namespace tag

// Of a new account's name and password.
constexpr size_t kShortest = 6;
constexpr size_t kLongest = 20;

bool HasAllowedLength(std::string_view text) {
    return text.size() >= kShortest && text.size() <= kLongest;
}

bool IsPasswordCharacter(char character) {
    const char lower = VQLib::ToLower(character);
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
}

bool IsAccountCharacter(char character) {
    return IsPasswordCharacter(character) || character == '@' || character == '.';
}

}  // namespace

// --- The form ---

void AccountDialog::OpenForm(std::string_view layout, int first_hint, int last_hint) {
    root_ = AddLayout(layout);
    InitButton(root_, tag::kBack, [this] { OnKeyBack(); });
    InitButton(root_, tag::kOk, [this] { OnOk(); });
    first_hint_ = first_hint;
    last_hint_ = last_hint;
    HideHints();
    link_.Forget();
}

void AccountDialog::AddField(int tag, std::string_view text) {
    if (engine::EditBox* field = InitEditBox(root_, tag)) field->setText(text);
}

void AccountDialog::AddPasswordField(int tag) {
    if (engine::EditBox* field = InitEditBox(root_, tag)) field->setPassword(true);
}

std::string AccountDialog::TextOf(int tag) const {
    const auto* field = Child<engine::EditBox>(root_, tag);
    return field ? field->text() : "";
}

void AccountDialog::ClearField(int tag) {
    if (auto* field = Child<engine::EditBox>(root_, tag)) field->setText("");
}

void AccountDialog::HideHints() {
    for (int hint = first_hint_; hint <= last_hint_; ++hint) VisableNode(root_, hint, false);
}

void AccountDialog::ShowHint(int tag) {
    VisableNode(root_, tag, true);
}

void AccountDialog::ShowHint(int tag, std::string_view text) {
    SetLabelString(root_, tag, text);
    ShowHint(tag);
}

// --- Logging in ---

int CSceneLoginAccount::Enter(const EnterData& data) {
    using namespace tag::login;
    CSceneBase::Enter(data);
    OpenForm("loginLayer1", kAccountHint, kPasswordHint);
    InitButton(root_, kGetPassword, {});
    InitButton(root_, kChangePassword, [this] { CloseAndGo(EnterLoginPasswdModify); });
    InitButton(root_, kRegister, [this] { CloseAndGo(EnterLoginReg); });
    AddField(kAccount, GetLoginInfo().GetMail());
    AddPasswordField(kPassword);
    return 1;
}

int CSceneLoginAccount::Update() {
    link_.Step();
    return link_.IsWithGameServer() ? CSceneBase::Update() : 1;
}

int CSceneLoginAccount::OnKeyBack() {
    CloseAndGo(EnterLoginMain);
    return 1;
}

int CSceneLoginAccount::OnGameData(Frame frame) {
    switch (frame.Id()) {
        case MsgId::kAccountLoginR:
            if (IsRefusedLogin(frame)) ShowAccountBox(*this, Text::kLoginRefused);
            return 1;
        case MsgId::kEnterRoleR:
            // The account and its digest are those that `OnOk` has stored.
            GetLoginInfo().SetELogin(VQObj::CInfoLogin::kOwnAccount);
            GetLoginInfo().SaveLocalInfo();
            EnterLoginRoleJob();
            return 1;
        default:
            return CSceneBase::OnGameData(frame);
    }
}

void CSceneLoginAccount::OnBoxData(VQBox::CVQBox&, VQBox::BoxCode code, const VQBox::BoxData& data) {
    if (IsOkOf(Text::kLoginRefused, code, data)) ClearField(tag::login::kPassword);
}

void CSceneLoginAccount::OnOk() {
    const ServerInfo* server = GetLoginInfo().GetSvrSelEx();
    if (!server) return;

    const std::string account = TextOf(tag::login::kAccount);
    const std::string password = TextOf(tag::login::kPassword);
    GetLoginInfo().SetMail(account, password, "");
    if (account.empty() || password.empty()) return;

    const MSG_ACCOUNT_LOGIN request = {.login_type = EPLAT::kOwnAccount, .account = account, .password = MD5(password)};
    link_.ConnectToGameServer(*server, [this, request] { link_.Send(request); });
}

void CSceneLoginAccount::CloseAndGo(void (*enter)()) {
    link_.Close();
    enter();
}

// --- Asking the login server ---

int AccountRequestDialog::Leave() {
    link_.Close();
    return CSceneBase::Leave();
}

int AccountRequestDialog::Update() {
    if (!CSceneBase::Update()) return 0;
    link_.Step();
    return 1;
}

int AccountRequestDialog::OnKeyBack() {
    EnterLoginAccount();
    return 1;
}

template <class Answer>
void AccountRequestDialog::Ask(Frame request, std::function<void(const Answer&)> on_answer) {
    const auto send = [this, kept = OwnedFrame(request)] { link_.Send(kept); };
    link_.ConnectToLoginServer(send, [this, on_answer](Frame frame) {
        if (const std::optional<Answer> answer = frame.As<Answer>()) {
            link_.Close();
            on_answer(*answer);
        }
    });
}

// --- Registering ---

int CSceneLoginReg::Enter(const EnterData& data) {
    using namespace tag::reg;
    CSceneBase::Enter(data);
    OpenForm("registerLayer", kAccountHint, kRepeatHint);
    AddField(kAccount);
    AddPasswordField(kPassword);
    AddPasswordField(kRepeat);
    return 1;
}

void CSceneLoginReg::OnOk() {
    using namespace tag::reg;
    const std::string account = TextOf(kAccount);
    const std::string password = TextOf(kPassword);

    HideHints();
    if (!std::ranges::all_of(account, IsAccountCharacter)) {
        return ShowHint(kAccountHint, GetLString(Text::kAccountBadCharacter));
    }
    if (!HasAllowedLength(account)) {
        return ShowHint(kAccountHint, GetLString(Text::kAccountBadLength, kShortest, kLongest));
    }
    if (!HasAllowedLength(password)) {
        return ShowHint(kPasswordHint, GetLString(Text::kPasswordBadLength, kShortest, kLongest));
    }
    if (!std::ranges::all_of(password, IsPasswordCharacter)) {
        return ShowHint(kPasswordHint, GetLString(Text::kPasswordBadCharacter));
    }
    if (TextOf(kRepeat) != password) return ShowHint(kRepeatHint, GetLString(Text::kPasswordsDiffer));

    const MSG_ACCOUNT_REGISTER request = {
        .login_type = EPLAT::kOwnAccount, .account = account, .password = MD5(password), .device_id = getUUID()};
    Ask<MSG_ACCOUNT_REGISTER_R>(request, [=, this](const MSG_ACCOUNT_REGISTER_R& answer) {
        if (answer.result != kSuccess) return ShowHint(kAccountHint, GetLString(Text::kRegisterRefused));
        GetLoginInfo().SetMail(account, password, "");
        EnterLoginMain();
    });
}

// --- Changing the password ---

int CSceneLoginPasswdModify::Enter(const EnterData& data) {
    using namespace tag::change;
    CSceneBase::Enter(data);
    OpenForm("changepasswordLayer", kAccountHint, kRepeatHint);
    AddField(kAccount, GetLoginInfo().GetMail());
    for (const int field : {kOld, kNew, kRepeat}) AddPasswordField(field);
    return 1;
}

void CSceneLoginPasswdModify::OnBoxData(VQBox::CVQBox&, VQBox::BoxCode code, const VQBox::BoxData& data) {
    using namespace tag::change;
    if (IsOkOf(Text::kPasswordChanged, code, data)) EnterLoginAccount();
    if (IsOkOf(Text::kPasswordChangeRefused, code, data)) {
        for (const int field : {kOld, kNew, kRepeat}) ClearField(field);
    }
}

void CSceneLoginPasswdModify::OnOk() {
    using namespace tag::change;
    const std::string account = TextOf(kAccount);
    const std::string old_password = TextOf(kOld);
    const std::string new_password = TextOf(kNew);

    HideHints();
    if (account.empty()) return ShowHint(kAccountHint);
    if (old_password.empty()) return ShowHint(kOldHint);
    if (new_password.empty()) return ShowHint(kNewHint);
    if (TextOf(kRepeat) != new_password) return ShowHint(kRepeatHint);

    const MSG_ACCOUNT_MODIFY_PASSWD request = {
        .account = account, .old_password = MD5(old_password), .new_password = MD5(new_password)};
    Ask<MSG_ACCOUNT_MODIFY_PASSWD_R>(request, [=, this](const MSG_ACCOUNT_MODIFY_PASSWD_R& answer) {
        HideHints();
        if (answer.result != kSuccess) return ShowAccountBox(*this, Text::kPasswordChangeRefused);
        GetLoginInfo().SetMail(account, new_password, "");
        ShowAccountBox(*this, Text::kPasswordChanged);
    });
}

}  // namespace VQScene
