#include "core/game_app.h"

#include <cstdio>

#include <unistd.h>

#include "app/aspect.h"
#include "core/sound.h"
#include "data/data_manager.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/scheduler.h"
#include "lib/files.h"
#include "net/arena_messages.h"
#include "net/player_messages.h"
#include "net/tcp_client.h"
#include "scenes/core/scene_manager.h"
#include "sdk/share_sdk.h"
#include "state/info_login.h"
#include "state/player.h"
#include "update/local_version_ini.h"

CVQGameApp* g_pGame = nullptr;

namespace {

engine::Files& Files() {
    return engine::director().files();
}

// Read back at once and never again, so it need not be written atomically. The last copy is written over and cut to
// length, not emptied first: the file system sends a file that was emptied and written again to the disk as it
// closes, and emptying it for the next table would wait for that.
std::optional<std::string> WriteTemporaryCopy(std::string_view content) {
    const std::string path = fmt::format("{}config.tmp", Files().writableFolder());
    const auto open_copy = [&path] {
        std::FILE* file = std::fopen(path.c_str(), "r+b");
        return file ? file : std::fopen(path.c_str(), "wb");
    };
    std::FILE* file = open_copy();
    if (!file) file = open_copy();
    if (!file) return std::nullopt;

    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && ftruncate(fileno(file), static_cast<off_t>(content.size())) == 0;
    return std::fclose(file) == 0 && written ? std::optional(path) : std::nullopt;
}

// The first line reads "login_plat=<number>".
int ParsePlatform(std::string_view file) {
    constexpr size_t kKeyLength = 11;
    constexpr size_t kMaxNumberLength = 9;
    const std::string_view line = file.substr(0, file.find('\n'));
    std::string_view number = line.substr(std::min(line.size(), kKeyLength), kMaxNumberLength);
    return VQLib::TakeInteger(number).value_or(0);
}

}  // namespace

struct CVQGameApp::CachedFrames {
    VQMSG::MSG_FIGHT_ADD_PVP_R old_pvp_record;
    VQMSG::MSG_FIGHT_ADD_PVP_R pvp_record;
    VQMSG::MSG_FIGHT_GET_LIST_R opponents;
    VQMSG::MSG_FIGHT_GET_CHOUREN_R enemies;
    VQMSG::MSG_BROADCAST_R broadcast;
};

CVQGameApp::CVQGameApp() {
    // Set first, so that each part can reach those made before it.
    g_pGame = this;
    login_info_ = std::make_unique<VQObj::CInfoLogin>();
    share_sdk_ = std::make_unique<VQObj::CVQShareSDK>();
    versions_ = std::make_unique<VQObj::CLocalVersionIni>(Files().writableFolder());
    frames_ = std::make_unique<CachedFrames>();
    tcp_client_ = std::make_unique<VQNet::CVQTCPClt>();
    data_ = std::make_unique<VQData::CDataManager>();
    player_ = std::make_unique<VQObj::CObjPlayer>();
    scene_manager_ = engine::make<VQScene::CSceneManager>();
    sound_ = std::make_unique<VQWav::CSound>();
}

CVQGameApp::~CVQGameApp() {
    // The screens go now, while all that they may reach for is still there.
    scene_manager_ = nullptr;
    engine::releaseFrameObjects();

    sound_.reset();
    tcp_client_.reset();
    player_.reset();
    g_pGame = nullptr;
}

bool CVQGameApp::Init(int width, int height) {
    width_ = width;
    height_ = height;
    InitSDKPlat();
    layout_folder_ = DesignFor(engine::director().designSize()).layout_folder;
    login_info_->Init();
    if (!data_->InitClient(Files().writableFolder(), CopyResCSVFile) || !scene_manager_->Init()) return false;

    tcp_client_->Init();
    engine::director().scheduler().addUpdate(this, 0, [this](float seconds) { update(seconds); });
    started_ = true;
    return true;
}

VQObj::CObjPlayer& CVQGameApp::Init() {
    player_ = std::make_unique<VQObj::CObjPlayer>();
    return *player_;
}

void CVQGameApp::update(float seconds) {
    tcp_client_->Update();
    // The manager also runs by itself, so a frame handles up to two messages.
    scene_manager_->update(seconds);
}

VQMSG::MSG_FIGHT_ADD_PVP_R& CVQGameApp::GetOldFightAddPvpR() {
    return frames_->old_pvp_record;
}

VQMSG::MSG_FIGHT_ADD_PVP_R& CVQGameApp::GetFightAddPvpR() {
    return frames_->pvp_record;
}

VQMSG::MSG_FIGHT_GET_LIST_R& CVQGameApp::GetFightListR() {
    return frames_->opponents;
}

VQMSG::MSG_FIGHT_GET_CHOUREN_R& CVQGameApp::GetFightChouRenR() {
    return frames_->enemies;
}

VQMSG::MSG_BROADCAST_R& CVQGameApp::GetBroadcastR() {
    return frames_->broadcast;
}

void CVQGameApp::InitSDKPlat() {
    const std::optional<std::string> copy = CopyResFile("data/config/login_plat.ini");
    const std::optional<std::string> content = copy ? VQLib::ReadFile(*copy) : std::nullopt;
    sdk_platform_ = content ? ParsePlatform(*content) : 0;
}

std::optional<std::string> CVQGameApp::CopyResFile(std::string_view file) {
    const std::optional<std::string> content = Files().read(file);
    return content ? WriteTemporaryCopy(*content) : std::nullopt;
}

std::optional<std::string> CVQGameApp::CopyResCSVFile(std::string_view file) {
    // Not through the search paths, where a damaged download would hide the packaged table it falls back to.
    const bool downloaded = file.starts_with(Files().writableFolder());
    const std::string path = fmt::format("{}{}", downloaded ? "" : Files().packageFolder(), file);
    std::optional<std::string> content = VQLib::ReadFile(path);
    return content ? WriteTemporaryCopy(VQLib::UnscrambleTable(std::move(*content))) : std::nullopt;
}

void CVQGameApp::AddSprite(engine::Sprite* sprite, std::string file, int view_id) {
    if (!sprite) return;
    sprite->setDelegate(this);
    waiting_sprites_.push_back({sprite, std::move(file), view_id});
}

void CVQGameApp::RemoveSprite(engine::Sprite* sprite) {
    waiting_sprites_.remove_if([sprite](const Sprite_listItem& item) { return item.sprite == sprite; });
    if (sprite) sprite->setDelegate(nullptr);
}

void CVQGameApp::ClearSpriteByViewPoint(int view_id) {
    DropWaitingSprites([view_id](const Sprite_listItem& item) { return item.view_id == view_id; });
}

void CVQGameApp::DownloadSpriteUpdate() {
    DropWaitingSprites([](const Sprite_listItem& item) {
        const bool arrived = access((Files().writableFolder() + item.file).c_str(), F_OK) == 0;
        if (arrived) item.UpdateSpriteFrame();
        return arrived;
    });
}

void CVQGameApp::DropWaitingSprites(const std::function<bool(const Sprite_listItem&)>& is_done) {
    const auto dropped = waiting_sprites_.remove_if([&](const Sprite_listItem& item) {
        if (!is_done(item)) return false;
        item.sprite->setDelegate(nullptr);
        return true;
    });
    if (dropped == 0) return;
    // A sprite that also waits for another file must still report its destruction.
    for (const Sprite_listItem& item : waiting_sprites_) item.sprite->setDelegate(this);
}

void CVQGameApp::Sprite_listItem::UpdateSpriteFrame() const {
    if (engine::Texture* picture = engine::director().assets().texture(file)) {
        sprite->setFrame(engine::make<engine::SpriteFrame>(picture, engine::Rect{{}, sprite->contentSize()}));
    }
}
