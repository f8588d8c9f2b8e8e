/*
 * Names the Java class, method and signature behind each call of the game and passes them to the
 * installed channel. Tell reduces the result to whether the call went through, while Ask returns
 * its text. Everything rests on g_installed, so InstallChannel has to come first; without a
 * channel Tell gives false and Ask an empty text.
 */
#include "sdk/channel.h"

#include <initializer_list>

#include "lib/log.h"

namespace {

constexpr char kChannelClass[] = "com/vq/vorn/zv/tolvan";
constexpr char kPayClass[] = "com/vq/vorn/tolvan";
constexpr char kSocialClass[] = "com/vq/tolvan/tolvan";
// JNI signatures: arguments stand in the brackets and the result after them, V for none.
constexpr char kAction[] = "()V";
constexpr char kQuestion[] = "()Ljava/lang/String;";

struct Installed {
    std::shared_ptr<Channel> channel;
    std::string device_model;
    std::string system_version;
} g_installed;

// Having no channel looks the same as having no such method. The arguments live only as long as
// this call, so a channel must copy what it wants to keep.
std::optional<std::string> Call(const Channel::Method& method, std::initializer_list<Channel::Argument> arguments) {
    if (!g_installed.channel) return std::nullopt;
    return g_installed.channel->Call(method, {arguments.begin(), arguments.size()});
}

// Tests that there is an answer, not what it says: an empty text still counts as true.
bool Tell(const Channel::Method& method, std::initializer_list<Channel::Argument> arguments = {}) {
    return Call(method, arguments).has_value();
}

std::string Ask(const char* java_class, const char* name) {
    return Call({java_class, name, kQuestion}, {}).value_or("");
}

// Only a text that is not empty is remembered; after an empty answer the next call asks again.
std::string AskUntilKnown(std::string& known, const char* name) {
    if (known.empty()) known = Ask(kChannelClass, name);
    return known;
}

}  // namespace

void InstallChannel(std::shared_ptr<Channel> channel) {
    // Assigning the whole struct also clears the remembered model and version, which belonged to
    // the previous channel.
    g_installed = {std::move(channel)};
}

bool ZVInitSDK() {
    return Tell({kChannelClass, "ZVInitSDK", kAction});
}

bool ZVSDKLogin() {
    return Tell({kChannelClass, "ZVLogin", kAction});
}

bool ZVSDKLoginOut() {
    return Tell({kChannelClass, "ZVLogoutStatic", kAction});
}

bool ZVPay(std::string_view account_id, std::string_view nick, float amount, int server_id) {
    return Tell({kChannelClass, "ZVPay", "(Ljava/lang/String;Ljava/lang/String;FI)V"},
                {account_id, nick, amount, server_id});
}

bool ZVCallReturnKey() {
    return Tell({kChannelClass, "ZVExitStatic", kAction});
}

bool ZVSdkSubmitExtendData(std::string_view role_id, std::string_view role_name, std::string_view level, int server_id,
                           std::string_view server_name) {
    return Tell({kChannelClass, "ZVSdkSubmitExtendDataStatic",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V"},
                {role_id, role_name, level, server_id, server_name});
}

bool SetPayParam(std::string_view account_id, std::string_view pay_token, std::string_view zone) {
    return Tell({kPayClass, "SetPayParam", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                {account_id, pay_token, zone});
}

bool ReChargeGold(int amount) {
    return Tell({kPayClass, "RechargeGold", "(I)V"}, {amount});
}

bool SaveGoods(std::string_view goods, std::string_view details) {
    return Tell({kPayClass, "SaveGoods", "(Ljava/lang/String;Ljava/lang/String;)V"}, {goods, details});
}

bool FQLogin() {
    return Tell({kSocialClass, "FQLoginStatic", kAction});
}

bool TaroLogin() {
    return Tell({kSocialClass, "TaroLoginStatic", kAction});
}

std::string getDriverModel() {
    return AskUntilKnown(g_installed.device_model, "getAndroidModel");
}

std::string getDriverOSVersion() {
    return AskUntilKnown(g_installed.system_version, "getAndroidVersion");
}

std::string getUUID() {
    // Logs the remembered values without asking for them, so they are empty until getDriverModel
    // and getDriverOSVersion have had an answer.
    VQLib::Log("--model-{}---", g_installed.device_model);
    VQLib::Log("--version-{}---", g_installed.system_version);
    return Ask(kChannelClass, "getUUID");
}

std::string getDeviceId() {
    return Ask(kSocialClass, "GetId");
}
