// Text, in the packaged font or in a bitmap font. Both kinds of label are anchored at their centre.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

struct BitmapFont;

// What both kinds of label have in common.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    // UTF-8; what is not valid is drawn as replacement marks.
    void setText(std::string_view text);
    bool carriesColor() const override { return true; }

protected:
    TextNode();
    virtual void layOut() = 0;

private:
    std::string text_;
};

enum class Align { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kCenter, kBottom };

// Its content size is that of its text, but for the dimensions it was given.
class Label : public TextNode {
public:
    static constexpr float kDefaultFontSize = 24;

    // Every font name resolves to the packaged font.
    explicit Label(std::string_view text = {}, std::string_view font_name = {}, float font_size = kDefaultFontSize);

    float fontSize() const { return font_size_; }
    void setFontSize(float size);
    // A width wraps the text; text too tall for the height is drawn smaller. 0 leaves either free.
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::kTop);
    void setOutline(std::optional<Color> color);
    int lineCount() const { return line_count_; }

protected:
    void layOut() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Letter {
        char32_t character;
        Point pen;  // The left end of its baseline.
    };
    struct Stamp {
        Texture* page;
        Rect source;
        Rect place;
        bool is_outline;
    };

    void cutStamps();

    float font_size_;
    float drawn_size_ = 0;
    Size dimensions_;
    Align align_ = Align::kLeft;
    VerticalAlign vertical_align_ = VerticalAlign::kTop;
    std::optional<Color> outline_;
    int line_count_ = 0;
    std::vector<Letter> letters_;
    std::vector<Stamp> stamps_;
    int stamps_edition_ = 0;  // Of the font's glyph pages; 0 when the stamps are out of date.
};

// One line of characters from a ".fnt" file; those that the font lacks are left out.
class BitmapLabel : public TextNode {
public:
    // Null, and reported, when the font is missing or malformed.
    static BitmapLabel* create(std::string_view text, std::string_view font_file);

    explicit BitmapLabel(std::shared_ptr<const BitmapFont> font) : font_(std::move(font)) {}

protected:
    void layOut() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    std::shared_ptr<const BitmapFont> font_;
};

}  // namespace engine
