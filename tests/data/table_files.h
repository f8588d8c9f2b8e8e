// Writes small table files for a test and loads them with the real loader.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/table.h"
#include "lib/files.h"
#include "lib/gbk.h"
#include "temp_folder.h"

namespace test {

// `count` cells of 0, each with its comma.
inline std::string Zeros(int count) {
    std::string cells;
    for (int i = 0; i < count; ++i) cells += "0,";
    return cells;
}

// A table file in GBK with four header lines and these rows, whose lines end in a plain LF here.
inline std::string TableFile(std::string_view rows) {
    std::string file;
    for (const char byte : "a\nb\nc\nd\n" + UTF82ASCII(rows).text) file += byte == '\n' ? "\r\n" : std::string(1, byte);
    return file;
}

inline bool LoadBytes(VQData::Table& table, std::string_view bytes) {
    const TempFolder folder;
    EXPECT_TRUE(VQLib::WriteFileAtomically(folder / table.FileName(), bytes));
    table.Release();
    return table.Init(folder.Path(), {});
}

inline bool LoadRows(VQData::Table& table, std::string_view rows) {
    return LoadBytes(table, TableFile(rows));
}

inline const VQData::CDataManager& ShippedTables() {
    static VQData::CDataManager data;
    static const bool loaded = data.InitServer(VQLib::ContentFolder() / "package/data/config");
    EXPECT_TRUE(loaded) << data.FailedFile();
    return data;
}

}  // namespace test
