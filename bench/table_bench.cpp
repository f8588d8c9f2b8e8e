// Loading a table takes time in proportion to its rows.
#include <stdexcept>

#include <fmt/format.h>

#include "data/item_tables.h"
#include "figure.h"
#include "lib/files.h"
#include "lib/gbk.h"
#include "temp_folder.h"

namespace {

double MillisecondsToLoad(int row_count) {
    // Four short lines stand before the rows; the size check below expects them not to count as
    // rows.
    std::string file = "a\r\nb\r\nc\r\nd\r\n";
    for (int id = 1; id <= row_count; ++id) {
        file +=
            fmt::format("{0},{0},叫花鸡,light,{0},0,500,25,荷叶裹泥，香透十里。,1,1,5,3,0,20,0,0,0,0,0,0,2\r\n", id);
    }
    const test::TempFolder folder;
    VQData::CDataItem goods;
    VQLib::WriteFileAtomically(folder / goods.FileName(), UTF82ASCII(file).text);
    return bench::Milliseconds([&] {
        // One object serves all the runs, so each has to start from an emptied table.
        goods.Release();
        if (!goods.Init(folder.Path(), {}) || goods.GetSize() != row_count) throw std::runtime_error("rows were lost");
    });
}

// Time in proportion to the rows gives a ratio near 10, and quadratic time one near 100, so 12
// leaves a little room for noise.
const bool kRegistered = bench::Add(
    {"data: loading ten times the rows", "x", 12, [] { return MillisecondsToLoad(10000) / MillisecondsToLoad(1000); }});

}  // namespace
