// A frame as a list of quads, batched by what they are drawn with. Making it needs no GL.
#pragma once

#include <array>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class SpriteFrame;
class Texture;
struct Insets;
struct Shader;

// What a node is drawn with, worked out from its ancestors and itself.
struct DrawState {
    Transform transform;
    Color color;
    float opacity = 1;
    float parent_opacity = 1;
    float brightness = 1;
    bool additive = false;
    const Shader* shader = nullptr;
    const Shader* inherited_shader = nullptr;  // For the descendants that have none of their own.
};

class DrawList {
public:
    struct Vertex {
        Point position;
        Point texture_point;
        std::array<uint8_t, 4> color;
    };
    enum class Stencil { kTest, kRaise, kLower };
    struct Style {
        bool operator==(const Style&) const = default;

        const Texture* texture = nullptr;  // Null fills with the colour.
        const Shader* shader = nullptr;
        Rect clip;
        Stencil stencil = Stencil::kTest;
        int stencil_depth = 0;
    };
    struct Batch {
        Style style;
        size_t first_quad;
        size_t quad_count;
    };
    using Corners = std::array<Point, 4>;  // Around the quad.

    void reset(Size design_size);

    // `place` is in the node's space, `source` in pixels from the texture's top-left corner.
    void addRect(const DrawState& state, const Texture* texture, const Rect& place, const Rect& source);
    void addQuad(const DrawState& state, const Texture* texture, const Corners& place, const Corners& source);
    void addFrame(const DrawState& state, const SpriteFrame& frame, Size size);
    void addNineSlice(const DrawState& state, const SpriteFrame& frame, const Insets& insets, Size size);

    // These hold for what is added from now on.
    const Rect& clip() const { return style_.clip; }
    void setClip(const Rect& world) { style_.clip = world; }
    int stencilDepth() const { return style_.stencil_depth; }
    void setStencil(Stencil stencil, int depth);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Style style_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
