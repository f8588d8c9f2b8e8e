/*
 * Turns text from XML into numbers, colours and property-list entries; what cannot be read ends as
 * a fallback, a zero or an empty node.
 */
#include "engine/markup.h"

#include <charconv>
#include <cstring>

#include "engine/director.h"
#include "engine/files.h"

namespace engine::markup {

Numbers::Numbers(const char* text) {
    const char* const end = text + std::strlen(text);
    for (float value = 0; count < values.size(); values[count++] = value) {
        text += std::strspn(text, " ");
        const auto [rest, error] = std::from_chars(text, end, value);
        // Negated so that NaN, for which the comparison is false, is refused too. Returning here
        // skips the loop's store, so "1 x 3" yields just the 1.
        if (error != std::errc() || !(std::abs(value) <= 1e9f)) return;
        text = rest;
    }
}

float number(const char* text, float fallback) {
    const Numbers numbers(text);
    return numbers.count > 0 ? numbers.values[0] : fallback;
}

Color color(const char* text) {
    const unsigned long code = std::strtoul(text, nullptr, 16);
    return {static_cast<uint8_t>(code >> 16), static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
}

uint8_t byte(float value) {
    // Adding a half rounds to the nearest: 127.5 becomes 128. The clamp comes first because
    // casting an out-of-range float is undefined.
    return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
}

std::string folderOf(std::string_view file) {
    // Without a "/", npos plus 1 wraps to 0, which gives an empty folder.
    return std::string(file.substr(0, file.rfind('/') + 1));
}

pugi::xml_node Dictionary::value(std::string_view key) const {
    for (const pugi::xml_node candidate : keys()) {
        if (candidate.child_value() == key) return candidate.next_sibling();
    }
    return {};
}

Dictionary loadPropertyList(std::string_view file, pugi::xml_document& document) {
    const std::optional<std::string> path = director().files().find(file);
    if (!path || !document.load_file(path->c_str())) return Dictionary({});
    return Dictionary(document.child("plist").child("dict"));
}

}  // namespace engine::markup
