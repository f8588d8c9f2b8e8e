/*
 * Brings the game up when the engine launches it, and pauses and resumes it as the app leaves and
 * returns to the screen. Launching prepares the writable folder, then the screen's design size,
 * and only then makes the game, which reads both.
 */
#include "app/app_delegate.h"

#include <sys/stat.h>

#include "app/aspect.h"
#include "core/game_app.h"
#include "core/settings.h"
#include "core/sound.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "lib/log.h"
#include "update/local_version_ini.h"

namespace {

// Where downloads land, each after its parent.
constexpr const char* kDownloadFolders[] = {"data",
                                            "data/config",
                                            "data/scene",
                                            "data/scene/images",
                                            "data/scene/images/cardBigName",
                                            "data/scene/images/cards",
                                            "data/scene/images/cardsmall",
                                            "data/scene/images/hero",
                                            "data/scene/images/skillcard"};

// The result is ignored: from the second launch on the folders exist, and mkdir fails without
// harm.
void do_mkdir(const std::string& path) {
    mkdir(path.c_str(), S_IRWXU);
}

void PrepareWritableFolder(engine::Director& director) {
    const std::string& folder = director.files().writableFolder();
    VQLib::Log("54:writepath=");
    director.settings().setString("writePath", folder);
    director.settings().flush();
    VQLib::Log("66:writepath={}", folder);

    director.files().addSearchPath(folder);
    // The names are joined without a separator, so the writable folder's path has to end in a
    // slash.
    for (const char* below : kDownloadFolders) do_mkdir(folder + below);
}

}  // namespace

// Defined here, where CVQGameApp is a complete type, as the unique_ptr needs in order to delete
// it.
AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::launch() {
    engine::Director& director = engine::director();
    PrepareWritableFolder(director);

    const engine::Size frame = director.frameSize();
    director.setFrameInterval(1.f / 60);
    // Must precede the game's Init, which picks its layout folder from this size. A frame of 750
    // by 1334 has a ratio of about 1.78 and gets 640 by 1136.
    director.setDesignSize(DesignFor(frame).size);

    game_ = std::make_unique<CVQGameApp>();
    game_->Init(static_cast<int>(frame.width), static_cast<int>(frame.height));
    game_->GetLocalVersionIni().Downloader().DownLoadVersionIni(g_settings.update_url);
    return true;
}

void AppDelegate::enterBackground() {
    engine::director().stopAnimation();
    if (game_) game_->GetSound().Pause();
}

void AppDelegate::enterForeground() {
    engine::director().startAnimation();
    if (game_) game_->GetSound().Resume();
}
