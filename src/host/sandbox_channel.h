// Stands in for a store channel on the desktop: it signs in one local account per home folder and approves every
// payment at once. No money is involved. Install it with `InstallChannel` before the application starts.
#pragma once

#include "sdk/channel.h"

class SandboxChannel : public Channel {
public:
    std::optional<std::string> Call(const Method& method, std::span<const Argument> arguments) override;

    // The session with which this home folder signs in; the same in every run.
    static std::string Session();
};
