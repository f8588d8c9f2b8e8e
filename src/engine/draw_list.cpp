/*
 * Turns what nodes draw into world-space quads of four vertices each, grouped into batches.
 * Nine-slices and frames are reduced to rectangles, rectangles to quads, and `addQuad` does the
 * culling, batching and colouring for them all. `reset` has to come first in a frame, as it sets
 * the clip that quads are culled against. Clip and stencil persist between calls, while texture
 * and shader are set anew by each quad.
 */
#include "engine/draw_list.h"

#include "engine/sprite.h"

namespace engine {
namespace {

// Blending expects the alpha multiplied in, which lets an alpha of 0 stand for adding light.
std::array<uint8_t, 4> vertexColor(const DrawState& state) {
    // Brightness scales the colour but not the alpha. A red of 200 at opacity 0.5 and brightness 1
    // becomes 100, with an alpha of 128.
    const float strength = state.opacity * state.brightness;
    const auto byte = [](float value) { return static_cast<uint8_t>(value + 0.5f); };
    return {byte(state.color.r * strength), byte(state.color.g * strength), byte(state.color.b * strength),
            byte(state.additive ? 0 : 255 * state.opacity)};
}

// Compares the bounding box of the corners, so a rotated quad may be kept although it misses the
// clip. One that merely touches the edge counts as outside.
bool liesOutside(const DrawList::Corners& corners, const Rect& clip) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return !(right > clip.left() && left < clip.right() && top > clip.bottom() && bottom < clip.top());
}

// The four edges along one axis of a nine-slice; the borders shrink when there is no room for them.
std::array<float, 4> sliceEdges(float length, float first_border, float last_border) {
    // With a length of 30 and borders of 20 and 40, the squeeze is 0.5 and the edges are 0, 10,
    // 10, 30: the middle vanishes and the borders keep their proportion.
    const float borders = first_border + last_border;
    const float squeeze = borders > length && borders > 0 ? length / borders : 1;
    return {0, first_border * squeeze, length - last_border * squeeze, length};
}

}  // namespace

void DrawList::reset(Size design_size) {
    style_ = {.clip = {{}, design_size}};
    vertices_.clear();
    batches_.clear();
}

void DrawList::setStencil(Stencil stencil, int depth) {
    style_.stencil = stencil;
    style_.stencil_depth = depth;
}

void DrawList::addRect(const DrawState& state, const Texture* texture, const Rect& place, const Rect& source) {
    if (place.size.width <= 0 || place.size.height <= 0) return;
    // The texture's y axis points down, so the two rectangles are walked in opposite senses.
    addQuad(state, texture,
            {place.origin, {place.right(), place.bottom()}, {place.right(), place.top()}, {place.left(), place.top()}},
            {Point{source.left(), source.top()},
             {source.right(), source.top()},
             {source.right(), source.bottom()},
             source.origin});
}

void DrawList::addQuad(const DrawState& state, const Texture* texture, const Corners& place, const Corners& source) {
    if (state.opacity <= 0) return;
    const Corners world{state.transform(place[0]), state.transform(place[1]), state.transform(place[2]),
                        state.transform(place[3])};
    if (liesOutside(world, style_.clip)) return;

    style_.texture = texture;
    style_.shader = state.shader;
    // Only the last batch can be extended, even if an earlier one has the same style, because
    // quads must be drawn in the order they were added. The first quad's index is taken before its
    // vertices are pushed.
    if (batches_.empty() || batches_.back().style != style_) batches_.push_back({style_, vertices_.size() / 4, 0});
    ++batches_.back().quad_count;

    // Without a texture the source is divided by 1 and passes through unchanged.
    const Size pixels = texture ? texture->size() : Size{1, 1};
    const std::array<uint8_t, 4> color = vertexColor(state);
    for (size_t i = 0; i < world.size(); ++i) {
        vertices_.push_back({world[i], {source[i].x / pixels.width, source[i].y / pixels.height}, color});
    }
}

void DrawList::addFrame(const DrawState& state, const SpriteFrame& frame, Size size) {
    if (frame.size.width <= 0 || frame.size.height <= 0) return;
    const float across = size.width / frame.size.width;
    const float up = size.height / frame.size.height;
    // A frame may be a trimmed picture, so what was kept is placed within the full size. If 80 x
    // 40 at offset (10, 5) was kept of 100 x 50, drawing at 200 x 100 fills 160 x 80 at (20, 10).
    const Rect place{frame.offset.x * across, frame.offset.y * up, frame.rect.size.width * across,
                     frame.rect.size.height * up};
    addRect(state, frame.texture, place, frame.rect);
}

// `us` and `vs` cut the untrimmed picture, `xs` and `ys` the area to fill. A picture 100 wide with
// borders of 20, drawn 220 wide, keeps its borders at 20 and stretches the middle from 60 to 180.
void DrawList::addNineSlice(const DrawState& state, const SpriteFrame& frame, const Insets& insets, Size size) {
    const auto xs = sliceEdges(size.width, insets.left, insets.right);
    const auto ys = sliceEdges(size.height, insets.bottom, insets.top);
    const auto us = sliceEdges(frame.size.width, insets.left, insets.right);
    const auto vs = sliceEdges(frame.size.height, insets.bottom, insets.top);
    const Rect kept{frame.offset, frame.rect.size};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Of each slice, only what the frame kept of the full picture is in the texture.
            const Rect slice{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            const Rect part = slice.intersection(kept);
            // This also skips slices without width or height, which the divisions below could not
            // take.
            if (part.size.width <= 0 || part.size.height <= 0) continue;

            const float across = (xs[column + 1] - xs[column]) / slice.size.width;
            const float up = (ys[row + 1] - ys[row]) / slice.size.height;
            const Rect place{xs[column] + (part.left() - slice.left()) * across,
                             ys[row] + (part.bottom() - slice.bottom()) * up, part.size.width * across,
                             part.size.height * up};
            // Slices count upwards but texture rows downwards, so y is measured from the kept top:
            // the lowest 10 of 40 kept rows start 30 down.
            const Point corner = frame.rect.origin + Point{part.left() - kept.left(), kept.top() - part.top()};
            addRect(state, frame.texture, place, {corner, part.size});
        }
    }
}

}  // namespace engine
