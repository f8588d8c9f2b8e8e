/*
 * Checks the memory and file streams and the unpacking of archives, mostly at their limits. The
 * stream tests read and write around the ends of short texts whose digits equal their positions.
 * The archive tests build their input byte by byte with the fixture's helpers, unpack it into a
 * folder inside a temporary one, and then look both in that folder and beside it.
 */
#include "lib/stream.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "lib/files.h"
#include "lib/md5.h"
#include "lib/zip_dir.h"
#include "temp_folder.h"

namespace VQLib {
namespace {

using namespace std::literals;

// Gives the four bytes as they lie in memory, which matches the little-endian format only on a
// little-endian machine.
std::string Int(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

TEST(MemoryStream, RefusesWhatLiesOutsideAndKeepsItsPosition) {
    const StreamHandle stream = CPXMStream::GetMStream("0123456789");
    char bytes[11];
    EXPECT_FALSE(stream->Read(bytes, 11));
    EXPECT_FALSE(stream->Read(bytes, -1));
    EXPECT_FALSE(stream->Write(bytes, -1));
    // The last valid position is 9, that of the last byte, so seeking to the length itself is
    // refused.
    EXPECT_FALSE(stream->SeekBegin(10));
    EXPECT_FALSE(stream->SeekBegin(-1));
    EXPECT_FALSE(stream->SeekEnd(-1));
    EXPECT_FALSE(stream->SeekCur(-1));
    EXPECT_EQ(stream->GetCurrentPos(), 0);

    EXPECT_TRUE(stream->Read(bytes, 10));
    EXPECT_TRUE(stream->SeekEnd(0));
    EXPECT_EQ(stream->GetCurrentPos(), 9);
    EXPECT_TRUE(stream->SeekCur(-2));
    EXPECT_EQ(stream->GetCurrentPos(), 7);
}

TEST(MemoryStream, MovesTypedValuesLittleEndian) {
    const StreamHandle stream = CPXMStream::GetMStream(std::string(16, '\0'));
    // This fills the 16 bytes exactly: 2 for the word, 4 for the flag, 4 for the string's length
    // and 6 for two characters of three UTF-8 bytes each. Hence not even one more byte fits.
    EXPECT_TRUE(stream->Write_WORD(0x0201) && stream->Write_BOOL(1) && stream->Write_String("墨锋"));
    EXPECT_FALSE(stream->Write_BYTE(0));
    EXPECT_FALSE(stream->Write_String(nullptr));

    std::string bytes;
    EXPECT_TRUE(stream->SeekBegin(0) && stream->ReadBytes(bytes, 6));
    EXPECT_EQ(bytes, "\1\2\1\0\0\0"sv);
    EXPECT_TRUE(stream->Read_String(bytes));
    EXPECT_EQ(bytes, "墨锋");
}

TEST(MemoryStream, RefusesAStringWhoseLengthIsNegativeOrBeyondTheEnd) {
    // Three bytes follow the length, so 4 is the smallest that reaches too far, and INT32_MAX
    // would overflow if a position were added to it in 32 bits.
    for (const int32_t length : {-1, 4, INT32_MAX}) {
        std::string text;
        EXPECT_FALSE(CPXMStream::GetMStream(Int(length) + "abc")->Read_String(text)) << length;
    }
}

TEST(FileStream, MeasuresWithoutMovingAndLivesUntilItsLastReference) {
    const test::TempFolder folder;
    EXPECT_EQ(CPXFStream::GetRFStream(folder / "file"), nullptr);
    ASSERT_TRUE(WriteFileAtomically(folder / "file", "0123456789"));

    StreamHandle first = CPXFStream::GetRFStream(folder / "file");
    // The count is raised by hand so that a second handle can hold the same stream; it must stay
    // readable after the first lets go.
    EXPECT_EQ(first->AddRef(), 2);
    const StreamHandle second(first.get());
    first.reset();

    char digit = 0;
    // Unlike the memory stream above, this one counts from just past the last byte: 10 - 3 = 7,
    // where the digit 7 stands.
    EXPECT_TRUE(second->SeekEnd(-3));
    EXPECT_EQ(second->GetLength(), 10);
    EXPECT_TRUE(second->Read_CHAR(digit));
    EXPECT_EQ(digit, '7');
    int32_t number = 0;
    // Only two bytes are left after that digit, too few for an integer of four.
    EXPECT_FALSE(second->Read_INT(number));
}

class PackedDirectory : public testing::Test {
protected:
    static std::string Name(const std::string& name) { return Int(name.size()) + name; }
    static std::string Header(int files, int folders) { return "vqzf" + Int(files) + Int(folders); }

    // An entry is the name with its length, the unpacked size, the packed size, the digest and the
    // packed bytes. `size` and `digest` replace the true values, so that a test can make an entry
    // contradict its content.
    static std::string File(const std::string& name, std::string_view content, std::optional<int> size = {},
                            std::optional<std::string> digest = {}) {
        std::string packed(compressBound(content.size()), '\0');
        uLongf length = packed.size();
        compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(content.data()),
                 content.size());
        // zlib produces some bytes even for empty content, but an empty file is stored here with
        // none.
        packed.resize(content.empty() ? 0 : length);
        return Name(name) + Int(size.value_or(content.size())) + Int(packed.size()) + digest.value_or(Md5Of(content)) +
               packed;
    }

    bool Unpack(const std::string& archive) {
        // An existing folder is no error here, so a test may unpack several archives in turn.
        std::filesystem::create_directory(base_);
        return WriteFileAtomically(folder_ / "archive", archive) && CZipDir::UnZipDir(base_, folder_ / "archive");
    }

    const test::TempFolder folder_;
    // This is built from `folder_`, which must therefore be declared first.
    const std::filesystem::path base_ = folder_ / "base/";
};

TEST_F(PackedDirectory, UnpacksFoldersAndFiles) {
    const std::string zeros(1'000'000, '\0');
    EXPECT_TRUE(Unpack(Header(2, 1) + Name("art") + File("art/zeros", zeros) + File("empty", "")));
    EXPECT_EQ(ReadFile(base_ / "art/zeros"), zeros);
    EXPECT_EQ(ReadFile(base_ / "empty"), "");
}

TEST_F(PackedDirectory, IsDoneAtOnceWithoutFiles) {
    // With no files the folder names are not even needed: the last header promises three and
    // brings none, yet unpacking succeeds. Nor is the folder "art" made.
    for (const std::string& archive : {Header(0, 1) + Name("art"), Header(0, 1) + Name(""), Header(0, 3)}) {
        EXPECT_TRUE(Unpack(archive));
        EXPECT_TRUE(std::filesystem::is_empty(base_));
    }
}

TEST_F(PackedDirectory, WritesNothingOfADamagedOrEscapingEntry) {
    const std::string good = File("file", "content");
    // Each case breaks one thing in an entry that is otherwise sound. The content is 7 bytes long,
    // so sizes 6 and 8 miss it by one to either side, and the last case lacks just its final byte.
    const std::string cases[] = {
        "vqzX" + Int(1) + Int(0) + good,
        Header(-1, 0),
        Header(1, 1) + Name("") + good,
        Header(1, 1) + Name(std::string(2047, 'a')) + good,
        Header(1, 1) + Name("../outside") + good,
        Header(1, 0) + File("../outside", "content"),
        Header(1, 0) + File(folder_ / "outside", "content"),
        Header(1, 0) + File("file", "content", -1),
        Header(1, 0) + File("file", "content", 6),
        Header(1, 0) + File("file", "content", 8),
        Header(1, 0) + File("file", "content", INT32_MAX),
        Header(1, 0) + File("file", "", 1),
        Header(1, 0) + File("file", "content", {}, Md5Of("other")),
        Header(1, 0) + Name("file") + Int(7) + Int(INT32_MAX) + Md5Of("content"),
        Header(1, 0) + good.substr(0, good.size() - 1),
    };
    for (const std::string& archive : cases) {
        // The loop variable refers into the array, so the difference of addresses is the index of
        // the case; a copy would break this.
        SCOPED_TRACE(&archive - cases);
        EXPECT_FALSE(Unpack(archive));
        EXPECT_TRUE(std::filesystem::is_empty(base_));
        EXPECT_FALSE(std::filesystem::exists(folder_ / "outside"));
    }
}

}  // namespace
}  // namespace VQLib
