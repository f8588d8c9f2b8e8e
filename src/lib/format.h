// The checked printf-style formatter for formats that come from tables and layouts, which a download can replace.
// A format written in the code goes through fmt::format instead.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace VQLib {

inline constexpr size_t kMaxFormattedBytes = 4096;

using FormatArgument = std::variant<int64_t, double, std::string_view>;

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string_view(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else {
        return static_cast<int64_t>(value);
    }
}

// Fills in %d %i %u %x %X %c, %f %e %g, %s and %%, with flags, width and precision. Spare arguments are ignored.
// A format that does not fit its arguments is logged as a problem and returned as it stands.
// The result is cut to `kMaxFormattedBytes`, at a whole character.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{ToFormatArgument(args)...});
}

}  // namespace VQLib
