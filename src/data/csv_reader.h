// Reads the cells of one table file, strictly one after the other. The reader knows nothing of rows or columns:
// each read names the separator that follows its cell.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace VQLib {

// Given the path of a table, answers the path of a plain copy that can be opened, or nullopt.
using FetchFunction = std::function<std::optional<std::string>(const std::string& path)>;

// The plain bytes of a table file: a packaged one is marked and scrambled, any other is returned as it is.
std::string UnscrambleTable(std::string file);

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

class CCSVReader {
public:
    enum Separator { kComma, kLineEnd };
    static constexpr size_t kMaxTextBytes = 2047;

    // Without a fetch function the file is read where it lies, scrambled or not.
    bool OpenFile(std::string_view directory, const FetchFunction& fetch, std::string_view name);
    bool OpenFileEx(std::string_view directory, const FetchFunction& fetch, std::string_view name, int header_lines);
    // Moves past the next CR LF.
    bool SeekCSVLine();

    // A number may follow white space and ends at the first byte that is no part of it. Its separator is passed if it
    // is there. An integer beyond its type reads as the nearest that fits; a float must be finite.
    std::optional<int> ReadINT(Separator separator);
    std::optional<uint32_t> ReadUINT(Separator separator);
    std::optional<int64_t> ReadLLONG(Separator separator);
    std::optional<uint64_t> ReadULLONG(Separator separator);
    std::optional<float> ReadFLOAT(Separator separator);

    // The bytes of a text cell, which may be quoted. A cell that is empty or too long cannot be read.
    std::optional<std::string> ReadString(Separator separator);
    bool ReadStringEx(Separator separator) { return ReadString(separator).has_value(); }
    // A text cell of the form hours:minutes:seconds.
    std::optional<TimeOfDay> ReadTimer(Separator separator);

    size_t Position() const { return position_; }
    // The line, from 1, of the first cell at or after a position; 0 when the file holds no more.
    int LineOfCellAfter(size_t position) const;

private:
    template <class Integer>
    std::optional<Integer> ReadInteger(Separator separator);
    std::optional<std::string> ReadQuoted();
    std::string_view Rest() const { return std::string_view(bytes_).substr(position_); }
    std::string_view TakeUntil(Separator separator);
    void Pass(Separator separator);

    std::string bytes_;
    size_t position_ = 0;
};

// Removes an integer from the start of `text`, by the rules of an integer cell.
std::optional<int> TakeInteger(std::string_view& text);
// Reads "1:2:3" into `first`, `second` and `third`, as far as it goes. True when all three were there.
bool ParseTriple(std::string_view text, char separator, int& first, int& second, int& third);

}  // namespace VQLib
