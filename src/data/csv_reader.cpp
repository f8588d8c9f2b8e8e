/*
 * Reads a CSV table from memory, cell by cell, as integers, floats, text or times. `OpenFile`
 * loads the bytes and sets `position_` to the start; from then on each read takes its cell at
 * `position_`, moves it forward and, on success, passes the separator that the caller names. Calls
 * must therefore follow the order of the columns. A failed read gives no value and may already
 * have moved the position. The number helpers work on a view that they shorten from the front, and
 * the reader derives its new position from what is left.
 */
#include "data/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "lib/files.h"

namespace VQLib {
namespace {

constexpr std::string_view kScrambleMark = "CSVF";
constexpr std::string_view kSpace = " \t\n\v\f\r";
constexpr std::string_view kCrLf = "\r\n";

void TakeSpace(std::string_view& text) {
    // In a text of nothing but space the search gives `npos`, which `min` cuts to the size;
    // removing more than the size would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
}

bool Take(std::string_view& text, char byte) {
    if (!text.starts_with(byte)) return false;
    text.remove_prefix(1);
    return true;
}

// Removes white space and a sign. True when the sign is a minus.
bool TakeSign(std::string_view& text) {
    TakeSpace(text);
    // At most one sign is taken, so "+-5" keeps its minus and then fails as a number.
    return !Take(text, '+') && Take(text, '-');
}

template <class Integer>
std::optional<Integer> TakeNumber(std::string_view& text) {
    using Limits = std::numeric_limits<Integer>;
    const bool negative = TakeSign(text);
    // The sign is already gone, so one unsigned 64-bit read serves all the integer types.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::invalid_argument) return std::nullopt;
    text.remove_prefix(end - text.data());
    // Numbers out of range are clamped: "3000000000" read as an int gives 2147483647. The lowest
    // int also comes this way, since its magnitude is one above the maximum, and the result is
    // still exact.
    if (error == std::errc::result_out_of_range || magnitude > static_cast<uint64_t>(Limits::max())) {
        return negative && Limits::is_signed ? Limits::min() : Limits::max();
    }
    // The subtraction wraps in unsigned arithmetic and the cast restores the negative value. For
    // an unsigned type the wrap remains: "-1" as `uint32_t` is 4294967295.
    return static_cast<Integer>(negative ? 0 - magnitude : magnitude);
}

// The characters that a formatted read of a float takes: a sign, then decimal digits or "0x" and hexadecimal ones,
// one point, and after a digit an exponent mark with its own sign and digits.
std::string_view TakeFloatText(std::string_view& text) {
    size_t length = 0;
    const auto at = [&text, &length](std::string_view bytes) {
        return length < text.size() && bytes.find(text[length]) != std::string_view::npos;
    };
    if (at("+-")) ++length;
    bool hexadecimal = false;
    if (text.substr(length).starts_with("0x") || text.substr(length).starts_with("0X")) {
        hexadecimal = true;
        length += 2;
    }
    const std::string_view digits = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
    const std::string_view exponent = hexadecimal ? "pP" : "eE";
    bool digit = false;
    bool point = false;
    // A second point ends the run, so "1.2.3" gives "1.2" and leaves ".3".
    while (true) {
        if (at(digits)) {
            digit = true;
        } else if (!point && at(".")) {
            point = true;
        } else {
            break;
        }
        ++length;
    }
    if (digit && at(exponent)) {
        ++length;
        if (at("+-")) ++length;
        while (at("0123456789")) ++length;
    }
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(length);
    // A "0x" followed by neither a digit nor a point is no number at all; "0x." is a zero.
    return hexadecimal && !digit && !point ? std::string_view() : taken;
}

}  // namespace

std::string UnscrambleTable(std::string file) {
    if (!file.starts_with(kScrambleMark)) return file;
    // The mark itself is plain text, so it has to go before the key is applied to the remaining
    // bytes.
    file.erase(0, kScrambleMark.size());
    for (char& byte : file) byte = static_cast<char>(byte ^ INKBLADE_TABLE_KEY);
    return file;
}

std::optional<int> TakeInteger(std::string_view& text) {
    return TakeNumber<int>(text);
}

// Stops at the first part that fails, leaving the earlier fields already changed. Space is
// accepted before a number but not before a separator: "1: 2:3" passes and "1 :2:3" does not.
// Whatever follows the third number is ignored.
bool ParseTriple(std::string_view text, char separator, int& first, int& second, int& third) {
    const auto take = [&text](int& field) {
        const auto number = TakeInteger(text);
        if (number) field = *number;
        return number.has_value();
    };
    return take(first) && Take(text, separator) && take(second) && Take(text, separator) && take(third);
}

bool CCSVReader::OpenFile(std::string_view directory, const FetchFunction& fetch, std::string_view name) {
    // Reset first, so that a failed opening leaves an empty reader and not the previous table.
    bytes_.clear();
    position_ = 0;
    std::optional<std::string> path = std::string(directory).append("/").append(name);
    // `fetch` may replace the path, or refuse the file by returning none.
    if (fetch) path = fetch(*path);
    if (!path) return false;

    auto file = ReadFile(*path);
    if (!file) file = ReadFile(*path);
    if (!file) return false;
    // Only a file read without `fetch` is unscrambled; fetched bytes are used as they are.
    bytes_ = fetch ? std::move(*file) : UnscrambleTable(std::move(*file));
    return true;
}

bool CCSVReader::OpenFileEx(std::string_view directory, const FetchFunction& fetch, std::string_view name,
                            int header_lines) {
    if (!OpenFile(directory, fetch, name)) return false;
    for (int line = 0; line < header_lines; ++line) {
        // A header line must end in CR LF, so a file that stops within its header counts as not
        // opened.
        if (!SeekCSVLine()) return false;
    }
    return true;
}

bool CCSVReader::SeekCSVLine() {
    const size_t end = bytes_.find(kCrLf, position_);
    // Without a further CR LF the position goes to the end of the bytes and the result is false; a
    // lone LF does not end a line here.
    position_ = end == std::string::npos ? bytes_.size() : end + kCrLf.size();
    return end != std::string::npos;
}

template <class Integer>
std::optional<Integer> CCSVReader::ReadInteger(Separator separator) {
    std::string_view rest = Rest();
    const auto number = TakeNumber<Integer>(rest);
    // `rest` ends where the bytes end, so its length gives the new position. This also holds after
    // a failure, when space and a sign may be gone but the separator is still ahead.
    position_ = bytes_.size() - rest.size();
    if (number) Pass(separator);
    return number;
}

std::optional<int> CCSVReader::ReadINT(Separator separator) {
    return ReadInteger<int>(separator);
}

std::optional<uint32_t> CCSVReader::ReadUINT(Separator separator) {
    return ReadInteger<uint32_t>(separator);
}

std::optional<int64_t> CCSVReader::ReadLLONG(Separator separator) {
    return ReadInteger<int64_t>(separator);
}

std::optional<uint64_t> CCSVReader::ReadULLONG(Separator separator) {
    return ReadInteger<uint64_t>(separator);
}

std::optional<float> CCSVReader::ReadFLOAT(Separator separator) {
    std::string_view rest = Rest();
    TakeSpace(rest);
    // Copied because `strtof_l` needs a terminating null, which a view into the table does not
    // have.
    const std::string number(TakeFloatText(rest));
    position_ = bytes_.size() - rest.size();
    // The longest run that looks like a number is taken, as a formatted read takes it, and its longest leading
    // number is the value: "1e" reads as 1, and "1e-50" as 0.
    // Tables write a point, whatever the user's locale says.
    static const locale_t kPlainLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    char* end = nullptr;
    const float value = strtof_l(number.c_str(), &end, kPlainLocale);
    // A value too large for a float, such as "1e50", becomes infinite and is refused like a cell
    // without a number.
    if (end == number.c_str() || !std::isfinite(value)) return std::nullopt;
    Pass(separator);
    return value;
}

std::optional<std::string> CCSVReader::ReadString(Separator separator) {
    std::optional<std::string> text;
    if (Rest().starts_with('"')) {
        text = ReadQuoted();
        // Anything between the closing quote and the separator is dropped.
        TakeUntil(separator);
    } else if (const std::string_view cell = TakeUntil(separator); !cell.empty()) {
        text = cell;
    }
    // An empty cell gives no text and leaves the position at its separator, whereas a pair of
    // quotes with nothing inside is a valid empty text.
    if (!text) return std::nullopt;
    // Comes before the check of the length, so a text that is too long still leaves the reader at
    // the next cell.
    Pass(separator);
    if (text->size() > kMaxTextBytes) return std::nullopt;
    return text;
}

std::optional<TimeOfDay> CCSVReader::ReadTimer(Separator separator) {
    const auto text = ReadString(separator);
    TimeOfDay time;
    if (!text || !ParseTriple(*text, ':', time.hours, time.minutes, time.seconds)) return std::nullopt;
    return time;
}

int CCSVReader::LineOfCellAfter(size_t position) const {
    const size_t cell = bytes_.find_first_not_of(kSpace, position);
    if (cell == std::string::npos) return 0;
    // Lines count from 1. In "a\r\nb", position 1 leads to the cell at byte 3, with one LF before
    // it, so the answer is 2; 0 means that only space is left.
    return 1 + static_cast<int>(std::ranges::count(std::string_view(bytes_).substr(0, cell), '\n'));
}

std::optional<std::string> CCSVReader::ReadQuoted() {
    std::string text;
    for (++position_; position_ < bytes_.size(); ++position_) {
        if (bytes_[position_] == '"') {
            ++position_;
            // A doubled quote stands for one: after the first, a second is added to the text and
            // reading goes on. Any other byte means that the text was closed, with the position
            // just behind the quote.
            if (!Rest().starts_with('"')) return text;
        }
        text += bytes_[position_];
    }
    return std::nullopt;
}

std::string_view CCSVReader::TakeUntil(Separator separator) {
    // A comma cell runs to the next comma even across a line break, so a row's final cell has to
    // be read with the other separator. If nothing is found, the cell is all that remains.
    const std::string_view cell =
        Rest().substr(0, separator == kComma ? Rest().find(',') : Rest().find_first_of(kCrLf));
    position_ += cell.size();
    return cell;
}

void CCSVReader::Pass(Separator separator) {
    std::string_view rest = Rest();
    if (separator == kComma) {
        // Takes a single comma, so that an empty cell after it is still seen as one.
        Take(rest, ',');
    } else {
        // Takes the line end together with blank lines and any indentation, which puts the reader
        // at the first cell of the next row.
        TakeSpace(rest);
    }
    position_ = bytes_.size() - rest.size();
}

}  // namespace VQLib
