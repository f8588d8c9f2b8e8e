/*
 * Decodes, encodes and cuts UTF-8. `TakeCharacter` does the checking, and `CutAtCharacter` walks
 * with it to find character boundaries.
 */
#include "lib/utf8.h"

#include <bit>

namespace VQLib {
namespace {

bool IsCharacter(char32_t number) {
    const bool surrogate = number >= 0xD800 && number <= 0xDFFF;
    return number <= 0x10FFFF && !surrogate;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length; a single one marks a trail byte, which cannot start a
    // character.
    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (const unsigned char trail : text.substr(0, length - 1)) {
        if ((trail & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (trail & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    if (character < kSmallestOfLength[length] || !IsCharacter(character)) return kReplacementCharacter;
    // Trail bytes go only after every check, so a failure consumes the lead alone.
    text.remove_prefix(length - 1);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr unsigned char kLeadByTrails[] = {0, 0xC0, 0xE0, 0xF0};
    if (!IsCharacter(character)) character = kReplacementCharacter;

    int trails = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // U+20AC has two trails: the lead is 0xE0 | 2, then 0x82 and 0xAC follow.
    text += static_cast<char>(kLeadByTrails[trails] | character >> 6 * trails);
    while (trails-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trails & 0x3F));
}

std::string_view CutAtCharacter(std::string_view text, size_t max_bytes) {
    size_t kept = 0;
    for (std::string_view rest = text; !rest.empty();) {
        TakeCharacter(rest);
        if (text.size() - rest.size() > max_bytes) break;
        kept = text.size() - rest.size();
    }
    return text.substr(0, kept);
}

}  // namespace VQLib
