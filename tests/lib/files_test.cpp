/*
 * Checks atomic writing, reading and the path filter against a temporary folder.
 */
#include "lib/files.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace VQLib {
namespace {

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    const test::TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "a", "old"));
    ASSERT_TRUE(WriteFileAtomically(folder / "a", "new"));
    EXPECT_EQ(ReadFile(folder / "a"), "new");
    // Counting the entries shows that no helper file stays behind after two writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    EXPECT_FALSE(WriteFileAtomically(folder / "no/such/folder", "x"));
    EXPECT_FALSE(ReadFile(folder / "missing"));
    EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST(Files, OnlyPathsBelowTheFolderStayInside) {
    for (const char* path : {"a", "data/a.png", "a..b/c"}) EXPECT_TRUE(StaysInside(path)) << path;
    // Leaving is judged over the whole path: "a/../../b" goes down one folder and up two, whereas
    // "a..b" above is a plain name.
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b"}) EXPECT_FALSE(StaysInside(path)) << path;
}

}  // namespace
}  // namespace VQLib
