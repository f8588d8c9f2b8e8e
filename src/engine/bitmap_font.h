// A font of pictures, as a ".fnt" file describes it: where each character lies on one page, and how far it moves the
// pen.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/texture.h"
#include "lib/utf8.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect source;
        Point from_top_left;
        float advance;
    };

    // Null, and reported, when the file is missing or names no page that can be read.
    static std::shared_ptr<const BitmapFont> read(std::string_view file);

    // Calls `use` with each glyph of the text and the x of its pen; returns the text's width.
    template <class Use>
    float walk(std::string_view text, Use use) const {
        float x = 0;
        while (!text.empty()) {
            const auto found = glyphs.find(VQLib::TakeCharacter(text));
            if (found == glyphs.end()) continue;
            use(found->second, x);
            x += found->second.advance;
        }
        return x;
    }

    Ref<Texture> page;
    float line_height = 0;
    std::map<char32_t, Glyph> glyphs;
};

}  // namespace engine
