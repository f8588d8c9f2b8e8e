/*
 * Drives the game from an SDL window: events become touches, keys and text for the director, which
 * is then stepped and drawn once per pass of the loop. `Run` owns that loop and calls `Handle` for
 * each event, then the step, then `FollowTextFocus`, so that text input follows whatever the
 * events and the step did to the focus. SDL measures the mouse in points from the top left, while
 * the game's world counts upwards from the bottom; `ToWorld` and `FollowTextFocus` convert in
 * opposite directions. `in_background_` decides whether the loop draws or mostly waits.
 */
#include "host/desktop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/edit_box.h"
#include "engine/touch.h"

using engine::director;

namespace {

// Gives the default window its proportions, and its whole size when the display's bounds cannot be
// read.
constexpr engine::Size kFullSize{640, 1136};
constexpr float kShareOfDisplay = 0.92f;
constexpr int kSmallestWidth = 240;
constexpr int kSmallestHeight = 360;
// A phone's measure of a point, which keeps a click with a shaky hand from counting as a drag.
constexpr float kPointsPerInch = 160;
// After a stall the game resumes where it was instead of skipping ahead.
constexpr float kLongestFrame = 0.1f;
// An event ends this wait early, so it limits how often an idle background game steps, not how
// soon it comes back.
constexpr int kBackgroundWaitMilliseconds = 200;

// Also finds out whether there is a display: without one SDL quietly draws to nowhere.
engine::Size WindowSize(std::optional<engine::Size> wanted) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool driver_chosen = getenv("SDL_VIDEODRIVER");
    // Whoever names a driver in SDL_VIDEODRIVER, even one that draws nowhere, skips this check and
    // the one on the driver below.
    if (!driver_chosen && !getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("no display is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    if (!driver_chosen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("the display does not answer");
    }
    // Comes after the checks, so that a wanted size does not hide a missing display.
    if (wanted) return *wanted;

    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kFullSize;
    // The tighter side decides. A usable area of 1920 by 1080 gives ratios of 3 and about 0.95;
    // 0.92 of the smaller is 0.87, so the window is roughly 560 by 994.
    return kFullSize * (kShareOfDisplay * std::min(display.w / kFullSize.width, display.h / kFullSize.height));
}

// The bars beside the design show nothing, so what waits off screen cannot be pressed through them.
void Press(engine::Point world) {
    if (engine::Rect{{}, director().designSize()}.contains(world)) director().touches().began({0, world});
}

}  // namespace

Desktop::Desktop(std::optional<engine::Size> size) : window_("墨锋 Inkblade", WindowSize(size)) {
    SDL_SetWindowMinimumSize(window_.handle(), kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL 2 may switch text input on together with video, but no edit box has the focus yet.
    SDL_StopTextInput();
}

// Above 1 on displays that back one point with several pixels: a window 640 points wide with 1280
// pixels gives 2. The lower bound of 1 keeps a width of zero from dividing.
float Desktop::PixelsPerPoint() const {
    int width = 1;
    SDL_GetWindowSize(window_.handle(), &width, nullptr);
    return PixelSize().width / std::max(width, 1);
}

float Desktop::Dpi() const {
    return kPointsPerInch * PixelsPerPoint();
}

// The event handlers reach the game through `director()`, so the director passed here must be that
// same one.
void Desktop::Run(engine::Director& director) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    Clock::time_point last_frame = Clock::now();
    Clock::time_point next_frame = last_frame;

    while (!director.hasEnded()) {
        // With a null event SDL leaves what arrived in the queue, where the loop below finds it.
        if (in_background_) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        // Asks `hasEnded` before each poll, so nothing queued behind a quit is handled.
        for (SDL_Event event; !director.hasEnded() && SDL_PollEvent(&event);) Handle(event);

        const Clock::time_point now = Clock::now();
        // The exchange measures from the previous pass and starts the next measurement at once.
        // After three seconds' stall the game advances by 0.1 seconds; in the background it goes
        // on stepping under the same limit.
        director.step(std::min(Seconds(now - std::exchange(last_frame, now)).count(), kLongestFrame));
        FollowTextFocus();
        if (!in_background_) {
            director.render();
            window_.present();
        }

        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director.frameInterval()));
        // A late frame moves the schedule instead of being made up for. With an interval of 16 ms,
        // a frame due at 100 and done at 130 makes the next one due at 130, not 116, and the one
        // after it at 146.
        next_frame = std::max(next_frame + interval, Clock::now());
        std::this_thread::sleep_until(next_frame);
    }
}

void Desktop::Handle(const SDL_Event& event) {
    engine::TouchDispatcher& touches = director().touches();
    engine::EditBox* focus = director().textFocus();
    switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(ToWorld(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Unlike presses, moves and releases pass from anywhere in the window, so a drag begun
            // on the design can end over the bars.
            if (event.motion.state & SDL_BUTTON_LMASK) touches.moved({0, ToWorld(event.motion.x, event.motion.y)});
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touches.ended({0, ToWorld(event.button.x, event.button.y)});
            return;
        case SDL_KEYDOWN:
            // Holding Esc must not walk back through screen after screen.
            if (focus || !event.key.repeat) HandleKey(event.key.keysym.sym, event.key.keysym.mod);
            return;
        case SDL_TEXTINPUT:
            // Typed characters come this way, already put together by the keyboard layout or input
            // method; `HandleKey` sees only the keys themselves.
            if (focus) focus->insert(event.text.text);
            return;
        case SDL_TEXTEDITING:
            if (focus) focus->compose(event.edit.text);
            return;
        default:
            return;
    }
}

void Desktop::HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) director().setFrameSize(PixelSize());

    // A minimised window can come back maximised, so both changes count as a return.
    // `in_background_` keeps the two application calls in strict alternation: maximising a visible
    // window does not enter the foreground again.
    const bool returns = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    if (change == SDL_WINDOWEVENT_MINIMIZED && !in_background_) {
        in_background_ = true;
        // The release of a button held during minimising may not reach this window, so the touch
        // is cancelled before the game goes to the background.
        director().touches().cancelled({});
        director().application()->enterBackground();
    } else if (returns && in_background_) {
        in_background_ = false;
        director().application()->enterForeground();
    }
}

void Desktop::HandleKey(int key, int modifiers) {
    // Handled before the focus is looked at, so Esc works with or without an edit box.
    if (key == SDLK_ESCAPE) return director().touches().backKey();
    engine::EditBox* focus = director().textFocus();
    if (!focus) return;

    if (key == SDLK_BACKSPACE) {
        focus->deleteBackward();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        focus->endEditing();
    } else if (key == SDLK_v && (modifiers & KMOD_CTRL)) {
        // SDL hands over a buffer that the caller must release with `SDL_free`; it lives until the
        // insertion is done.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        focus->insert(pasted.get());
    }
}

// The input method is on only while an edit box wants it, with its candidates beside that box.
void Desktop::FollowTextFocus() {
    const engine::EditBox* focus = director().textFocus();
    // Compares what is wanted with SDL's own state, so most frames end here.
    if ((focus != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!focus) return SDL_StopTextInput();

    const engine::Rect box = focus->worldBox();
    const engine::Point corner =
        director().viewport().origin + engine::Point{box.left(), box.top()} * director().viewScale();
    const auto points = [this](float pixels) { return static_cast<int>(pixels / PixelsPerPoint()); };
    // World to pixels to points, with the height turned over. At scale 2, origin zero, 2272 pixels
    // of height and 2 pixels per point, a corner at (100, 200) is pixel (200, 400) and lands at
    // point (100, 936).
    const SDL_Rect place{points(corner.x), points(PixelSize().height - corner.y),
                         points(box.size.width * director().viewScale()),
                         points(box.size.height * director().viewScale())};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

// Undoes that conversion: under the same numbers the mouse at (100, 936) is pixel (200, 400),
// which is (100, 200) in the world.
engine::Point Desktop::ToWorld(int x, int y) const {
    const engine::Point pixel{x * PixelsPerPoint(), PixelSize().height - y * PixelsPerPoint()};
    return (pixel - director().viewport().origin) / director().viewScale();
}
