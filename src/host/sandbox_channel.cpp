/*
 * Answers the game's calls to its channel without leaving the process. `Call` picks the answer by
 * method name: queries return their text, while login, payment and exit run the matching callback
 * before `Call` itself returns. Session and device texts are kept in the settings.
 */
#include "host/sandbox_channel.h"

#include <random>

#include <fmt/format.h>

#include "engine/director.h"
#include "engine/settings.h"
#include "sdk/channel_callbacks.h"

namespace {

constexpr size_t kAmountOfPay = 2;  // Its place among the arguments.

// Drawn from the system, since the game's generator repeats itself when its seed does.
std::string UniqueText() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string StoredUniqueText(std::string_view key) {
    engine::Settings& settings = engine::director().settings();
    // Made at the first request and flushed at once, so that the next run finds the same text even
    // after a crash.
    if (settings.getString(key).empty()) {
        settings.setString(key, UniqueText());
        settings.flush();
    }
    return settings.getString(key);
}

}  // namespace

std::string SandboxChannel::Session() {
    return StoredUniqueText("sandbox_session");
}

std::optional<std::string> SandboxChannel::Call(const Method& method, std::span<const Argument> arguments) {
    const std::string_view name = method.name;
    if (name == "getAndroidModel") return "desktop";
    if (name == "getAndroidVersion") return "Linux";
    if (name == "getUUID" || name == "GetId") return StoredUniqueText("sandbox_device");

    if (name == "ZVLogin") {
        Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_OnZVLoginCallBack(Session());
    } else if (name == "ZVPay") {
        const float amount = std::get<float>(arguments[kAmountOfPay]);
        Cpp_Java_com_plexa_zvgamesdk_ZVPlatform_ZVPlatform_OnZVPayCallBack(UniqueText(), amount);
    } else if (name == "ZVExitStatic") {
        OnZVExitGame();
    } else {
        // Tells an unknown method apart from one that was handled but has nothing to answer, which
        // returns an empty text.
        return std::nullopt;
    }
    return "";
}
