/*
 * Takes an FQ login through the publishing SDK in two stages. OnLoginNotify stores the account's
 * keys and asks the SDK for the player's own details; OnRelationNotify takes the nickname and only
 * then reports success to the share SDK object. A login that fails at the first stage is started
 * again.
 */
#include "sdk/global_callback.h"

#include <algorithm>

#include "lib/log.h"
#include "sdk/share_sdk.h"

GlobalCallback g_platform_observer;

namespace {

// Gives the first token of that type, or an empty text if the result has none.
std::string TokenOf(const JZLoginResult& result, JZLoginResult::TokenType type) {
    const auto token = std::ranges::find(result.tokens, type, &JZLoginResult::Token::type);
    return token == result.tokens.end() ? "" : token->value;
}

}  // namespace

void GlobalCallback::OnLoginNotify(const JZLoginResult& result) {
    VQLib::Log("Hexora  cpp: OnLoginNotify: flag:{} platform:{} OpenId:{}, Token Size: {}", result.flag,
               result.platform, AbridgedAccount(result.open_id), result.tokens.size());
    if (result.platform != JZPlatform::kFQ) return;

    switch (result.flag) {
        case JZLoginResult::kSucceeded:
            // Replaced as a whole, so nothing of an earlier account remains beside the new keys.
            CVQPublic::GetShareSDK().publishing = {.open_id = result.open_id,
                                                   .user_id = result.user_id,
                                                   .access_token = TokenOf(result, JZLoginResult::kAccessToken),
                                                   .pay_token = TokenOf(result, JZLoginResult::kPayToken),
                                                   .platform = result.platform_name,
                                                   .platform_key = result.platform_key,
                                                   .description = result.description};
            if (JZPlatform::instance) JZPlatform::instance->JZQueryFQMyInfo();
            VQLib::Log("login suceess!!!!!!!!!!!!!!!!{}", result.flag);
            break;
        case JZLoginResult::kNoAccessToken:
        case JZLoginResult::kLoginFailed:
            fqSDKLogin();
            VQLib::Log("login Fail!!!!!!!!!!!!!!!!{}", result.flag);
            break;
        // Having no stored login is no failure, so the login starts without a log line. Flags not
        // listed here do nothing.
        case JZLoginResult::kNoStoredLogin:
            fqSDKLogin();
            break;
    }
}

void GlobalCallback::OnRelationNotify(const JZRelationResult& result) {
    if (result.flag != JZLoginResult::kSucceeded) return;
    VQObj::CVQShareSDK& sdk = CVQPublic::GetShareSDK();
    // With no names in the list the former nickname stays, and the login still succeeds.
    if (!result.nick_names.empty()) sdk.account_nick = result.nick_names.front();
    sdk.OnSucceed();
    VQLib::Log("get nick name success !!!!!!!!!!!!!!!!");
}

void fqSDKLogin() {
    // Does nothing until the SDK's instance exists.
    if (JZPlatform::instance) JZPlatform::instance->JZLogin(JZPlatform::kFQ);
}

void fqSDKLoginOut() {
    if (JZPlatform::instance) JZPlatform::instance->JZLogout();
    // The game's own login data is reset even when there is no SDK instance to log out of.
    CVQPublic::GetShareSDK().InitFQSDKParams();
}
