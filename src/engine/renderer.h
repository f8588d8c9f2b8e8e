// Draws a draw list with OpenGL ES 2.0. Needs a current context for as long as it lives.
#pragma once

#include <map>

#include "engine/draw_list.h"
#include "engine/texture.h"

namespace engine {

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // `viewport` is where, in pixels, the design size lies in the frame.
    void render(const DrawList& list, Size design_size, const Rect& viewport);

private:
    struct Program {
        unsigned handle;
        int design_size;
    };

    const Program& programFor(const Shader* shader);

    std::map<const Shader*, Program> programs_;
    Ref<Texture> white_;
    unsigned vertex_buffer_ = 0;
    unsigned index_buffer_ = 0;
};

}  // namespace engine
