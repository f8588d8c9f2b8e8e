/*
 * Keeps the store channel's sign-in state and passes requests on to the native bridge or the
 * engine's director. The platform id steers it: the login view, the logout and the password digest
 * act for `kZv` alone, while both social logins set `kFq` before they start.
 */
#include "sdk/share_sdk.h"

#include "engine/director.h"
#include "lib/utf8.h"
#include "sdk/channel.h"

namespace VQObj {
namespace {

constexpr size_t kMaxPlatformNameBytes = 259;
constexpr size_t kMaxNickNameBytes = 32;

using VQMSG::EPLAT;

}  // namespace

void CVQShareSDK::CallPlaformLoginView() {
    if (platform_ == EPLAT::kZv) ZVSDKLogin();
}

void CVQShareSDK::InitFQ() {
    BeginSocialLogin();
    FQLogin();
}

void CVQShareSDK::InitTaroWeb() {
    BeginSocialLogin();
    TaroLogin();
}

// Runs before the request goes out, so names left from an earlier account cannot be taken for the
// new one's.
void CVQShareSDK::BeginSocialLogin() {
    platform_ = EPLAT::kFq;
    platform_name_.clear();
    nick_name_.clear();
}

void CVQShareSDK::LoginOut() {
    if (platform_ != EPLAT::kZv) return;
    ZVSDKLoginOut();
    account_id.clear();
    account_nick.clear();
}

// The animation stays stopped until the player answers: `OnContinueGame` starts it again,
// `OnExitGame` ends the director.
void CVQShareSDK::OnAndroidReturnClick() {
    ZVCallReturnKey();
    engine::director().stopAnimation();
}

void CVQShareSDK::OnExitGame() {
    engine::director().end();
}

void CVQShareSDK::OnContinueGame() {
    engine::director().startAnimation();
}

void CVQShareSDK::FormPassward() {
    if (platform_ == EPLAT::kZv) password_digest = MD5(account_id);
}

void CVQShareSDK::SetPlatName(std::string_view name) {
    platform_name_ = VQLib::CutAtCharacter(name, kMaxPlatformNameBytes);
}

void CVQShareSDK::SetNickName(std::string_view name) {
    nick_name_ = VQLib::CutAtCharacter(name, kMaxNickNameBytes);
}

}  // namespace VQObj

std::string AbridgedAccount(std::string_view account_id) {
    constexpr size_t kShownBytes = 3;
    return std::string(VQLib::CutAtCharacter(account_id, kShownBytes)) + "...";
}
