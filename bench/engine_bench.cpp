/*
 * Times the engine's scene tree against SDL's own renderer on the same crowd of turning sprites,
 * and counts what a frame allocates when nothing moves. Both sides take their pixels, places and
 * angles from the same constants and functions, so the ratio compares the two ways of drawing and
 * not two pictures. The setup of either side stays outside the measured time.
 */
#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/window.h"
#include "figure.h"
#include "lib/files.h"
#include "temp_folder.h"

namespace {

using namespace engine;

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSpriteCount = 2000;
constexpr int kSpriteSide = 32;
constexpr int kFrames = 30;

const std::vector<uint32_t> kPixels(kSpriteSide* kSpriteSide, 0x80406080);

// Depends on nothing but its arguments, so both renderers see the same motion. Sprite 20 in frame
// 1 stands at ((740 + 3) % 640, (1820 + 2) % 1136) = (103, 686).
Point PlaceOf(int sprite, int frame) {
    return {(sprite * 37 + frame * 3) % kWidth, (sprite * 91 + frame * 2) % kHeight};
}

float AngleOf(int sprite, int frame) {
    return (sprite + frame * 2) % 360;
}

// A scene of sprites, drawn offscreen.
struct Crowd {
    Crowd() {
        director.runScene(make<Scene>());
        auto* texture = make<Texture>(kSpriteSide, kSpriteSide, kPixels.data());
        auto* frame = make<SpriteFrame>(texture, Rect{{}, texture->size()});
        for (int i = 0; i < kSpriteCount; ++i) {
            director.runningScene()->addChild(sprites.emplace_back(make<Sprite>(frame)));
        }
    }

    // Members are made in this order and destroyed in reverse: the director takes the folder's
    // path, so the folder must come before it and outlive it.
    test::TempFolder home;
    Window window{"", {kWidth, kHeight}};
    Director director{
        {.package_folder = VQLib::ContentFolder() / "package", .writable_folder = home.Path(), .use_gl = true}};
    std::vector<Sprite*> sprites;
};

double ThroughTheTree() {
    Crowd crowd;
    return bench::Milliseconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kSpriteCount; ++i) {
                crowd.sprites[i]->setPosition(PlaceOf(i, frame));
                crowd.sprites[i]->setRotation(AngleOf(i, frame));
            }
            crowd.director.step(1.f / 60);
            crowd.director.render();
            crowd.window.present();
            // Waits for GL to finish the frame, so that the drawing itself falls within the
            // measured time and not just the queuing of it.
            glFinish();
        }
    });
}

double ThroughSdl() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // SDL reads these hints when it creates the renderer and the texture, so they must be set
    // before both.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteSide, kSpriteSide);
    SDL_UpdateTexture(texture, nullptr, kPixels.data(), kSpriteSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    const double milliseconds = bench::Milliseconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            SDL_RenderClear(renderer);
            for (int i = 0; i < kSpriteCount; ++i) {
                // SDL places a copy by its top left corner and, given no centre, turns it about
                // its middle. Taking off half a side, 16 points, puts that middle on the sprite's
                // place.
                const Point corner = PlaceOf(i, frame) - Point{kSpriteSide / 2, kSpriteSide / 2};
                const SDL_FRect place{corner.x, corner.y, kSpriteSide, kSpriteSide};
                SDL_RenderCopyExF(renderer, texture, nullptr, &place, AngleOf(i, frame), nullptr, SDL_FLIP_NONE);
            }
            SDL_RenderPresent(renderer);
            glFinish();
        }
    });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return milliseconds;
}

double StillFrameAllocations() {
    Crowd crowd;
    crowd.director.runningScene()->addChild(make<Label>("墨锋 Inkblade"));
    const auto frame = [&] {
        crowd.director.step(1.f / 60);
        crowd.director.render();
    };
    // The driver compiles its shaders during the first frames.
    for (int warm_up = 0; warm_up < 10; ++warm_up) frame();
    return bench::Allocations(frame);
}

// The first figure passes while the tree takes at most a tenth longer than SDL. Add returns true,
// so the && goes on to register the second.
const bool kRegistered = bench::Add({"engine: 2,000 moving, rotated sprites, against SDL's own GLES2 renderer", "x",
                                     1.1, [] { return ThroughTheTree() / ThroughSdl(); }}) &&
                         bench::Add({"engine: a frame of a still tree", "allocations", 0, StillFrameAllocations});

}  // namespace
