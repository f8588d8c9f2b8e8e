// Walking UTF-8 text by whole characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace VQLib {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Removes the first character from a non-empty text and returns it.
// A byte that starts no valid character is removed alone and read as the replacement character.
char32_t TakeCharacter(std::string_view& text);

// Adds a character to the end of a text; a number that is no character adds the replacement character.
void AppendCharacter(std::string& text, char32_t character);

// The longest start of `text` that has at most `max_bytes` bytes and ends on a whole character.
std::string_view CutAtCharacter(std::string_view text, size_t max_bytes);

}  // namespace VQLib
