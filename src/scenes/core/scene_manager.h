// The one layer under which every screen builds its nodes. It switches screens, drives the current one, and keeps
// what outlasts a switch: the heartbeat, the play-time clocks, the broadcast line and the loading box.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "core/vq_public.h"
#include "engine/layer.h"
#include "scenes/core/broadcast_line.h"
#include "scenes/core/scene_routes.h"

namespace engine {
class Director;
}

namespace VQScene {

class CSceneBase;
class ScreenTable;

class CSceneManager : public engine::Layer, public CVQPublic, public SceneRoutes {
public:
    CSceneManager();
    ~CSceneManager() override;

    // Runs the engine's scene and enters the first screen.
    bool Init();
    // Runs twice a frame: once by itself, and once from the application's update.
    void update(float seconds);

    // Each returns the screen entered. A status without a screen gives null and changes nothing.
    CSceneBase* ReplaceScene(ESTATUS status, const EnterData& data = {});
    CSceneBase* PushScene(ESTATUS status, const EnterData& data = {});
    // The screen below is entered afresh, with the data it had. Null when there is none.
    CSceneBase* PopScene();

    CSceneBase* GetStatus(ESTATUS status) const;
    CSceneBase* GetCurrScene() const { return stack_.empty() ? nullptr : stack_.back().screen; }
    // What the current screen was entered with.
    EnterData GetCurrEnterData() const { return stack_.empty() ? EnterData() : stack_.back().data; }
    engine::Node* GetEngineScene() const { return parent(); }
    static engine::Director& GetDirector();
    BroadcastLine& GetBroadcastLine() { return broadcast_line_; }

    // The loading box takes every touch until it is released or the screen is left.
    void ShowLoadingBox();
    void ReleaseLoading();

    // Sends the heartbeat when it is due.
    void SendHeartBeat();

    // These go to the current screen.
    void OnShareSDKLoginSucceed();
    void OnShareSDKLoginFailed();
    void OnShareSDKLoginCancel();
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    void touchesBegan(std::span<const engine::Touch> touches) override;
    void touchesMoved(std::span<const engine::Touch> touches) override;
    void touchesEnded(std::span<const engine::Touch> touches) override;
    void touchesCancelled(std::span<const engine::Touch> touches) override;
    void keyBackClicked() override;

private:
    struct Entry {
        CSceneBase* screen;
        EnterData data;
    };

    void InitAStatus();
    void ClearAStatus();
    CSceneBase* EnterTop();
    ESTATUS LeaveTop();
    void KeepPlayTime(ESTATUS entered);

    std::unique_ptr<ScreenTable> screens_;
    std::vector<Entry> stack_;  // The current screen is the last.
    std::optional<std::time_t> pve_since_;
    std::optional<std::time_t> chess_since_;
    std::time_t last_heartbeat_ = 0;
    BroadcastLine broadcast_line_;
    engine::Weak<engine::Node> loading_box_;
};

}  // namespace VQScene
