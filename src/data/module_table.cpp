/*
 * Loads the modules, each with a level, and finds them by that level or by their id.
 */
#include "data/module_table.h"

#include "data/row_reader.h"

namespace VQData {

bool CDataMoudleLevel::Load(RowReader& in) {
    return in.IntoMap(rows_, &ModuleRow::id, [&](ModuleRow& row) {
        in.Cells(row.id, row.level, kSpareText);
        in.Last(row.name);
    });
}

const ModuleRow* CDataMoudleLevel::GetLevelData(int level) const {
    return FirstWhere([&](const ModuleRow& row) { return row.level == level; });
}

int CDataMoudleLevel::GetLevel(VQMSG::EMODOULE module) const {
    const ModuleRow* row = GetData(module);
    // An unknown module gives 0, just as a row with level 0 does.
    return row ? row->level : 0;
}

}  // namespace VQData
