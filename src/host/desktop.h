// Runs the director in a desktop window: the mouse is a finger, Esc the back key, and minimising sends the game to the
// background.
#pragma once

#include <optional>

#include "engine/director.h"
#include "engine/window.h"

union SDL_Event;

class Desktop {
public:
    // A portrait window of `size`, or else one that fits the display. Throws `std::runtime_error` without a display.
    explicit Desktop(std::optional<engine::Size> size);

    // What a director needs to know about this window.
    engine::Size PixelSize() const { return window_.pixelSize(); }
    float Dpi() const;

    // Until the window is closed or the director ends.
    void Run(engine::Director& director);

private:
    float PixelsPerPoint() const;
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleKey(int key, int modifiers);
    void FollowTextFocus();
    engine::Point ToWorld(int x, int y) const;

    engine::Window window_;
    bool in_background_ = false;
};
