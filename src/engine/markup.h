// Reading the engine's XML files: numbers that cannot be trusted, and property lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/geometry.h"

namespace engine::markup {

// Up to four numbers between blanks, each finite and within a billion.
struct Numbers {
    explicit Numbers(const char* text);

    std::array<float, 4> values{};
    size_t count = 0;
};

float number(const char* text, float fallback = 0);
// From "rrggbb".
Color color(const char* text);
uint8_t byte(float value);

// The folder of a file, with its "/", for the files that it names.
std::string folderOf(std::string_view file);

// A `<dict>` of a property list.
class Dictionary {
public:
    explicit Dictionary(pugi::xml_node dict) : dict_(dict) {}

    explicit operator bool() const { return std::string_view(dict_.name()) == "dict"; }
    auto keys() const { return dict_.children("key"); }
    pugi::xml_node value(std::string_view key) const;
    const char* text(std::string_view key) const { return value(key).child_value(); }
    float number(std::string_view key, float fallback = 0) const { return markup::number(text(key), fallback); }
    bool flag(std::string_view key) const { return std::string_view(value(key).name()) == "true"; }

private:
    pugi::xml_node dict_;
};

// The top dictionary of a property-list file, which `document` holds; false when it is missing or malformed.
Dictionary loadPropertyList(std::string_view file, pugi::xml_document& document);

}  // namespace engine::markup
