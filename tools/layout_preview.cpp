// inkblade-layout: draws baked layouts, one over the other, into a PNG. For looking at a layout while writing it.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/director.h"
#include "engine/layout.h"
#include "engine/window.h"
#include "lib/files.h"

// The graphics driver leaks when it is unloaded.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer looks this function up by name, hence the C linkage; only leak detection is
    // turned off.
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    std::string picture;
    std::vector<std::string> layouts;
    bool short_screen = false;
    float seconds = 1;
    CLI::App options("Draws baked layouts, one over the other, into a PNG.");
    options.add_option("picture", picture, "The PNG to write")->required();
    options.add_option("layouts", layouts, "Layout names, such as firstLayer")->required();
    options.add_flag("--short", short_screen, "640x960 instead of 640x1136");
    options.add_option("--seconds", seconds, "How long their timelines play first");
    CLI11_PARSE(options, argc, argv);

    // SDL reads this when its video starts, so it must be set before the window is made; the 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const engine::Size size{640, short_screen ? 960 : 1136};
    const engine::Window window("", size);
    engine::Director director({.package_folder = VQLib::ContentFolder() / "package",
                               .writable_folder = VQLib::ContentFolder(),
                               .frame_size = size,
                               .use_gl = true});
    // The layouts are added to the running scene, so one has to exist before the loop.
    director.runScene(engine::make<engine::Scene>());
    for (const std::string& name : layouts) {
        const auto file = fmt::format("data/scene/lyoResources/{}/{}.lyoi", short_screen ? "lyo" : "lyo_i5", name);
        engine::Node* root = engine::loadLayout(file, "data/scene/");
        // One layout that fails to load ends the run before any PNG is written.
        if (!root) return EXIT_FAILURE;
        director.runningScene()->addChild(root);
    }
    // Fixed steps make the result independent of the machine's speed: 0.5 seconds gives 30 steps,
    // 0.01 still gives one, and zero or less gives none.
    for (int frame = 0; frame < seconds * 60; ++frame) director.step(1.f / 60);
    director.render();
    return window.savePng(picture) ? EXIT_SUCCESS : EXIT_FAILURE;
}
