// The modules of the game and the player level at which each opens.
#pragma once

#include "data/table.h"
#include "net/codes.h"

namespace VQData {

struct ModuleRow {
    int id = 0;
    int level = 0;
    std::string name;
};

class CDataMoudleLevel : public MapTable<ModuleRow> {
public:
    CDataMoudleLevel() : MapTable("openmodule.csv") {}

    // The first module that opens at exactly this level.
    const ModuleRow* GetLevelData(int level) const;
    // 0 for a module without a row.
    int GetLevel(VQMSG::EMODOULE module) const;

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
