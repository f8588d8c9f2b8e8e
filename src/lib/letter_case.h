// Comparing ASCII texts without regard to letter case.
#pragma once

#include <algorithm>
#include <string_view>

namespace VQLib {

constexpr char ToLower(char letter) {
    // Independent of the locale; bytes beyond ASCII stay as they are, so UTF-8 text is left whole.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

constexpr bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, ToLower, ToLower);
}

// Makes "Help" and "HELP" one key. Being transparent, it lets a map search by `string_view`
// without building a string.
struct _PXLess {
    using is_transparent = void;

    constexpr bool operator()(std::string_view left, std::string_view right) const {
        return std::ranges::lexicographical_compare(left, right, {}, ToLower, ToLower);
    }
};

}  // namespace VQLib
