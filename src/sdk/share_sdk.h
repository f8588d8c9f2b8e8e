// The state of the store channel: who is signed in through it and what is being paid.
// The operations that reach up to the screens and the player's state are in app/share_sdk_wiring.cpp.
#pragma once

#include <string>
#include <string_view>

#include "core/vq_public.h"
#include "net/codes.h"

namespace VQObj {

class CVQShareSDK : public CVQPublic {
public:
    // What the publishing SDK tells of its account. The tokens are never logged.
    struct PublishingAccount {
        std::string open_id;
        std::string user_id;
        std::string access_token;
        std::string pay_token;
        std::string platform;
        std::string platform_key;
        std::string description;
    };

    // No channel needs setting up on this side of the bridge.
    void InitSdk(VQMSG::EPLAT) {}
    void InitShareSDK() {}
    void CloseShareSDK() {}

    // Signing in and out. The answers arrive in a later frame.
    void CallPlaformLoginView();
    void InitFQ();
    void InitTaroWeb();
    void LoginOut();
    void OnSucceed();
    void OnCancel();
    void OnFailed();

    // Opens the channel's view for paying `pay_amount`. False without a selected server.
    bool CallPlatformPayView();
    void OnPaySuccess();

    // Tells the channel which role has entered the game.
    void SdkSubmitExtendData();

    // The channel's exit dialog, and its two answers.
    void OnAndroidReturnClick();
    void OnExitGame();
    void OnContinueGame();

    void FormPassward();
    void InitFQSDKParams() { publishing = {}; }
    void InitZvSDKParams() { session_id.clear(); }

    VQMSG::EPLAT GetPlatId() const { return platform_; }
    void SetPlatId(VQMSG::EPLAT platform) { platform_ = platform; }
    const std::string& GetPlatName() const { return platform_name_; }
    void SetPlatName(std::string_view name);
    const std::string& GetNickName() const { return nick_name_; }
    void SetNickName(std::string_view name);

    PublishingAccount publishing;
    std::string session_id;
    std::string account_id;  // Enough to log in with, so never shown or logged whole.
    std::string account_nick;
    std::string password_digest;
    std::string pay_order_id;
    float pay_amount = 0;
    // Set by the server list, so that the login screen does not ask the channel again on the way back.
    bool server_selected = false;

private:
    void BeginSocialLogin();

    VQMSG::EPLAT platform_{};
    std::string platform_name_;
    std::string nick_name_;
};

}  // namespace VQObj

// The first characters of an account id, which is all of it that a log may show.
std::string AbridgedAccount(std::string_view account_id);
