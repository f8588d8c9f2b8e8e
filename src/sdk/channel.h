// The calls from the game to the store channel and the device. On a phone they reach static methods of the app's Java
// classes; the desktop host installs a sandbox in their place. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class Channel {
public:
    struct Method {
        const char* java_class;
        const char* name;
        const char* signature;
    };
    using Argument = std::variant<int, float, std::string_view>;

    virtual ~Channel() = default;

    // The method's answer, which is empty for one that returns nothing; nullopt when there is no such method.
    virtual std::optional<std::string> Call(const Method& method, std::span<const Argument> arguments) = 0;
};

// Replaces the process's channel; null leaves it without one.
void InstallChannel(std::shared_ptr<Channel> channel);

// Each of these says whether the channel has the method.
bool ZVInitSDK();
bool ZVSDKLogin();
bool ZVSDKLoginOut();
bool ZVPay(std::string_view account_id, std::string_view nick, float amount, int server_id);
bool ZVCallReturnKey();
bool ZVSdkSubmitExtendData(std::string_view role_id, std::string_view role_name, std::string_view level, int server_id,
                           std::string_view server_name);
bool SetPayParam(std::string_view account_id, std::string_view pay_token, std::string_view zone);
bool ReChargeGold(int amount);
bool SaveGoods(std::string_view goods, std::string_view details);
bool FQLogin();
bool TaroLogin();

// Each of these is empty when the channel cannot tell.
std::string getDriverModel();
std::string getDriverOSVersion();
std::string getUUID();
std::string getDeviceId();
