// The application object, which owns every long-lived part of the game. Most code reaches those through `CVQPublic`.
// The code is in app/game_app.cpp.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/services.h"
#include "engine/sprite.h"

using VQGameSpriteMarrageDelegate = engine::SpriteDelegate;

class CVQGameApp : public VQGameSpriteMarrageDelegate {
public:
    // `g_pGame` points to the object for as long as it lives.
    CVQGameApp();
    ~CVQGameApp() override;

    // Start-up, given the device's frame in pixels. False when the tables or the first screen fail.
    bool Init(int width, int height);
    // Log-out: a fresh player takes the place of the old one.
    VQObj::CObjPlayer& Init();
    void update(float seconds);
    bool HasStarted() const { return started_; }

    VQNet::CVQTCPClt& GetTCPClt() { return *tcp_client_; }
    VQData::CDataManager& GetData() { return *data_; }
    VQObj::CObjPlayer& GetPlayer() { return *player_; }
    VQScene::CSceneManager& GetScene() { return *scene_manager_.get(); }
    VQWav::CSound& GetSound() { return *sound_; }
    VQObj::CInfoLogin& GetLoginInfo() { return *login_info_; }
    VQObj::CVQShareSDK& GetShareSDK() { return *share_sdk_; }
    VQObj::CLocalVersionIni& GetLocalVersionIni() { return *versions_; }

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const std::string& GetLYOI() const { return layout_folder_; }

    // The last frames of their kinds, kept for screens that are entered later.
    VQMSG::MSG_FIGHT_ADD_PVP_R& GetOldFightAddPvpR();
    VQMSG::MSG_FIGHT_ADD_PVP_R& GetFightAddPvpR();
    VQMSG::MSG_FIGHT_GET_LIST_R& GetFightListR();
    VQMSG::MSG_FIGHT_GET_CHOUREN_R& GetFightChouRenR();
    VQMSG::MSG_BROADCAST_R& GetBroadcastR();

    // Broadcasts wait until the in-game frame has been shown once.
    bool IsMainScreenShown() const { return main_screen_shown_; }
    void SetMainScreenShown() { main_screen_shown_ = true; }
    bool GetHasLoginSDK() const { return has_login_sdk_; }
    void SetHasLoginSDK(bool logged_in) { has_login_sdk_ = logged_in; }
    int GetSDKPlat() const { return sdk_platform_; }
    void InitSDKPlat();

    // Each copies a file of the game to the one temporary file of the writable folder and returns that file's path.
    // The second also unscrambles a table that is marked as scrambled.
    static std::optional<std::string> CopyResFile(std::string_view file);
    static std::optional<std::string> CopyResCSVFile(std::string_view file);

    // Placeholders that wait for a picture to arrive in the writable folder.
    void AddSprite(engine::Sprite* sprite, std::string file, int view_id = 0);
    void RemoveSprite(engine::Sprite* sprite) override;
    void ClearSpriteByViewPoint(int view_id);
    void DownloadSpriteUpdate();
    size_t WaitingSpriteCount() const { return waiting_sprites_.size(); }

private:
    struct Sprite_listItem {
        void UpdateSpriteFrame() const;

        engine::Sprite* sprite;  // Leaves the list through `RemoveSprite` when it is destroyed.
        std::string file;
        int view_id;
    };
    struct CachedFrames;

    void DropWaitingSprites(const std::function<bool(const Sprite_listItem&)>& is_done);

    std::unique_ptr<VQObj::CInfoLogin> login_info_;
    std::unique_ptr<VQObj::CVQShareSDK> share_sdk_;
    std::unique_ptr<VQObj::CLocalVersionIni> versions_;
    std::unique_ptr<CachedFrames> frames_;
    std::unique_ptr<VQNet::CVQTCPClt> tcp_client_;
    std::unique_ptr<VQData::CDataManager> data_;
    std::unique_ptr<VQObj::CObjPlayer> player_;
    engine::Ref<VQScene::CSceneManager> scene_manager_;
    std::unique_ptr<VQWav::CSound> sound_;

    std::list<Sprite_listItem> waiting_sprites_;
    std::string layout_folder_;
    int width_ = 0;
    int height_ = 0;
    int sdk_platform_ = 0;
    bool started_ = false;
    bool main_screen_shown_ = false;
    bool has_login_sdk_ = false;
};

extern CVQGameApp* g_pGame;
