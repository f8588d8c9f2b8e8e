// Killing the server while it saves, or the game while it saves and downloads, loses nothing that was confirmed and
// leaves no file half written.
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/app_delegate.h"
#include "core/settings.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "host/sandbox_channel.h"
#include "lib/md5.h"
#include "loopback_address.h"
#include "server/local_servers.h"
#include "server/player.h"
#include "server/update_server.h"
#include "temp_folder.h"
#include "update/local_version_ini.h"

namespace test {
namespace {

// Rounds per test. The dice have fixed seeds, so the kill falls after different delays within a
// run and after the same ones in the next.
constexpr int kDeaths = 8;

using Confirm = std::function<void(int)>;

// Runs `work` in a process of its own, kills that `delay` after its first confirmation, and returns its last.
int KillAfter(std::chrono::microseconds delay, const std::function<void(const Confirm&)>& work) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        // A pipe takes a write this small whole, so the parent never reads half a number.
        work([&](int value) { std::ignore = write(ends[1], &value, sizeof value); });
        // Reached only if the work returns. The child must not go on into the rest of the test
        // run, which it holds a copy of.
        _exit(EXIT_FAILURE);
    }
    // With this end still open in the parent, the last loop would wait forever instead of meeting
    // the end of the pipe.
    close(ends[1]);

    int last = 0;
    // Waits for the first confirmation, so the delay doesn't count the start of the child. A child
    // that ends without one makes the read return 0.
    EXPECT_EQ(read(ends[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Numbers sent before the kill are still in the pipe; the last of them counts.
    for (int value = 0; read(ends[0], &value, sizeof value) == sizeof value;) last = value;
    close(ends[0]);
    return last;
}

TEST(SuddenDeath, OfTheServerKeepsEveryConfirmedChangeWhole) {
    const TempFolder home;
    const server::Options options{.home = home.Path(), .address = OwnLoopbackAddress(), .cheap_passwords = true};
    // These servers are gone at the end of the statement, before a child opens the same folder.
    const int role = server::LocalServers(options).CreateRole("session", "青衫客");
    VQLib::Random48 dice(1);

    for (int death = 0; death < kDeaths; ++death) {
        const int confirmed = KillAfter(std::chrono::microseconds(dice.Below(30'000)), [&](const Confirm& confirm) {
            server::LocalServers servers(options);
            // The confirmation is the step of the loop, so it follows the return of WithPlayer.
            for (int silver = 0;; confirm(silver)) {
                servers.WithPlayer(role, [&](server::Player& player) {
                    silver = ++player.Info().silver;
                    // Two fields change together, so a record saved by halves would show up as a
                    // difference between them.
                    player.Info().gold = silver;
                });
            }
        });
        server::LocalServers(options).WithPlayer(role, [&](server::Player& player) {
            // The kill can fall between the save and its confirmation: after a confirmed 7 the
            // record may hold 7 or 8.
            EXPECT_THAT(player.Info().silver.Get(), testing::AnyOf(confirmed, confirmed + 1));
            EXPECT_EQ(player.Info().gold.Get(), player.Info().silver.Get());
        });
    }
}

TEST(SuddenDeath, OfTheGameKeepsItsSettingsAndOnlyWholeDownloads) {
    const std::filesystem::path published = VQLib::ContentFolder() / "published";
    std::vector<std::string> pictures;
    for (const auto& file : std::filesystem::recursive_directory_iterator(published)) {
        if (file.path().extension() == ".png") pictures.push_back(file.path().lexically_relative(published));
    }
    VQLib::Random48 dice(2);
    int downloads = 0;

    for (int death = 0; death < kDeaths; ++death) {
        // Every round starts from an empty folder, unlike the server's test, where silver grows
        // from round to round.
        const TempFolder home;
        const int confirmed = KillAfter(std::chrono::microseconds(dice.Below(100'000)), [&](const Confirm& confirm) {
            const server::UpdateServer updates(published, OwnLoopbackAddress());
            g_settings.update_url = updates.Url();
            g_settings.login_address = OwnLoopbackAddress();
            engine::Director director(
                {.package_folder = VQLib::ContentFolder() / "package", .writable_folder = home.Path()});
            director.run(std::make_unique<AppDelegate>());
            for (int count = 1;; ++count) {
                VQObj::CLocalVersionIni::GetLocalVersionIni().SendHttpDowlonFile(pictures[count % pictures.size()]);
                director.step(0);
                director.settings().setInt("count", count);
                // The first request is for pictures[1], and nothing is confirmed before that file
                // exists. So each round leaves at least one picture, which the total at the end
                // relies on.
                if (director.settings().flush() && director.files().exists(pictures[1])) confirm(count);
            }
        });

        // A later count may have been flushed but not confirmed.
        EXPECT_GE(engine::Settings(home / "settings.xml").getInt("count"), confirmed);
        for (const std::string& picture : pictures) {
            if (!std::filesystem::exists(home / picture)) continue;
            EXPECT_TRUE(VQLib::ReadFile(home / picture) == VQLib::ReadFile(published / picture)) << picture;
            ++downloads;
        }
        // The kill may come before there is a list; that reads as empty text.
        for (const auto& [path, version] : ParseVersionList(VQLib::ReadFile(home / "lolcalVersion.ini").value_or(""))) {
            EXPECT_EQ(VQLib::Md5OfFile(home / path), version.md5) << path;
        }
    }
    EXPECT_GE(downloads, kDeaths);
}

}  // namespace
}  // namespace test
