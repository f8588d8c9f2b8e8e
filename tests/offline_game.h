// The real application on the real content, with no server to reach: for tests that need no more than its services.
#pragma once

#include "app/app_delegate.h"
#include "core/game_app.h"
#include "core/settings.h"
#include "lib/files.h"
#include "temp_folder.h"

namespace test {

class OfflineGame {
public:
    OfflineGame() { Start(); }

    // Ends the run before, if any. The home folder stays.
    void Start(engine::Size frame = {640, 1136},
               const std::filesystem::path& package = VQLib::ContentFolder() / "package") {
        director_.reset();
        g_settings = {.login_address = "", .update_url = ""};
        director_.emplace(
            engine::Director::Options{.package_folder = package, .writable_folder = home_.Path(), .frame_size = frame});
        director_->run(std::make_unique<AppDelegate>());
    }
    void Frame() { director_->step(1.f / 60); }

    const std::filesystem::path& Home() const { return home_.Path(); }

private:
    TempFolder home_;
    std::optional<engine::Director> director_;
};

}  // namespace test
