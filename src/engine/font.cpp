/*
 * Measures characters once at a large size and draws glyphs on demand into shared page textures. A
 * request for a glyph looks in the cache first; a new one is rasterised, trimmed to its ink, given
 * a place on a shelf of the last page and uploaded. Glyphs point to their pages without owning
 * them, so whoever keeps one must compare editions before using it again.
 */
#include "engine/font.h"

#include <SDL_ttf.h>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/files.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 200;
constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 4;
constexpr int kGap = 1;  // Clear pixels around a glyph, so that smoothing picks up no neighbour.

bool isIdeograph(char32_t character) {
    return character >= 0x4E00 && character <= 0x9FFF;
}

uint32_t alphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

SDL_Rect inkBounds(const SDL_Surface& surface) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // right and bottom lie one past the last inked pixel. A blank surface gives a negative width,
    // which rasterise takes for no ink.
    return {left, top, right - left, bottom - top};
}

}  // namespace

Font::Font() {
    TTF_Init();
    if (const auto path = director().files().find(kFile)) face_ = TTF_OpenFont(path->c_str(), kMeasuringSize);
    if (face_) {
        TTF_SetFontHinting(face_, TTF_HINTING_NONE);
    } else {
        reportMissing("font", kFile);
    }
}

Font::~Font() {
    if (face_) TTF_CloseFont(face_);
    TTF_Quit();
}

TTF_Font* Font::face(int size, int outline) {
    if (std::exchange(face_size_, size) != size) TTF_SetFontSize(face_, size);
    if (std::exchange(face_outline_, outline) != outline) TTF_SetFontOutline(face_, outline);
    return face_;
}

float Font::advance(char32_t character) {
    if (isIdeograph(character)) return 1;
    if (!face_) return character < 0x80 ? 0.5f : 1;

    const auto [entry, is_new] = advances_.try_emplace(character);
    if (is_new) {
        // Stays at 200, an advance of 1, if the metrics cannot be had; 110 pixels would give 0.55.
        int pixels = kMeasuringSize;
        TTF_GlyphMetrics32(face(kMeasuringSize, 0), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::glyph(char32_t character, int size, int outline) {
    // The key holds the character in its upper 32 bits, then size and outline in 16 bits each, so
    // neither may outgrow its share.
    const auto [entry, is_new] = glyphs_.try_emplace(uint64_t{character} << 32 | size << 16 | outline);
    if (is_new && face_) entry->second = rasterise(character, size, outline);
    return entry->second;
}

Font::Glyph Font::rasterise(char32_t character, int size, int outline) {
    TTF_Font* sized = face(size, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(sized, character, {255, 255, 255, 255}), SDL_FreeSurface);
    const SDL_Rect ink = surface ? inkBounds(*surface) : SDL_Rect{};
    const int width = ink.w + 2 * kGap;
    const int height = ink.h + 2 * kGap;
    if (ink.w <= 0 || std::max(width, height) > kPageSide) return {};

    std::vector<uint32_t> pixels(width * height);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            // The alpha goes into all four channels, which makes white with premultiplied alpha:
            // 0x80 becomes 0x80808080.
            pixels[(y + kGap) * width + x + kGap] = alphaAt(*surface, ink.x + x, ink.y + y) * 0x01010101;
        }
    }
    const Point corner = allot(width, height);
    // allot may open a new page, so pages_.back() is the right one only after it has run.
    pages_.back()->update(static_cast<int>(corner.x), static_cast<int>(corner.y), width, height, pixels.data());

    // The glyph's metrics place its ink; an outline has grown it evenly on every side.
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(sized, character, &left, &right, &bottom, &top, nullptr);
    const int pen_x = std::max(0, -left) + outline;
    const int baseline = std::max(TTF_FontAscent(sized) - 2 * outline, top - 2 * outline) + outline;
    // Surface rows run down and offsets run up: with the baseline at row 30 and ink in rows 10 to
    // 29, the offset is 30 - 10 - 20 - 1 = -1, the clear pixel below the ink.
    return {pages_.back(), {corner, {width, height}}, {ink.x - pen_x - kGap, baseline - ink.y - ink.h - kGap}};
}

Point Font::allot(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // A shelf 30 high takes pictures 20 to 30 high; lower ones would waste too much of it.
        const bool suits = height <= shelf.height && height * 3 >= shelf.height * 2;
        if (suits && shelf.used + width <= kPageSide) return {std::exchange(shelf.used, shelf.used + width), shelf.top};
    }
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (pages_.empty() || top + height > kPageSide) {
        pages_.emplace_back(make<Texture>(kPageSide, kPageSide, nullptr));
        shelves_.clear();
        top = 0;
    }
    // Three spare rows let slightly taller pictures in later, but the shelf never reaches past the
    // page.
    shelves_.push_back({top, std::min(height + 3, kPageSide - top), width});
    return {0, top};
}

void Font::beginFrame(float view_scale) {
    if (std::exchange(view_scale_, view_scale) == view_scale && pages_.size() <= kMostPages) return;
    // advances_ stays, since shares of the font size do not depend on the view's scale.
    glyphs_.clear();
    pages_.clear();
    shelves_.clear();
    ++edition_;
}

}  // namespace engine
