// What an operator chooses for a release. The host may change these before the application starts.
#pragma once

#include <string>

struct GameSettings {
    std::string login_address = "127.0.0.1";  // Dotted IPv4.
    std::string update_url = "http://127.0.0.1:8080/download/test";
    // Shown after "客服热线" in the settings. A local build has nobody to answer a call.
    std::string support_number = "本地版本未开通";
};

inline GameSettings g_settings;
