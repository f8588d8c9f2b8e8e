// The packaged font: the widths of its characters, and their pictures, kept in pages that all labels share.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/texture.h"

struct _TTF_Font;

namespace engine {

class Font {
public:
    static constexpr const char* kFile = "data/fonts/main.ttf";

    struct Glyph {
        Texture* page = nullptr;  // Null for a blank.
        Rect source;
        Point offset;  // From the pen to the picture's bottom-left corner, in pixels.
    };

    // Without its file the font still measures, roughly, and draws nothing.
    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // As a share of the font size.
    float advance(char32_t character);
    // White, at a size and with an outline in pixels.
    const Glyph& glyph(char32_t character, int size, int outline);

    // Glyphs are valid for one edition. A new one begins, between frames, when the view's scale has changed or the
    // pages have grown too many.
    int edition() const { return edition_; }
    void beginFrame(float view_scale);

private:
    _TTF_Font* face(int size, int outline);
    Glyph rasterise(char32_t character, int size, int outline);
    Point allot(int width, int height);

    struct Shelf {
        int top;
        int height;
        int used;
    };

    _TTF_Font* face_ = nullptr;
    int face_size_ = 0;
    int face_outline_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<Ref<Texture>> pages_;
    std::vector<Shelf> shelves_;  // Of the last page.
    int edition_ = 1;
    float view_scale_ = 0;
};

}  // namespace engine
