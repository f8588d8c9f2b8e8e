/*
 * Pins down how CCSVReader steps through the cells of a table. The reader tests write their bytes
 * to a temporary file through ReaderOf, open it and read cell after cell, so a read also shows
 * where the one before it left the reader. A cell that does not hold the wanted kind of value
 * gives an empty optional. The last test needs no reader: it checks the unscrambling of a whole
 * file's bytes.
 */
#include "data/csv_reader.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "lib/files.h"
#include "temp_folder.h"

namespace {

using VQLib::CCSVReader;
constexpr auto kComma = CCSVReader::kComma;
constexpr auto kLineEnd = CCSVReader::kLineEnd;

// The folder is local and ends with this call, so the reader handed back must not need the file
// again.
CCSVReader ReaderOf(std::string_view bytes) {
    const test::TempFolder folder;
    VQLib::WriteFileAtomically(folder / "t.csv", bytes);
    CCSVReader reader;
    EXPECT_TRUE(reader.OpenFile(folder.Path().string(), {}, "t.csv"));
    return reader;
}

TEST(CsvReader, ReadsATextCellAndLeavesTheNextOneReady) {
    const std::string longest(CCSVReader::kMaxTextBytes, 'x');
    // An empty quoted cell is a text, a cell without any bytes is not. A text may have exactly
    // kMaxTextBytes bytes; one more gives nothing, quoted or not.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"plain", "plain"},
        {R"("a,b")", "a,b"},
        {R"("say ""hi""")", R"(say "hi")"},
        {R"("")", ""},
        {R"("quoted"junk)", "quoted"},
        {"two\r\nlines", "two\r\nlines"},
        {longest, longest},
        {longest + "x", std::nullopt},
        {'"' + longest + "x\"", std::nullopt},
        {"", std::nullopt},
        {R"("never closed)", std::nullopt},
    };
    for (const auto& [cell, text] : cases) {
        SCOPED_TRACE(cell.substr(0, 20));
        CCSVReader reader = ReaderOf(cell + ",7");
        EXPECT_EQ(reader.ReadString(kComma), text);
        if (text) {
            EXPECT_EQ(reader.ReadINT(kComma), 7);
        }
    }
}

TEST(CsvReader, TheLastTextOfALineMayHoldCommas) {
    // The blank line between the two is skipped, and the last line needs no line end.
    CCSVReader reader = ReaderOf("a,b\r\n\r\nc");
    EXPECT_EQ(reader.ReadString(kLineEnd), "a,b");
    EXPECT_EQ(reader.ReadString(kLineEnd), "c");
    EXPECT_FALSE(reader.ReadStringEx(kLineEnd));
}

TEST(CsvReader, ReadsNumbers) {
    CCSVReader reader = ReaderOf(
        "\r\n +5,-6,99999999999,-99999999999999999999999,4000000000,-5000000000,"
        "18446744073709551615,-.5,+1e2\r\n1.5,2");
    // An integer beyond its type is held at the limit: 99999999999 reads as INT_MAX. The line end,
    // blank and plus sign before the 5 do not matter.
    for (const int number : {5, -6, INT_MAX, INT_MIN}) EXPECT_EQ(reader.ReadINT(kComma), number);
    EXPECT_EQ(reader.ReadUINT(kComma), 4000000000U);
    EXPECT_EQ(reader.ReadLLONG(kComma), -5000000000);
    EXPECT_EQ(reader.ReadULLONG(kComma), UINT64_MAX);
    EXPECT_EQ(reader.ReadFLOAT(kComma), -0.5F);
    EXPECT_EQ(reader.ReadFLOAT(kLineEnd), 100.0F);
    EXPECT_EQ(reader.ReadINT(kComma), 1);
    EXPECT_EQ(reader.ReadINT(kComma), std::nullopt) << "the rest of 1.5 stands in the way";

    // Unlike an integer, a float out of range is refused: 1e99 gives nothing.
    for (const char* cell : {"nan", "inf", "1e99", "--1", "x", "", ".", "0x", "e5"}) {
        EXPECT_EQ(ReaderOf(cell).ReadFLOAT(kComma), std::nullopt) << cell;
    }
}

TEST(CsvReader, ReadsAFloatAsAFormattedReadDoes) {
    // The cell, its value, and whether the next cell is then ready or the rest of this one stands in the way.
    const std::tuple<const char*, float, std::optional<int>> cases[] = {
        {"0x1p3", 8.0F, 7},
        {"-0X.8", -0.5F, 7},
        {"0x1A", 26.0F, 7},
        {"1e-50", 0.0F, 7},
        {"1e", 1.0F, 7},
        {"1e+", 1.0F, 7},
        {"2.5E1", 25.0F, 7},
        {"1.5.5", 1.5F, std::nullopt},
        {"3p2", 3.0F, std::nullopt},
        {"0x.", 0.0F, 7},
        {"-0x.", -0.0F, 7},
        {"0x.p1", 0.0F, std::nullopt},
    };
    for (const auto& [cell, value, next] : cases) {
        CCSVReader reader = ReaderOf(std::string(cell) + ",7");
        const std::optional<float> read = reader.ReadFLOAT(kComma);
        EXPECT_EQ(read, value) << cell;
        // 0.0F and -0.0F compare equal, so the sign needs a check of its own.
        EXPECT_EQ(read && std::signbit(*read), std::signbit(value)) << cell;
        EXPECT_EQ(reader.ReadINT(kComma), next) << cell;
    }
}

TEST(CsvReader, ATimeNeedsAllThreeNumbers) {
    // The second time has no seconds.
    CCSVReader reader = ReaderOf("20:05:9,20:05,");
    const auto time = reader.ReadTimer(kComma);
    ASSERT_TRUE(time);
    EXPECT_EQ(std::tuple(time->hours, time->minutes, time->seconds), std::tuple(20, 5, 9));
    EXPECT_FALSE(reader.ReadTimer(kComma));
}

TEST(CsvReader, OnlyCrLfEndsAHeaderLine) {
    // The bare LF after the 1 does not end the line, so the header is "1\n2" and the 3 comes next.
    CCSVReader reader = ReaderOf("1\n2\r\n3\n");
    EXPECT_TRUE(reader.SeekCSVLine());
    EXPECT_EQ(reader.ReadINT(kLineEnd), 3);
    EXPECT_FALSE(reader.SeekCSVLine());
}

TEST(CsvReader, UnscramblesOnlyAMarkedFile) {
    // The four bytes CSVF are the mark: they are dropped and the byte after them is XORed with the
    // key.
    EXPECT_EQ(VQLib::UnscrambleTable(std::string("CSVF") + static_cast<char>('7' ^ INKBLADE_TABLE_KEY)), "7");
    EXPECT_EQ(VQLib::UnscrambleTable("CSV,7"), "CSV,7");
}

}  // namespace
