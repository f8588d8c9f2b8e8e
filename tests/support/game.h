// The real application on the real content, without a window, talking to the local servers over a real socket.
// Time is virtual and chance is pinned, so a run is the same every time. It needs no test framework: whatever cannot be
// done throws `std::runtime_error`, with what the screen shows. game_test.h makes a fixture of it.
//
//     Login([](server::Player& role) { role.Grant({.gold = 500}); });   // at the hub, the guide done
//     Tap("设置");                                                       // by a shown text
//     Tap({100, 1004});                                                  // by a path of tags
//     Type({200}, "ABCD1234");
//     Receive(MSG_REP_CDKEY_EXCHANGE{.result = 3});                      // any frame, as if from the server
//     EXPECT_TRUE(Shows(Text::kGiftCodeUsed));
//     EXPECT_EQ(Sent<MSG_CDKEY_EXCHANGE>().size(), 1);
//
// A node pointer is good until time passes; beyond that, find the node again or hold an `engine::Weak`.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_id.h"
#include "core/vq_public.h"
#include "net/messages.h"
#include "scenes/core/scene_routes.h"
#include "server/local_servers.h"
#include "server/player.h"
#include "ui/boxes/box.h"

class Channel;

namespace test {

// The first tag may lie at any depth; each further one is a child of the one before.
using Path = std::initializer_list<int>;
using RoleEdit = std::function<void(server::Player&)>;

inline constexpr engine::Size kTallFrame{640, 1136};
inline constexpr engine::Size kShortFrame{640, 960};
inline constexpr std::string_view kRoleName = "燕归舟";

// Seconds since 1970 of a local time in March 2025.
std::time_t InMarch(int day, int hour, int minute = 0, int second = 0);

class Game : public CVQPublic, public VQScene::SceneRoutes {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    // Long enough for a new box or screen to take touches.
    static constexpr float kReadingSeconds = 0.6f;

    // Read at each start of the application.
    struct Options {
        engine::Size frame_size = kTallFrame;
        bool use_gl = false;
        std::shared_ptr<Channel> channel;  // The sandbox, unless set.
    } options;

    Game();
    ~Game() override;

    // --- Starting and stopping ---

    // Starts the servers and the application, which then shows its first screen. No time has passed yet.
    void Start();
    // Starts if need be, and goes on until the login screen is ready to enter the game.
    void GoToLoginScreen();
    // Goes all the way to the hub, and forgets what was sent on the way. The role is made on first use, with the guide
    // done; `prepare` may change it.
    void Login(const RoleEdit& prepare = {});
    // Ends the application. Its home folder and the servers stay, so `Login` continues with the same role.
    void Quit();
    void RestartAndLogin(const RoleEdit& prepare = {});
    void StartServers();
    void StopServers();
    // Cuts the connections without a word, as a failing network does.
    void CutConnection();
    std::filesystem::path Home() const;

    // --- Time. The clock starts at `InMarch(12, 10)`. ---

    // One frame. The servers have answered all that was sent before it.
    void Step(float seconds = kFrameSeconds);
    void Wait(float seconds);
    // Runs frames until `done`; throws after `limit` seconds.
    void WaitUntil(const std::function<bool()>& done, float limit = 30);
    // Lets client and servers talk until both are quiet, while no time passes.
    void Settle();
    // Moves the wall clock of client and servers at once, without playing the frames between.
    void SetClock(std::time_t time);
    void SkipTime(std::time_t seconds);

    // --- Looking. `within` defaults to everything on the screen. ---

    ESTATUS Screen() const;
    // The roots of the screen's own layout and of the in-game frame; null when there is none.
    engine::Node* ScreenRoot() const;
    engine::Node* FrameRoot() const;
    // The box that is drawn last, if any.
    VQBox::CVQBox* TopBox() const;
    template <class Box>
    Box* TopBox() const {
        return dynamic_cast<Box*>(TopBox());
    }
    // The match that is drawn last, a shown one if there is any; null when there is none.
    engine::Node* Find(Path path, const engine::Node* within = nullptr) const;
    // Every shown match, from the top left to the bottom right: the rows of a list, say.
    std::vector<engine::Node*> FindAll(Path path, const engine::Node* within = nullptr) const;
    // The shown label with this text, or else with a text that holds it.
    engine::Node* FindText(std::string_view text, const engine::Node* within = nullptr) const;
    // Every node of a type, in drawing order.
    template <class T>
    std::vector<T*> NodesOf(const engine::Node* within = nullptr) const {
        std::vector<T*> nodes;
        for (engine::Node* node : AllNodes(within)) {
            if (auto* wanted = dynamic_cast<T*>(node)) nodes.push_back(wanted);
        }
        return nodes;
    }
    // These three throw when there is no such node.
    bool IsShown(Path path, const engine::Node* within = nullptr) const;
    bool IsEnabled(Path path, const engine::Node* within = nullptr) const;
    std::string TextOf(Path path, const engine::Node* within = nullptr) const;
    std::vector<std::string> ShownTexts(const engine::Node* within = nullptr) const;
    bool Shows(std::string_view text) const { return FindText(text) != nullptr; }
    template <class... Args>
    bool Shows(Text text, const Args&... args) const {
        return Shows(GetLString(text, args...));
    }
    // What a guide overlay points at; null when none is shown.
    engine::Node* GuideTarget() const;
    // The file names of the music and effects played so far: "upgrade.mp3".
    const std::vector<std::string>& Sounds() const;

    // --- Touching ---
    // All goes through the touch dispatcher. A tap first waits `kReadingSeconds`, as a player would, and ends with
    // `Settle`. It throws when its target is missing, hidden, disabled, covered or without a handler.

    void Tap(Path path, const engine::Node* within = nullptr);
    void Tap(std::string_view text, const engine::Node* within = nullptr);
    void Tap(engine::Node* node);
    // The buttons of the message box on top.
    void TapOk();
    void TapCancel();
    void TapGuide();
    // A place in the design, whatever is there.
    void TapAt(engine::Point point);
    // The same at once, without the wait before and the settling after.
    void Touch(engine::Point point);
    // Whether a finger that lands on the button now would press it. Nothing is pressed.
    bool CanTap(engine::Node* button);
    bool CanTap(Path path, const engine::Node* within = nullptr) { return CanTap(Find(path, within)); }
    // Moves a finger over `seconds` and lifts it. A list goes on gliding after that.
    void Drag(engine::Point from, engine::Point distance, float seconds = 0.3f);
    // Taps an edit box, replaces its text and ends the editing.
    void Type(Path path, std::string_view text, const engine::Node* within = nullptr);
    void PressBack();

    // --- The servers ---

    server::LocalServers& Servers();
    int RoleId() const;
    // Runs on the servers' thread; the client has handled what `edit` sent when this returns.
    void WithRole(const RoleEdit& edit);
    // Sends the client a frame of the test's own making, and settles.
    void Receive(VQMSG::Frame frame);
    // From now on the servers leave requests of this kind unanswered, so that the test can answer them.
    void Silence(VQMSG::MsgId request, bool silent = true);
    // The requests that have reached either server, oldest first.
    std::vector<VQMSG::OwnedFrame> SentFrames();
    template <VQMSG::Message M>
    std::vector<M> Sent() {
        std::vector<M> messages;
        for (const VQMSG::OwnedFrame& frame : SentFrames()) {
            if (const auto message = frame.View().As<M>()) messages.push_back(*message);
        }
        return messages;
    }
    void ForgetSent();
    // Where the client's mirror of the player differs from the servers' role; empty when they agree.
    std::vector<std::string> MirrorDifferences();

    // --- Content ---

    // What was asked for and not found since the last call: layouts, tags, pictures, frames, sounds and texts.
    std::vector<std::string> TakeMissing();
    // Draws a frame; to a file as well when `options.use_gl` is set and `file` is not empty.
    void Draw(const std::string& file = {});
    // With GL: shows what was drawn, and waits until it has been rasterised.
    void Present();

private:
    struct State;

    [[noreturn]] void Fail(std::string_view what) const;
    std::vector<engine::Node*> AllNodes(const engine::Node* within) const;
    std::vector<engine::Node*> Matches(Path path, const engine::Node* within) const;
    engine::Node& Require(Path path, const engine::Node* within) const;
    void Press(engine::Node& node, std::string_view name);
    void AwaitDownloads();

    std::unique_ptr<State> state_;
};

}  // namespace test
