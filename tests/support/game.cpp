// Running the game: its life, its time and its servers.
#include "support/game.h"

#include <mutex>
#include <set>
#include <thread>

#include <fmt/ranges.h>

#include "app/app_delegate.h"
#include "core/game_app.h"
#include "core/guide_task.h"
#include "core/settings.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/http.h"
#include "engine/window.h"
#include "host/sandbox_channel.h"
#include "lib/clock.h"
#include "loopback_address.h"
#include "net/tcp_client.h"
#include "scenes/core/scene_base.h"
#include "scenes/core/scene_manager.h"
#include "state/player.h"
#include "temp_folder.h"

namespace test {
namespace {

constexpr uint32_t kSeed = 20250312;
// Bounds `Settle`, whose frames take no virtual time, so that an endless exchange ends in an error
// instead of a hang.
constexpr int kMostSettlingFrames = 10000;

namespace tag {
constexpr int kMenu = 100;
constexpr int kStartGame = 1004;
}  // namespace tag

// What has passed over a connection so far.
struct Traffic {
    // Another connection or state counts as a change too, even when the byte counts agree.
    bool operator==(const Traffic&) const = default;

    const VQNet::CPXNetwork* connection = nullptr;
    int state = 0;
    // Counts only what has left the queue: 500 bytes queued in total with 120 still pending give
    // 380.
    uint64_t sent = 0;
    uint64_t received = 0;
    size_t held = 0;
};

Traffic TrafficOf(const VQNet::CPXNetwork* link) {
    if (!link) return {};
    return {link, link->GetState(), link->QueuedTotal() - link->PendingBytes(), link->ReceivedTotal(),
            link->HeldBytes()};
}

std::array<Traffic, 2> AllTraffic() {
    return {TrafficOf(CVQPublic::GetTCPGame()), TrafficOf(CVQPublic::GetTCPLogin())};
}

}  // namespace

// `tm_year` counts from 1900 and `tm_mon` from 0, so 2 is March. The -1 leaves daylight saving to
// the library, and `mktime` carries any excess over: day 32 is 1 April.
std::time_t InMarch(int day, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = 2025 - 1900;
    time.tm_mon = 2;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    time.tm_isdst = -1;
    return std::mktime(&time);
}

// `servers` stands below the mutex and the two collections that its request hook uses, so it is
// destroyed before them.
struct Game::State {
    TempFolder folder;
    std::string address = OwnLoopbackAddress();
    // Zero until a role is known. `Login` or `Quit` fills it in, and later logins reuse it.
    int role_id = 0;
    // Frame time that has not moved the clock yet, which advances by whole seconds only. Rounding
    // may leave it slightly below zero.
    double part_of_second = 0;
    std::vector<std::string> missing;
    std::vector<std::string> sounds;

    // How things stood when the servers last caught up.
    std::array<Traffic, 2> served_traffic;
    std::time_t served_time = 0;

    // Shared with the servers' thread.
    std::mutex mutex;
    std::vector<VQMSG::OwnedFrame> sent;
    std::set<VQMSG::MsgId> silenced;

    std::optional<server::LocalServers> servers;
    std::optional<engine::Window> window;
    std::optional<engine::Director> director;
};

Game::Game() : state_(std::make_unique<State>()) {
    VQLib::SetNow(InMarch(12, 10));
    VQLib::PinSeed(kSeed);
    // The listener holds `this`, so the destructor has to take it away again.
    engine::setMissingListener([this](const std::string& what) { state_->missing.push_back(what); });
}

// The application goes first, while its servers and channel are still there. The rest undoes
// process-wide settings, which would otherwise carry over into the next `Game`.
Game::~Game() {
    Quit();
    state_->servers.reset();
    engine::setMissingListener({});
    InstallChannel(nullptr);
    g_settings = {};
    VQLib::PinSeed(std::nullopt);
    VQLib::SetNow(std::nullopt);
}

void Game::Fail(std::string_view what) const {
    // Before the application exists there is no scene to ask, so the message stands alone.
    const VQScene::CSceneBase* screen = g_pGame ? GetScene().GetCurrScene() : nullptr;
    if (!screen) throw std::runtime_error(std::string(what));
    throw std::runtime_error(fmt::format("{}; {} shows: {}", what, screen->GetName(), fmt::join(ShownTexts(), " | ")));
}

// --- Starting and stopping ---

std::filesystem::path Game::Home() const {
    return state_->folder / "home";
}

void Game::StartServers() {
    State& state = *state_;
    // `emplace` replaces servers that are already running; the new ones get the same folder and
    // address.
    state.servers.emplace(
        server::Options{.home = state.folder / "servers", .address = state.address, .cheap_passwords = true});
    // Runs on the servers' thread, hence the lock. A silenced request is recorded like any other;
    // returning false only keeps it from being answered.
    state.servers->SetRequestHook([&state](VQMSG::Frame request) {
        const std::scoped_lock lock(state.mutex);
        state.sent.emplace_back(request);
        return !state.silenced.contains(request.Id());
    });
    g_settings.login_address = state.address;
    g_settings.update_url = state.servers->UpdateUrl();
}

void Game::StopServers() {
    state_->servers.reset();
    if (state_->director) Settle();
}

void Game::CutConnection() {
    Servers().DropClients();
    Settle();
}

void Game::Start() {
    State& state = *state_;
    // A second call changes nothing, so new `options` take effect only after `Quit`.
    if (state.director) return;
    if (!state.servers) StartServers();
    if (options.use_gl) state.window.emplace("Inkblade", options.frame_size);
    InstallChannel(options.channel ? options.channel : std::make_shared<SandboxChannel>());

    state.director.emplace(engine::Director::Options{.package_folder = VQLib::ContentFolder() / "package",
                                                     .writable_folder = Home(),
                                                     .frame_size = options.frame_size,
                                                     .use_gl = options.use_gl});
    // Turns "music/upgrade.mp3" into "upgrade.mp3". Without a slash `rfind` gives `npos`, and
    // adding 1 wraps to 0, which keeps the whole name.
    state.director->audio().setListener(
        [&state](std::string_view file) { state.sounds.emplace_back(file.substr(file.rfind('/') + 1)); });
    state.director->run(std::make_unique<AppDelegate>());
    if (!g_pGame->HasStarted()) throw std::runtime_error("the game did not start; is the content baked?");
}

void Game::GoToLoginScreen() {
    Start();
    WaitUntil([this] { return Screen() != ES_LOGIN_UPDATE; });
    if (Screen() == ES_ANNOUNCEMENT_BEFORLOGIN) PressBack();
    if (TopBox<VQBox::CVQBoxMessage>()) TapOk();
    WaitUntil([this] { return Screen() == ES_LOGIN_MAIN && g_pGame->GetHasLoginSDK() && !TopBox(); });
}

void Game::Login(const RoleEdit& prepare) {
    GoToLoginScreen();
    const bool is_new = state_->role_id == 0;
    if (is_new) state_->role_id = Servers().CreateRole(SandboxChannel::Session(), kRoleName);
    // The role is edited before the tap that enters the game. `prepare` runs after the guide is
    // marked as done, so it can overrule that.
    Servers().WithPlayer(RoleId(), [&](server::Player& role) {
        if (is_new) role.Info().task_id = guide_task::kDone;
        if (prepare) prepare(role);
    });
    Tap({tag::kMenu, tag::kStartGame});
    WaitUntil([] { return GetPlayer().IsInGame(); });
    // Lets the last requests of the login arrive, so that `ForgetSent` drops them too.
    Settle();
    ForgetSent();
}

void Game::Quit() {
    // A role that was made through the screens is the one to go on with.
    if (state_->director && state_->role_id == 0) state_->role_id = GetUserInfo().id;
    // The director goes before the window, the reverse of the order in `Start`.
    state_->director.reset();
    state_->window.reset();
}

void Game::RestartAndLogin(const RoleEdit& prepare) {
    Quit();
    Login(prepare);
}

// --- Time ---

void Game::AwaitDownloads() {
    // Sleeps in real time while the virtual clock stands still, so the speed of a download does
    // not change how many frames a test plays.
    engine::HttpClient& http = state_->director->http();
    while (http.pendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        http.deliver();
    }
}

void Game::Step(float seconds) {
    State& state = *state_;
    if (!state.director) Fail("the game is not running");

    state.part_of_second += seconds;
    // Sixty frames are a second, whatever the rounding of their sum.
    const auto whole_seconds = static_cast<std::time_t>(state.part_of_second + 1e-4);
    // Should sixty frames add up to 0.99999, the 1e-4 makes it 1.00009, which is cut to 1. The
    // remainder of -0.00001 is carried on, so the error does not pile up.
    state.part_of_second -= static_cast<double>(whole_seconds);
    VQLib::SetNow(VQLib::Now() + whole_seconds);

    // Most frames give the servers nothing to do, and are spared the way to their thread.
    if (state.servers && (AllTraffic() != state.served_traffic || VQLib::Now() != state.served_time)) {
        // Comes after the clock has moved and before the client's frame, so the servers work with
        // the new time and the client finds their answers waiting.
        state.servers->Settle();
        state.served_traffic = AllTraffic();
        state.served_time = VQLib::Now();
    }
    AwaitDownloads();
    state.director->step(seconds);
}

void Game::Wait(float seconds) {
    // Rounds to the nearest frame: 0.6 seconds are 36 frames, and less than half a frame plays
    // none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Game::WaitUntil(const std::function<bool()>& done, float limit) {
    // `done` is asked before the count is looked at, so a condition met by the very last frame
    // still passes. 30 seconds are 1800 frames.
    for (long frames = std::lround(limit / kFrameSeconds); !done(); --frames) {
        if (frames == 0) Fail(fmt::format("waited {} seconds in vain", limit));
        Step();
    }
}

void Game::Settle() {
    // What the channel answers in one frame reaches a connection in the next.
    constexpr int kQuietFrames = 2;
    for (int frame = 0, quiet = 0; quiet < kQuietFrames; ++frame) {
        if (frame == kMostSettlingFrames) Fail("client and servers never stop talking");
        const std::array<Traffic, 2> before = AllTraffic();
        Step(0);
        // Any traffic starts the count again. Even an idle game plays two frames here.
        quiet = AllTraffic() == before ? quiet + 1 : 0;
    }
}

void Game::SetClock(std::time_t time) {
    VQLib::SetNow(time);
    if (state_->director) Settle();
}

void Game::SkipTime(std::time_t seconds) {
    SetClock(VQLib::Now() + seconds);
}

// --- The servers ---

server::LocalServers& Game::Servers() {
    if (!state_->servers) StartServers();
    return *state_->servers;
}

int Game::RoleId() const {
    // A role made through the screens is known only to the client until `Quit` notes its id.
    return state_->role_id != 0 || !state_->director ? state_->role_id : GetUserInfo().id.Get();
}

void Game::WithRole(const RoleEdit& edit) {
    Servers().WithPlayer(RoleId(), edit);
    if (state_->director) Settle();
}

void Game::Receive(VQMSG::Frame frame) {
    Servers().Push(frame);
    Settle();
}

void Game::Silence(VQMSG::MsgId request, bool silent) {
    // Requests already under way are still handled by the old rule. This has to precede the lock:
    // the hook takes the same mutex on the servers' thread, and waiting for it while holding the
    // mutex could block forever.
    if (state_->servers) state_->servers->Settle();
    const std::scoped_lock lock(state_->mutex);
    if (silent) {
        state_->silenced.insert(request);
    } else {
        state_->silenced.erase(request);
    }
}

std::vector<VQMSG::OwnedFrame> Game::SentFrames() {
    if (state_->servers) state_->servers->Settle();
    const std::scoped_lock lock(state_->mutex);
    return state_->sent;
}

void Game::ForgetSent() {
    if (state_->servers) state_->servers->Settle();
    const std::scoped_lock lock(state_->mutex);
    state_->sent.clear();
}

// --- Content ---

const std::vector<std::string>& Game::Sounds() const {
    return state_->sounds;
}

std::vector<std::string> Game::TakeMissing() {
    return std::exchange(state_->missing, {});
}

void Game::Draw(const std::string& file) {
    // Without a window only the draw list is built, and `file` is ignored.
    if (!state_->window) {
        state_->director->buildDrawList();
        return;
    }
    state_->director->render();
    if (!file.empty() && !state_->window->savePng(file)) Fail("cannot write " + file);
}

void Game::Present() {
    // Needs the window, so `Start` must have run with `use_gl`. Reading the pixels back is what
    // waits for the drawing to finish.
    state_->window->readPixels();
    state_->window->present();
}

}  // namespace test
