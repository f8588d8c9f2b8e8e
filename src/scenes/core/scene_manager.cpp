/*
 * Keeps a stack of entered screens, the last of which is current, and passes it the frame updates,
 * touches, back key and login results. Replacing leaves every stacked screen, drops caches and
 * enters the new one; pushing keeps the covered screen on the stack, so that popping can enter it
 * again with its old data. The entries are bare pointers to screens the table owns, so the table
 * is built before the first switch and outlives the stack.
 */
#include "scenes/core/scene_manager.h"

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/scheduler.h"
#include "lib/clock.h"
#include "scenes/core/screen_table.h"
#include "state/player.h"
#include "ui/boxes/loading_box.h"

namespace VQScene {
namespace {

using enum SceneRoutes::ESTATUS;

constexpr std::time_t kHeartbeatSeconds = 30;

// The screens whose pictures are worth dropping from memory, and making room for.
bool IsHeavy(SceneRoutes::ESTATUS status) {
    return status == ES_ATHLETICS_JHPW_PWS || status == ES_PVE || status == ES_PVE_TOWER;
}

void PurgeCaches(bool pictures_too) {
    engine::Assets& assets = engine::director().assets();
    if (pictures_too) {
        assets.removeAllFrames();
        assets.removeAllTextures();
    }
    assets.removeAllAnimations();
}

// A clock starts anew at its area's first screen, runs on through the area's others, and is reported on leaving them.
template <class Report>
void KeepClock(std::optional<std::time_t>& since, bool at_first_screen, bool within_area) {
    const std::time_t now = VQLib::Now();
    // ES_PVE entered at 1000 sets the start, ES_PVE_CHAPTER at 1050 changes nothing, and ES_MAIN
    // at 1200 reports 1000 to 1200 and clears the clock, so that the next screen outside reports
    // nothing.
    if (at_first_screen) {
        since = now;
    } else if (since && !within_area) {
        CSceneBase::SendData(Report{.start = static_cast<uint32_t>(*since), .end = static_cast<uint32_t>(now)});
        since.reset();
    }
}

}  // namespace

void SceneRoutes::Replace(ESTATUS status, const EnterData& data) {
    CVQPublic::GetScene().ReplaceScene(status, data);
}

void SceneRoutes::Push(ESTATUS status, const EnterData& data) {
    CVQPublic::GetScene().PushScene(status, data);
}

CSceneManager::CSceneManager() {
    InitAStatus();
}

CSceneManager::~CSceneManager() {
    ClearAStatus();
}

void CSceneManager::InitAStatus() {
    screens_ = std::make_unique<ScreenTable>(*this);
}

void CSceneManager::ClearAStatus() {
    // Emptied first, since its entries point at screens that the reset below destroys.
    stack_.clear();
    removeAllChildren();
    screens_.reset();
}

bool CSceneManager::Init() {
    engine::Director& director = GetDirector();
    director.scheduler().addUpdate(this, 0, [this](float seconds) { update(seconds); });
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(this);
    director.runScene(scene);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Goes through the static Replace and CVQPublic::GetScene, which must therefore lead to this
    // manager already.
    EnterLoginUpdate();
    return true;
}

engine::Director& CSceneManager::GetDirector() {
    return engine::director();
}

CSceneBase* CSceneManager::GetStatus(ESTATUS status) const {
    return screens_->Find(status);
}

CSceneBase* CSceneManager::ReplaceScene(ESTATUS status, const EnterData& data) {
    // Looked up before anything is left, so an unknown status leaves the stack and the reward list
    // as they were.
    CSceneBase* screen = GetStatus(status);
    if (!screen) return nullptr;

    GetPlayer().ClearRewardList();
    // Ends as the lowest entry's status: with ES_PVE under ES_CARDSHOW, LeaveTop gives ES_CARDSHOW
    // and then ES_PVE, so the pictures go too. Lower entries were already left when they were
    // covered, and get Leave again here.
    ESTATUS bottom = ES_NULL;
    while (!stack_.empty()) bottom = LeaveTop();
    stack_.push_back({screen, data});
    // Between leaving and entering, so that nothing the new screen loads in Enter is dropped with
    // the old.
    PurgeCaches(IsHeavy(status) || IsHeavy(bottom));
    EnterTop();
    PlaySound(VQWav::SOUND_TYPE::kChangeScene);
    KeepPlayTime(status);
    return screen;
}

// Caches and play-time clocks are untouched, so time on a pushed screen counts for the area below
// it.
CSceneBase* CSceneManager::PushScene(ESTATUS status, const EnterData& data) {
    CSceneBase* screen = GetStatus(status);
    if (!screen) return nullptr;

    if (CSceneBase* below = GetCurrScene()) below->Leave();
    stack_.push_back({screen, data});
    return EnterTop();
}

CSceneBase* CSceneManager::PopScene() {
    if (!stack_.empty()) LeaveTop();
    return stack_.empty() ? nullptr : EnterTop();
}

CSceneBase* CSceneManager::EnterTop() {
    // A copy, since a screen may move on from within its `Enter`.
    const Entry top = stack_.back();
    top.screen->Enter(top.data);
    return top.screen;
}

CSceneManager::ESTATUS CSceneManager::LeaveTop() {
    CSceneBase* screen = GetCurrScene();
    screen->Leave();
    // Popped after Leave, during which GetCurrScene still gives this screen. The pointer stays
    // good, since the table owns the screen.
    stack_.pop_back();
    return screen->GetStatus();
}

void CSceneManager::KeepPlayTime(ESTATUS entered) {
    KeepClock<VQMSG::MSG_PVE_PLAY_TIME>(pve_since_, entered == ES_PVE,
                                        entered == ES_PVE_CHAPTER || entered == ES_PVE_SPECIAL);
    // The chess test is a range over the enum, 52 to 55, so a new chess screen counts only if its
    // number lies within it.
    KeepClock<VQMSG::MSG_CHESS_PLAY_TIME>(chess_since_, entered == ES_CHESS_MAIN,
                                          entered >= ES_CHESS_GAME && entered <= ES_CHESS_ON_HOOK);
}

void CSceneManager::update(float) {
    if (CSceneBase* screen = GetCurrScene()) screen->Update();
    if (GetPlayer().IsInGame()) SendHeartBeat();
}

void CSceneManager::SendHeartBeat() {
    // After a beat at 1000, a call at 1029 returns and one at 1030 sends, however many updates a
    // frame brings.
    if (!GetCurrScene() || VQLib::Now() - last_heartbeat_ < kHeartbeatSeconds) return;
    CSceneBase::SendData(VQMSG::MSG_HEART_BEAT{});
    last_heartbeat_ = VQLib::Now();
}

void CSceneManager::ShowLoadingBox() {
    // The weak handle does not keep the box alive, and a box that was taken off its parent is
    // replaced by a new one.
    if (loading_box_ && loading_box_->parent()) return;
    loading_box_ = VQBox::CVQBoxLoading::Create();
    addChild(loading_box_);
}

void CSceneManager::ReleaseLoading() {
    if (loading_box_) loading_box_->removeFromParent();
    loading_box_ = nullptr;
}

void CSceneManager::OnShareSDKLoginSucceed() {
    if (CSceneBase* screen = GetCurrScene()) screen->OnShareSDKLoginSucceed();
}

void CSceneManager::OnShareSDKLoginFailed() {
    if (CSceneBase* screen = GetCurrScene()) screen->OnShareSDKLoginFailed();
}

void CSceneManager::OnShareSDKLoginCancel() {
    if (CSceneBase* screen = GetCurrScene()) screen->OnShareSDKLoginCancel();
}

bool CSceneManager::touchBegan(const engine::Touch& touch) {
    CSceneBase* screen = GetCurrScene();
    return screen && screen->touchBegan(touch);
}

// The current screen is looked up on every call, so a touch begun on one screen can end on
// another.
void CSceneManager::touchMoved(const engine::Touch& touch) {
    if (CSceneBase* screen = GetCurrScene()) screen->touchMoved(touch);
}

void CSceneManager::touchEnded(const engine::Touch& touch) {
    if (CSceneBase* screen = GetCurrScene()) screen->touchEnded(touch);
}

void CSceneManager::touchCancelled(const engine::Touch& touch) {
    if (CSceneBase* screen = GetCurrScene()) screen->touchCancelled(touch);
}

void CSceneManager::touchesBegan(std::span<const engine::Touch> touches) {
    if (CSceneBase* screen = GetCurrScene()) screen->touchesBegan(touches);
}

void CSceneManager::touchesMoved(std::span<const engine::Touch> touches) {
    if (CSceneBase* screen = GetCurrScene()) screen->touchesMoved(touches);
}

void CSceneManager::touchesEnded(std::span<const engine::Touch> touches) {
    if (CSceneBase* screen = GetCurrScene()) screen->touchesEnded(touches);
}

void CSceneManager::touchesCancelled(std::span<const engine::Touch> touches) {
    if (CSceneBase* screen = GetCurrScene()) screen->touchesCancelled(touches);
}

void CSceneManager::keyBackClicked() {
    if (CSceneBase* screen = GetCurrScene()) screen->keyBackClicked();
}

}  // namespace VQScene
