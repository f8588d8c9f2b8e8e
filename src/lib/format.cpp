/*
 * Formats text by taking the format apart one directive at a time and handing each, with its one
 * argument, to fmt's printf. `TryFormat` walks the format, `TakeDirective` reads what follows a
 * percent sign, and `Print` checks it against the argument's type. Any mismatch gives up the whole
 * attempt with nullopt, and `FormatList` then falls back to the format itself.
 */
#include "lib/format.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

#include "lib/log.h"
#include "lib/utf8.h"

namespace VQLib {
namespace {

constexpr std::string_view kDigits = "0123456789";
// Keeps a format from asking for megabytes of padding.
constexpr size_t kMaxDigitsOfWidth = 3;

// `layout` is a view into the format, which must outlive it.
struct Directive {
    std::string_view layout;  // Flags, width and precision.
    char conversion;
};

// Cuts the longest prefix made of these characters off `text`; it may be empty.
std::string_view TakeRun(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

// Reads what follows a percent sign.
std::optional<Directive> TakeDirective(std::string_view& text) {
    const std::string_view start = text;
    TakeRun(text, "-+ #0");
    // Counts digits, so 999 is the widest field and leading zeros were already taken as flags.
    if (TakeRun(text, kDigits).size() > kMaxDigitsOfWidth) return std::nullopt;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        if (TakeRun(text, kDigits).size() > kMaxDigitsOfWidth) return std::nullopt;
    }
    const std::string_view layout = start.substr(0, start.size() - text.size());
    // Left out of the layout: "5.2lf" yields the layout "5.2" and the conversion 'f'. A '*' for
    // the width ends up as the conversion, which no argument accepts.
    TakeRun(text, "hlz");  // The argument knows its own size.
    if (text.empty()) return std::nullopt;

    const char conversion = text.front();
    text.remove_prefix(1);
    return Directive{layout, conversion};
}

template <class T>
std::optional<std::string> Print(const Directive& directive, std::string_view accepted, const T& value) {
    if (accepted.find(directive.conversion) == std::string_view::npos) return std::nullopt;
    try {
        return fmt::sprintf(fmt::format("%{}{}", directive.layout, directive.conversion), value);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> Print(const Directive& directive, const FormatArgument& argument) {
    // The type of the argument decides which conversions fit, so an integer under %f or %s is
    // refused, not converted.
    if (const auto* integer = std::get_if<int64_t>(&argument)) return Print(directive, "diuxXc", *integer);
    if (const auto* real = std::get_if<double>(&argument)) return Print(directive, "feg", *real);
    return Print(directive, "s", std::get<std::string_view>(argument));
}

std::optional<std::string> TryFormat(std::string_view rest, std::span<const FormatArgument> arguments) {
    std::string text;
    // Once the text is long enough, the rest of the format is neither printed nor checked.
    while (text.size() < kMaxFormattedBytes) {
        const size_t percent = rest.find('%');
        text += rest.substr(0, percent);
        if (percent == std::string_view::npos) break;
        rest.remove_prefix(percent + 1);

        // Uses up no argument.
        if (rest.starts_with('%')) {
            text += '%';
            rest.remove_prefix(1);
            continue;
        }
        const std::optional<Directive> directive = TakeDirective(rest);
        // Too few arguments fail here; each directive takes exactly one from the front.
        if (!directive || arguments.empty()) return std::nullopt;
        const std::optional<std::string> printed = Print(*directive, arguments.front());
        if (!printed) return std::nullopt;
        text += *printed;
        arguments = arguments.subspan(1);
    }
    return text;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::optional<std::string> text = TryFormat(format, arguments);
    if (!text) {
        text = CutAtCharacter(format, kMaxFormattedBytes);
        LogProblem("the format \"{}\" does not fit its {} arguments", *text, arguments.size());
    }
    // The last piece added can overshoot the limit, since the loop tests the length only between
    // pieces.
    if (text->size() > kMaxFormattedBytes) text->resize(CutAtCharacter(*text, kMaxFormattedBytes).size());
    return std::move(*text);
}

}  // namespace VQLib
