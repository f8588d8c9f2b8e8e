/*
 * Parses a text font description line by line into a line height, a page texture and a table of
 * glyphs by character code.
 */
#include "engine/bitmap_font.h"

#include <sstream>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/markup.h"

namespace engine {

std::shared_ptr<const BitmapFont> BitmapFont::read(std::string_view file) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(director().files().read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Points into `line`, just past the key, so it holds until the next line is read; empty
        // when the key is absent.
        const auto after = [&line](const std::string& key) {
            const size_t at = line.find(key);
            return at == line.npos ? "" : line.c_str() + at + key.size();
        };
        // The space and the equals sign make the key match whole: "x" does not stop at "xoffset=".
        const auto number = [&](const std::string& key) { return markup::number(after(' ' + key + '=')); };
        if (line.starts_with("common ")) {
            font->line_height = number("lineHeight");
        } else if (line.starts_with("page ")) {
            const std::string quoted = after("file=\"");
            font->page = director().assets().texture(markup::folderOf(file) + quoted.substr(0, quoted.find('"')));
        } else if (line.starts_with("char ")) {
            font->glyphs[static_cast<int>(number("id"))] = {
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset")},
                number("xadvance")};
        }
    }
    // A missing file was read as empty text, so it ends here too.
    if (!font->page) {
        reportMissing("font", file);
        return nullptr;
    }
    return font;
}

}  // namespace engine
