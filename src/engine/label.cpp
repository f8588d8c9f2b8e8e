/*
 * Turns text into placed pictures of letters in two stages. layOut decodes the text, breaks it
 * into lines, shrinks it if the box is too low and stores a pen position for each letter, in the
 * node's own units. cutStamps, which draw calls when the stored edition is out of date, fetches
 * the glyphs at the view's resolution and turns those positions into rectangles on the font's
 * pages. BitmapLabel needs neither stage: it walks its font's glyphs afresh for measuring and for
 * drawing.
 */
#include "engine/label.h"

#include "engine/assets.h"
#include "engine/bitmap_font.h"
#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/font.h"
#include "engine/markup.h"
#include "lib/utf8.h"

namespace engine {
namespace {

// All in shares of the font size.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowCenter = 0.36f;
constexpr float kOutlineWidth = 0.07f;
constexpr float kSmallestShrink = 0.5f;

constexpr float kLargestFontSize = 400;

struct Line {
    std::u32string_view text;
    float width;
};

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const char32_t character = VQLib::TakeCharacter(text);
        // A tab becomes a space and is then itself dropped with the other control characters; of
        // these only the line feed stays.
        if (character == '\t') characters += ' ';
        if (character >= ' ' || character == '\n') characters += character;
    }
    return characters;
}

// Chinese breaks between any two characters, but for its punctuation; Latin words and numbers stay whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…,.!?:;)% ";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
    // A space may never come first, so "a b" breaks after the space, which stays at the end of its
    // line.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= 0x2E80 || after >= 0x2E80;
}

// Widths are in shares of the font size; a limit of 0 is none.
std::vector<Line> breakLines(std::u32string_view text, float limit) {
    Font& font = director().font();
    std::vector<Line> lines;
    for (;;) {
        Line line{};
        Line up_to_last_break{};
        size_t length = 0;
        for (; length < text.size() && text[length] != '\n'; ++length) {
            if (length > 0 && mayBreakBetween(text[length - 1], text[length])) up_to_last_break = line;
            const float width = line.width + font.advance(text[length]);
            // The first character is taken however wide it is, or a narrow limit would keep the
            // loop from ever moving on.
            if (limit > 0 && width > limit + 0.01f && length > 0) {
                // With letters and spaces 0.5 wide and a limit of 2, "ab cd" overflows at the d
                // and goes back to "ab "; a word without a break is cut where it overflows.
                if (!up_to_last_break.text.empty()) line = up_to_last_break;
                break;
            }
            line = {text.substr(0, length + 1), width};
        }
        lines.push_back(line);
        text.remove_prefix(line.text.size());
        if (text.empty()) return lines;
        if (text.front() == '\n') text.remove_prefix(1);
    }
}

// The share of the spare room that lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return static_cast<int>(alignment) / 2.f;
}

}  // namespace

TextNode::TextNode() {
    setAnchor({0.5, 0.5});
}

void TextNode::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

Label::Label(std::string_view text, std::string_view, float font_size) : font_size_(0) {
    // The size goes first: laying out a text divides by it, and font_size_ starts at 0.
    setFontSize(font_size);
    setText(text);
}

void Label::setFontSize(float size) {
    font_size_ = std::clamp(size, 1.f, kLargestFontSize);
    Label::layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    vertical_align_ = vertical;
    layOut();
}

void Label::setOutline(std::optional<Color> color) {
    outline_ = color;
    // An outline does not change the layout. The font's editions start at 1, so 0 makes the next
    // draw cut new stamps.
    stamps_edition_ = 0;
}

void Label::layOut() {
    const std::u32string characters = decode(text());
    std::vector<Line> lines;
    // Breaks the text anew at each smaller size until it fits: from 20 it goes down to 10 at the
    // lowest, and a text still too tall then overruns the box.
    for (drawn_size_ = font_size_; !characters.empty(); drawn_size_ -= 1) {
        lines = breakLines(characters, dimensions_.width / drawn_size_);
        // The last line counts without its extra spacing: two lines at size 20 need 46, though
        // text_height below is 52.
        const float ink_height = ((lines.size() - 1) * kLineHeight + 1) * drawn_size_;
        const bool fits = dimensions_.height <= 0 || ink_height <= dimensions_.height;
        if (fits || drawn_size_ - 1 < font_size_ * kSmallestShrink) break;
    }

    const float line_height = kLineHeight * drawn_size_;
    const float text_height = lines.size() * line_height;
    const float text_width = lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width * drawn_size_;
    const Size size{dimensions_.width > 0 ? dimensions_.width : std::ceil(text_width),
                    dimensions_.height > 0 ? dimensions_.height : std::ceil(text_height)};
    Node::setContentSize(size);

    letters_.clear();
    const float top = size.height - (size.height - text_height) * leadingShare(vertical_align_);
    // For two lines at size 20, centred in a height of 100, top is 76 and the first baseline 76 -
    // 13 - 7.2 = 55.8.
    float baseline = top - line_height / 2 - kBaselineBelowCenter * drawn_size_;
    for (const Line& line : lines) {
        float x = (size.width - line.width * drawn_size_) * leadingShare(align_);
        for (const char32_t character : line.text) {
            letters_.push_back({character, {x, baseline}});
            x += director().font().advance(character) * drawn_size_;
        }
        baseline -= line_height;
    }
    line_count_ = static_cast<int>(lines.size());
    stamps_edition_ = 0;
}

// Glyphs are drawn at the view's own resolution and on whole pixels, which keeps text sharp at any window size.
void Label::cutStamps() {
    Font& font = director().font();
    const float scale = director().viewScale();
    const int size = std::max<int>(1, std::lround(std::min(drawn_size_ * scale, kLargestFontSize)));
    stamps_.clear();
    // All outlines come before all fills, so that no letter's outline covers its neighbour's fill.
    for (const bool is_outline : {true, false}) {
        if (is_outline && !outline_) continue;
        const int outline = is_outline ? std::max<int>(1, std::lround(size * kOutlineWidth)) : 0;
        for (const auto& [character, pen] : letters_) {
            const Font::Glyph& glyph = font.glyph(character, size, outline);
            if (!glyph.page) continue;
            const Point corner = Point{std::round(pen.x * scale), std::round(pen.y * scale)} + glyph.offset;
            stamps_.push_back(
                {glyph.page, glyph.source, {corner / scale, glyph.source.size * (1 / scale)}, is_outline});
        }
    }
    stamps_edition_ = font.edition();
}

void Label::draw(DrawList& list, const DrawState& state) {
    if (letters_.empty()) return;
    // Stamps point into the font's pages, which are dropped when a new edition begins, so this
    // check must come before any use of them.
    if (stamps_edition_ != director().font().edition()) cutStamps();

    DrawState fill = state;
    // Only text whose x axis is neither turned nor scaled is moved to whole pixels: at a view
    // scale of 2, a shift of 10.3 becomes 21 / 2 = 10.5.
    if (state.transform.x_axis == Point{1, 0}) {
        const float scale = director().viewScale();
        const Point corner = state.transform.shift * scale;
        fill.transform.shift = Point{std::round(corner.x), std::round(corner.y)} / scale;
    }
    DrawState outline = fill;
    outline.color = outline_.value_or(kBlack);
    for (const Stamp& stamp : stamps_) {
        list.addRect(stamp.is_outline ? outline : fill, stamp.page, stamp.place, stamp.source);
    }
}

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view font_file) {
    std::shared_ptr<const BitmapFont> font = director().assets().bitmapFont(font_file);
    if (!font) return nullptr;
    auto* label = make<BitmapLabel>(std::move(font));
    label->setText(text);
    return label;
}

void BitmapLabel::layOut() {
    // The visitor does nothing here; only the width that walk returns is needed.
    setContentSize({font_->walk(text(), [](const auto&, float) {}), font_->line_height});
}

void BitmapLabel::draw(DrawList& list, const DrawState& state) {
    font_->walk(text(), [&](const BitmapFont::Glyph& glyph, float x) {
        const float bottom = font_->line_height - glyph.from_top_left.y - glyph.source.size.height;
        list.addRect(state, font_->page, {{x + glyph.from_top_left.x, bottom}, glyph.source.size}, glyph.source);
    });
}

}  // namespace engine
