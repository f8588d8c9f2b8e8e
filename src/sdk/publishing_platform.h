// As much of the publishing SDK's native interface as the game knows. The SDK is not part of the game: an edition that
// ships with it implements `JZPlatform` and registers the game's observer. The present editions do neither.
#pragma once

#include <string>
#include <vector>

struct JZLoginResult {
    enum Flag { kNoStoredLogin = -2, kSucceeded = 0, kNoAccessToken = 1000, kLoginFailed = 1002 };
    enum TokenType { kAccessToken = 1, kPayToken = 2 };
    struct Token {
        int type;
        std::string value;
    };

    int flag = kSucceeded;
    int platform = 0;
    std::string open_id;
    std::string user_id;
    std::vector<Token> tokens;
    std::string platform_name;
    std::string platform_key;
    std::string description;
};

struct JZRelationResult {
    int flag = JZLoginResult::kSucceeded;
    std::vector<std::string> nick_names;
};

class JZPlatformObserver {
public:
    virtual ~JZPlatformObserver() = default;

    virtual void OnLoginNotify(const JZLoginResult& result) = 0;
    virtual void OnShareNotify() = 0;
    virtual void OnWakeupNotify() = 0;
    virtual void OnRelationNotify(const JZRelationResult& result) = 0;
    virtual void OnLocationNotify() = 0;
    virtual void OnFeedbackNotify() = 0;
    virtual void OnCrashExtMessageNotify() = 0;
};

class JZPlatform {
public:
    static constexpr int kFQ = 2;
    // Null in an edition without the SDK.
    static inline JZPlatform* instance = nullptr;

    virtual ~JZPlatform() = default;

    virtual void JZLogin(int platform) = 0;
    virtual void JZLogout() = 0;
    virtual void JZQueryFQMyInfo() = 0;
};
