/*
 * Opens the table's file and passes its cells through a `RowReader` to the subclass's `Load`, then
 * keeps the line where reading stopped, even when `Load` fails.
 */
#include "data/table.h"

#include "data/row_reader.h"

namespace VQData {

bool Table::Init(const std::string& directory, const FetchFunction& fetch) {
    constexpr int kHeaderLines = 4;
    unread_line_ = 0;
    VQLib::CCSVReader cells;
    if (!cells.OpenFileEx(directory, fetch, file_name_, kHeaderLines)) {
        G_LOGERROR("open(%s) failed", file_name_);
        return false;
    }
    const std::string_view name = file_name_;
    RowReader in(cells, name.substr(0, name.rfind('.')));
    const bool loaded = Load(in);
    unread_line_ = in.UnreadLine();
    return loaded;
}

}  // namespace VQData
