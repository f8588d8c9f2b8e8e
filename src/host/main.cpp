// inkblade: the game on a Linux desktop, with its local servers unless it is pointed at others.
#include <future>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/app_delegate.h"
#include "core/game_app.h"
#include "core/settings.h"
#include "data/data_manager.h"
#include "host/desktop.h"
#include "host/sandbox_channel.h"
#include "lib/files.h"
#include "server/local_servers.h"

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// An empty text means that the option was not given; `home` is filled in before parsing.
struct Options {
    std::filesystem::path home;
    std::string size;
    std::string login_address;
    std::string update_url;
};

std::filesystem::path DefaultHome() {
    const auto variable = [](const char* name) { return std::filesystem::path(getenv(name) ? getenv(name) : ""); };
    // An unset, empty or relative XDG_DATA_HOME is passed over. With HOME at /home/me the result
    // is /home/me/.local/share/inkblade; without HOME it is a relative path, which `MakeHome`
    // later makes absolute.
    const std::filesystem::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "inkblade";
}

std::optional<engine::Size> ParseSize(const std::string& text) {
    int width = 0, height = 0, length = 0;
    // `%n` stores how many characters were read and does not count towards the 2. "640x960px"
    // reads 7 of 9 characters and is refused. Five digits at most keep a long number from
    // overflowing an int.
    const bool read =
        std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &length) == 2 && length == std::ssize(text);
    if (!read || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return std::nullopt;
    return engine::Size{width, height};
}

void DescribeOptions(CLI::App& command, Options& options) {
    // The default shown by --help is taken from `options.home` at this moment, so it must be set
    // already.
    command.add_option("--home", options.home, "Where settings, downloads and the local servers' roles are kept")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_option("--size", options.size, "The window's size; by default it fits the display")
        ->type_name("WxH")
        ->check([](const std::string& text) {
            // For CLI11 an empty text means that the value is accepted; any other text is the
            // error shown.
            return ParseSize(text)
                       ? ""
                       : fmt::format("give two sides of {} to {}, as in 640x960", kSmallestSide, kLargestSide);
        });
    command.add_option("--login-address", options.login_address, "Play on this login server instead of the local one")
        ->type_name("A")
        ->check([](const std::string& text) {
            // Only receives the parsed result. Host names are refused, since `inet_pton` resolves
            // nothing.
            in_addr address;
            return inet_pton(AF_INET, text.c_str(), &address) == 1 ? "" : "give an IPv4 address, as in 127.0.0.1";
        });
    command.add_option("--update-url", options.update_url, "Fetch updates from this server instead of the local one")
        ->type_name("URL")
        ->check([](const std::string& text) {
            return text.starts_with("http://") || text.starts_with("https://") ? "" : "give an http or https address";
        });
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("inkblade: {}; see --help\n", error.what());
    });
}

// Returns the folder's absolute path.
std::filesystem::path MakeHome(const std::filesystem::path& home) {
    std::error_code error;
    std::filesystem::create_directories(home, error);
    // Creating a folder that exists is no error, so whether files can be made in it is asked
    // separately.
    if (error || access(home.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(
            fmt::format("cannot write to \"{}\"; choose another folder with --home", home.string()));
    }
    return std::filesystem::absolute(home);
}

Desktop OpenDesktop(const Options& options) {
    try {
        // A malformed size was refused while parsing, so nullopt here means that none was given
        // and the window fits the display.
        return Desktop(ParseSize(options.size));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("cannot open a window ({}); start the game from a desktop with OpenGL ES 2", error.what()));
    }
}

void Play(const Options& options) {
    const std::filesystem::path home = MakeHome(options.home);

    // The servers load their tables while the window opens. They listen where the client logs in.
    auto starting = std::async(std::launch::async, [&] {
        // Runs on another thread and reads `g_settings`, so this function must not change the
        // settings before `starting.get()` returns. It also refers to `options` and `home`: if
        // opening the window throws, the future's destructor waits for the task before they go.
        const bool local = options.login_address.empty();
        const server::Options where{.home = home, .address = g_settings.login_address};
        return local ? std::make_unique<server::LocalServers>(where) : nullptr;
    });
    Desktop desktop = OpenDesktop(options);
    // Rethrows whatever stopped the servers from starting. Locals are destroyed in reverse order,
    // so the director goes first, then the servers, and the window last.
    const std::unique_ptr<server::LocalServers> servers = starting.get();

    // Later lines win: an explicit --update-url replaces the local servers' one. With only
    // --login-address given, the update address stays as the settings have it.
    if (servers) g_settings.update_url = servers->UpdateUrl();
    if (!options.login_address.empty()) g_settings.login_address = options.login_address;
    if (!options.update_url.empty()) g_settings.update_url = options.update_url;
    InstallChannel(std::make_shared<SandboxChannel>());

    // The window comes first because its pixel size and density are needed here.
    engine::Director director({
        .package_folder = VQLib::ContentFolder() / "package",
        .writable_folder = home,
        .frame_size = desktop.PixelSize(),
        .use_gl = true,
        .use_sound = true,
        .dpi = desktop.Dpi(),
    });
    director.run(std::make_unique<AppDelegate>());
    // The application has been launched by now, but no frame has run; a table that failed to load
    // is reported here instead of opening the loop on a game without data.
    if (!g_pGame->HasStarted()) {
        throw std::runtime_error(fmt::format("the table {} does not load; delete build/content and run ./play again",
                                             g_pGame->GetData().FailedFile()));
    }
    desktop.Run(director);
}

}  // namespace

// Matters only under the sanitizers: the graphics driver leaks when it is unloaded.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    Options options{.home = DefaultHome()};
    CLI::App command("Inkblade (墨锋), a wuxia card role-playing game.", "inkblade");
    DescribeOptions(command, options);
    // Returns from `main` on a bad option or --help, before any folder, server or window is made.
    CLI11_PARSE(command, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "inkblade: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
