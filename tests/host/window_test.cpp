// The desktop program itself, in a real window on a virtual display, played with real mouse clicks.
#include <csignal>
#include <fstream>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/director.h"
#include "lib/files.h"
#include "loopback_address.h"
#include "support/game_test.h"
#include "temp_folder.h"

namespace test {
namespace {

using testing::HasSubstr;

const std::string kProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "inkblade";

// A shell command whose output is read. It is told to end, if need be, when this goes.
class Command {
public:
    explicit Command(const std::string& line) : output_(popen(("echo $$; exec " + line + " 2>&1").c_str(), "r")) {
        process_ = std::stoi(ReadLine());
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command() { Stop(); }

    std::string ReadLine() {
        char line[1024] = "";
        return std::fgets(line, sizeof line, output_) ? line : "";
    }
    int Wait() { return output_ ? pclose(std::exchange(output_, nullptr)) : 0; }
    int Stop() {
        if (output_) kill(process_, SIGTERM);
        return Wait();
    }

private:
    FILE* output_;
    pid_t process_;
};

using DesktopTest = GameTest;

TEST_F(DesktopTest, WhatGoesWrongEndsWithOneLineOfAdvice) {
    const std::pair<std::string, const char*> cases[] = {
        {"--nonsense", "--help"},
        {"--size 0x0", "640x960"},
        {"--login-address nowhere", "IPv4"},
        {"--update-url file:///etc", "http"},
        {"--home /proc/none", "--home"},
        {"--home ''", "--home"},
        {fmt::format("--login-address 127.0.0.1 --home '{}'", Home().string()), "from a desktop"},
    };
    for (const auto& [arguments, advice] : cases) {
        Command game(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' {}", kProgram, arguments));
        EXPECT_THAT(game.ReadLine(), HasSubstr(advice));
        EXPECT_EQ(game.ReadLine(), "");
        EXPECT_NE(game.Wait(), 0);
    }
}

// The program takes its content from beside the folder of its build, so a link to it in another tree plays that tree's.
TEST(Desktop, ATableThatLoadsNeitherFromHomeNorFromThePackageIsNamedAndEndsTheProgram) {
    namespace fs = std::filesystem;
    const TempFolder tree;
    fs::create_directories(tree / "build/bin");
    std::error_code elsewhere;
    fs::create_hard_link(kProgram, tree / "build/bin/inkblade", elsewhere);
    if (elsewhere) fs::copy_file(kProgram, tree / "build/bin/inkblade");
    const fs::path package = VQLib::ContentFolder() / "package";
    for (const fs::path& below : {fs::path(), fs::path("data"), fs::path("data/config")}) {
        fs::create_directories(tree / "content/package" / below);
        for (const auto& entry : fs::directory_iterator(package / below)) {
            const fs::path name = below / entry.path().filename();
            if (name != "data" && name != "data/config" && name != "data/config/cards.csv") {
                fs::create_symlink(entry.path(), tree / "content/package" / name);
            }
        }
    }
    std::ofstream(tree / "content/package/data/config/cards.csv") << "cut off";
    fs::create_directories(tree / "home/data/config");
    std::ofstream(tree / "home/data/config/cards.csv") << "cut off too";

    Command game(
        fmt::format("timeout 60 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{}' --home '{}' --login-address "
                    "127.0.0.1 --update-url http://127.0.0.1:1/",
                    (tree / "build/bin/inkblade").string(), (tree / "home").string()));
    EXPECT_THAT(game.ReadLine(), HasSubstr("the table cards.csv does not load"));
    EXPECT_NE(game.Wait(), 0);
}

// A virtual display of its own, and the real program's window on it, moved by xdotool.
class Display {
public:
    Display(int width, int height)
        : server_(fmt::format("Xvfb -displayfd 1 -nolisten tcp -screen 0 {}x{}x24 2>/dev/null 3>&1", width, height)) {
        std::string number;
        do number = server_.ReadLine();
        while (!number.empty() && !std::isdigit(number.front()));
        environment_ = fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11", std::stoi(number));
    }

    // What starts a program on this display.
    const std::string& On() const { return environment_; }

    // Repeats `gesture` on the game's window until `done`, for two minutes at most: bounded by time, not by
    // tries, since a sanitized start on a busy machine can take half a minute.
    bool KeepDoing(const std::string& gesture, const std::function<bool()>& done) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline && !done()) {
            Command(fmt::format("{} xdotool search --name Inkblade {} sleep 0.3", environment_, gesture)).Wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return done();
    }

private:
    Command server_;
    std::string environment_;
};

std::string ClickAt(engine::Point point, int window_height) {
    return fmt::format("windowmove 0 0 sleep 0.2 mousemove {:.0f} {:.0f} click 1", point.x, window_height - point.y);
}

TEST_F(DesktopTest, ANewHomeShowsTheNoticesAndAClickOnTheirCloseTheLoginScreen) {
    // The harness finds the button in a window of the same size; the real program starts afresh elsewhere.
    constexpr int kWidth = 320, kHeight = 1136 / 2;
    Start();
    Settle();
    ASSERT_EQ(Screen(), ES_ANNOUNCEMENT_BEFORLOGIN);
    const engine::Point close = Find({100, 100101})->worldBox().center() / 2;
    Quit();
    ForgetSent();

    const TempFolder new_home;
    const Display display(kWidth, kHeight);
    Command game(fmt::format("{} '{}' --home '{}' --size {}x{} --login-address {} --update-url {}", display.On(),
                             kProgram, new_home.Path().string(), kWidth, kHeight, OwnLoopbackAddress(),
                             Servers().UpdateUrl()));
    // The notices are asked for twice: by the first screen, and by the notices over the login screen.
    ASSERT_TRUE(display.KeepDoing("", [&] { return Sent<VQMSG::MSG_NOTICE_SELECT>().size() >= 2; }));
    // Only the login screen signs in with the channel.
    EXPECT_TRUE(Sent<VQMSG::MSG_C2L_RQ_SEND_SID>().empty());
    EXPECT_TRUE(
        display.KeepDoing(ClickAt(close, kHeight), [&] { return !Sent<VQMSG::MSG_ACCOUNT_REGISTER>().empty(); }));
    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(DesktopTest, AClickInALetterboxedWindowLogsInToTheHub) {
    // The harness makes the role and finds the button. The real program then takes over its home folder.
    constexpr int kWidth = 700, kHeight = 1136 / 2;
    GoToLoginScreen();
    const engine::Point button = Find({100, 1004})->worldBox().center() / 2;
    Login();
    Quit();
    ForgetSent();

    const Display display(kWidth, kHeight);
    // Opened in the tall shape, which chooses the design, and then made wide.
    Command game(fmt::format("{} '{}' --home '{}' --size 320x{} --login-address {} --update-url {}", display.On(),
                             kProgram, Home().string(), kHeight, OwnLoopbackAddress(), Servers().UpdateUrl()));
    ASSERT_TRUE(display.KeepDoing("", [&] { return !SentFrames().empty(); }));
    const std::string click = fmt::format("windowmove 0 0 windowsize {} {} sleep 0.2 mousemove {:.0f} {:.0f} click 1",
                                          kWidth, kHeight, (kWidth - 320) / 2 + button.x, kHeight - button.y);
    // Asked for on entering the hub.
    EXPECT_TRUE(display.KeepDoing(click, [&] { return !Sent<VQMSG::MSG_C2S_GET_NEW_SERVER_LOGIN_INFO>().empty(); }));
    EXPECT_EQ(game.Stop(), 0);
}

}  // namespace
}  // namespace test
