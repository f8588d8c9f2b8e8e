// A window with a current OpenGL ES context. SDL's "offscreen" video driver gives one without a display.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    // Throws std::runtime_error with the reason when there is no display or no GL.
    Window(const std::string& title, Size size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return window_; }
    Size pixelSize() const;
    void present();

    // What has been drawn since the last `present`: RGBA, top row first.
    std::vector<uint32_t> readPixels() const;
    bool savePng(const std::string& path) const;

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
