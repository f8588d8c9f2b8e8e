// The whole game: how fast it starts and changes screens, what a frame costs, and how much memory it keeps.
#include "engine/assets.h"
#include "engine/director.h"
#include "figure.h"
#include "support/tour.h"
#include "temp_folder.h"

namespace {

// One frame at 60 Hz, about 16.7 ms. A warm screen change has to fit into one frame, and a change
// after a purge into three.
constexpr double kFrameMilliseconds = 1000.0 / 60;

// Runs one of the programs of probes/ to its end, and returns the numbers that it prints.
std::vector<double> Probe(const std::string& name, const std::string& arguments = {}) {
    // The probes are looked up beside the running benchmark: the link gives its full path, and the
    // last part is replaced by the probe's name.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // With exec the probe takes the shell's place, so the status that pclose returns is the
    // probe's own.
    FILE* output = popen(fmt::format("exec '{}' {}", program, arguments).c_str(), "r");
    std::vector<double> numbers;
    // Stops at the end of the output or at the first word that is not a number. Reading to the end
    // comes before pclose, which waits for the probe to exit.
    for (double number = 0; std::fscanf(output, "%lf", &number) == 1;) numbers.push_back(number);
    if (pclose(output) != 0) throw std::runtime_error(name + " failed");
    return numbers;
}

// Each run starts and ends a whole process, so both sides of the ratio carry the cost of starting
// one. The home folder is shared by the game's fifteen runs.
double LaunchAgainstBareWindow() {
    const test::TempFolder home;
    const std::string options = fmt::format("--size 640x1136 --home '{}'", home.Path().string());
    return bench::Milliseconds([&] { Probe("probe-game", options); }, 15) /
           bench::Milliseconds([] { Probe("probe-bare-window"); }, 15);
}

// From the call that changes the screen until its first frame has been handed to GL; the slowest screen's time.
double SlowestScreenChange(bool after_purge) {
    test::Game game;
    game.options.use_gl = true;
    game.Login(test::MakeVeteran);
    engine::Assets& assets = engine::director().assets();

    double slowest = 0;
    for (const test::ScreenId screen : test::InGameScreens()) {
        // These purge by themselves.
        using enum VQScene::SceneRoutes::ESTATUS;
        const bool purges = screen == ES_PVE || screen == ES_PVE_TOWER || screen == ES_ATHLETICS_JHPW_PWS;
        // A screen that purges is never warm, so it counts only towards the figure after a purge.
        if (purges && !after_purge) continue;

        double best = INFINITY;
        for (int run = 0; run < 4; ++run) {
            // Finishes what the last change left to do before the clock starts, so that it is not
            // charged to the next one.
            game.Settle();
            game.Draw();
            game.Present();
            if (after_purge) {
                assets.removeAllAnimations();
                assets.removeAllFrames();
                assets.removeAllTextures();
            }
            const auto change = [&] {
                test::Visit(screen);
                engine::director().step(0);
                game.Draw();
            };
            // One run per call, because the settling and the purge have to be repeated untimed
            // before each. The best of four drops noise; the slowest screen is then picked among
            // these bests.
            best = std::min(best, bench::Milliseconds(change, 1));
        }
        if (std::getenv("INKBLADE_VERBOSE")) fmt::print("  screen {}: {:.1f} ms\n", static_cast<int>(screen), best);
        slowest = std::max(slowest, best);
    }
    return slowest;
}

double SlowFrameOn(test::ScreenId screen) {
    test::Game game;
    game.Login(test::MakeVeteran);
    test::Visit(screen);
    game.Settle();
    // Of 1,200 sorted times the one at index 1188 is taken, so the eleven slowest frames may
    // exceed the bar.
    return bench::SlowFrameMilliseconds(
        [&] {
            game.Step();
            game.Draw();
        },
        1200);
}

// In kilobytes: after 100 screen changes, after 1,000, and at the most.
const std::vector<double>& TourMemory() {
    // The static makes the long tour run once, on first use, and both memory figures share its
    // readings. A run that picks neither figure never starts it.
    static const std::vector<double> readings = Probe("probe-long-tour");
    return readings;
}

// Probes print kilobytes: a peak of 256,000 over a bare window's 102,400 gives 153,600 / 1024 =
// 150 MB, which just meets the bar. Growth from 200,000 to 210,000 is 5%.
const bool kRegistered = bench::Add({"game: launch to the first screen, against a bare SDL and GLES window", "x", 2,
                                     LaunchAgainstBareWindow}) &&
                         bench::Add({"game: the slowest screen change, warm", "ms", kFrameMilliseconds,
                                     [] { return SlowestScreenChange(false); }}) &&
                         bench::Add({"game: the slowest screen change, after a purge", "ms", 3 * kFrameMilliseconds,
                                     [] { return SlowestScreenChange(true); }}) &&
                         bench::Add({"game: a frame of the hub, 99th percentile", "ms", 1,
                                     [] { return SlowFrameOn(test::Game::ES_MAIN); }}) &&
                         bench::Add({"game: the most memory over 1,000 screens, above a bare window", "MB", 150,
                                     [] { return (TourMemory().at(2) - Probe("probe-bare-window").at(0)) / 1024; }}) &&
                         bench::Add({"game: memory after 1,000 screen changes, above that after 100", "%", 5,
                                     [] { return 100 * (TourMemory().at(1) / TourMemory().at(0) - 1); }});

}  // namespace
