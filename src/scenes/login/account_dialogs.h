// The three dialogs of the game's own accounts: logging in, registering and changing the password. They lead only to
// each other and back to the login screen. Of a typed password only the digest is sent or stored.
#pragma once

#include "net/account_messages.h"
#include "scenes/core/scene_base.h"
#include "scenes/login/login_link.h"

namespace VQScene {

// A form of edit boxes with a back button, an OK button and a link to a server.
class AccountDialog : public CSceneBase {
public:
    using CSceneBase::CSceneBase;

protected:
    // Hides the hints, whose tags run from `first_hint` to `last_hint`.
    void OpenForm(std::string_view layout, int first_hint, int last_hint);
    void AddField(int tag, std::string_view text = {});
    void AddPasswordField(int tag);
    std::string TextOf(int tag) const;
    void ClearField(int tag);
    void HideHints();
    void ShowHint(int tag);
    void ShowHint(int tag, std::string_view text);

    engine::Weak<engine::Node> root_;
    LoginLink link_;

private:
    virtual void OnOk() = 0;

    int first_hint_ = 0;
    int last_hint_ = 0;
};

class CSceneLoginAccount : public AccountDialog {
public:
    using AccountDialog::AccountDialog;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnKeyBack() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

private:
    void OnOk() override;
    void CloseAndGo(void (*enter)());
};

// A form that is sent to the login server, and that leads back to the account dialog.
class AccountRequestDialog : public AccountDialog {
public:
    using AccountDialog::AccountDialog;

    int Leave() override;
    int Update() override;
    int OnKeyBack() override;

protected:
    // Sends the request on a fresh connection, which closes when the answer has come.
    template <class Answer>
    void Ask(VQMSG::Frame request, std::function<void(const Answer&)> on_answer);
};

class CSceneLoginReg : public AccountRequestDialog {
public:
    using AccountRequestDialog::AccountRequestDialog;

    int Enter(const EnterData& data) override;

private:
    void OnOk() override;
};

class CSceneLoginPasswdModify : public AccountRequestDialog {
public:
    using AccountRequestDialog::AccountRequestDialog;

    int Enter(const EnterData& data) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

private:
    void OnOk() override;
};

}  // namespace VQScene
