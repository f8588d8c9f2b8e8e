/*
 * Carries the store channel's callbacks over to the main thread, where they fill in the share SDK
 * object and then call its matching handler. OnMainThread is the one way across, so no callback
 * touches that object on its own thread. The payment result of OnPaxoCallBack stays where it
 * arrives and is only logged.
 */
#include "sdk/channel_callbacks.h"

#include "core/game_app.h"
#include "engine/director.h"
#include "lib/log.h"
#include "sdk/share_sdk.h"

namespace {

using VQObj::CVQShareSDK;

enum PaxoResult { kPaxoFailed = -1, kPaxoPaid = 0, kPaxoCancelled = 2, kPaxoBadArgument = 3 };

void OnMainThread(std::function<void(CVQShareSDK&)> effect) {
    engine::post([effect = std::move(effect)] {
        // Checked when the task runs, not when it is posted, because the game may be gone by then.
        if (g_pGame) effect(g_pGame->GetShareSDK());
    });
}

}  // namespace

void ThreadLogin(bool success, int platform, const std::optional<std::string>& account_name) {
    VQLib::Log("ThreadLogin({},{})", int{success}, platform);
    // Copies the name, since the caller's string may no longer exist when this runs. Without a
    // name even a successful login counts as failed.
    OnMainThread([=](CVQShareSDK& sdk) {
        if (!success || !account_name) return sdk.OnFailed();
        sdk.SetPlatId(static_cast<VQMSG::EPLAT>(platform));
        sdk.SetPlatName(*account_name);
        sdk.OnSucceed();
    });
}

void Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_OnZVLoginCallBack(std::string session) {
    OnMainThread([session = std::move(session)](CVQShareSDK& sdk) {
        sdk.session_id = session;
        sdk.OnSucceed();
    });
}

void Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_ZVPlatform_OnZVPayCallBack(std::string order_id, float amount) {
    OnMainThread([order_id = std::move(order_id), amount](CVQShareSDK& sdk) {
        sdk.pay_order_id = order_id;
        // The order and amount must be set before OnPaySuccess, so that it finds this payment's
        // values.
        sdk.pay_amount = amount;
        sdk.OnPaySuccess();
    });
}

void OnZVExitGame() {
    OnMainThread(&CVQShareSDK::OnExitGame);
}

void OnZVContinueGame() {
    OnMainThread(&CVQShareSDK::OnContinueGame);
}

void OnPaxoCallBack(int result) {
    constexpr std::pair<PaxoResult, std::string_view> kEndings[] = {
        {kPaxoPaid, "OK"}, {kPaxoCancelled, "user cancel"}, {kPaxoBadArgument, "arg wrong"}, {kPaxoFailed, "fail"}};

    VQLib::Log("com_vq_tolvan_FQPayClass_OnPaxoCallBack function Call ");
    // A code outside the table, such as 1, logs no ending.
    for (const auto& [code, ending] : kEndings) {
        if (code == result) VQLib::Log("Java_com_vq_tolvan_FQPayClass_OnPaxoCallBack-------pay {}", ending);
    }
}
