/*
 * Opens an SDL window with an OpenGL ES 2 context, swaps its buffers and reads its picture back,
 * as pixels or into a PNG file. Construction either yields both window and context or releases
 * what it got and throws. Reading back uses the current context and has to come before the swap.
 */
#include "engine/window.h"

#include <memory>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

namespace engine {

Window::Window(const std::string& title, Size size) {
    // Pictures are decoded on many threads; with a heap for each, every heap would keep room for the largest.
    mallopt(M_ARENA_MAX, 1);
    // SDL keeps the screensaver off by default, and on X11 asks the compositor to step aside;
    // these two hints undo both.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());

    // The attributes affect only windows and contexts created after them, so they must come before
    // SDL_CreateWindow. The stencil bits are what clipping by stencil relies on.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.width),
                         std::lround(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Also covers a failed window, as no context is tried without one.
    if (!context_) {
        // Copied before close(), whose SDL calls could replace the message. The destructor does
        // not run for a constructor that throws, so close() has to be called here.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error(reason);
    }
}

Window::~Window() {
    close();
}

void Window::close() {
    // The context goes before the window it was made for. Either may be null after a failed start,
    // while the video subsystem has been started whenever this runs.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    // Counts real pixels, which can be more than the requested size on a high-density display.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

std::vector<uint32_t> Window::readPixels() const {
    const int width = static_cast<int>(pixelSize().width);
    const int height = static_cast<int>(pixelSize().height);
    std::vector<uint32_t> pixels(width * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL delivers the bottom row first, so rows are swapped from the outside in. With 5 rows, 0
    // swaps with 4 and 1 with 3, and the middle one stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = pixels.begin() + row * width;
        std::swap_ranges(upper, upper + width, pixels.end() - (row + 1) * width);
    }
    return pixels;
}

bool Window::savePng(const std::string& path) const {
    std::vector<uint32_t> pixels = readPixels();
    const int width = static_cast<int>(pixelSize().width);
    // The surface borrows the pixels instead of copying them, so the vector must outlive it; being
    // declared earlier, it is destroyed later. The format has no alpha, so the saved picture is
    // opaque.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, pixels.size() / width, 32, width * 4,
                                           SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
