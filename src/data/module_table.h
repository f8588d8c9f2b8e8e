// The modules of the game and the player level at which each opens.
#pragma once

#include "data/table.h"

namespace VQMSG {

enum class EMODOULE {
    kWorldMap = 1,
    kTeam = 2,
    kSettings = 3,
    kNotices = 4,
    kMail = 5,
    kCatalogue = 7,
    kBackpack = 8,
    kChess = 9,
    kTraining = 10,
    kHero = 11,
    kShop = 12,
    kArena = 13,
};

}  // namespace VQMSG

namespace VQData {

struct ModuleRow {
    int id = 0;
    int level = 0;
    std::string name;

    VQMSG::EMODOULE Module() const { return VQMSG::EMODOULE{id}; }
};

class CDataMoudleLevel : public MapTable<ModuleRow> {
public:
    CDataMoudleLevel() : MapTable("openmodule.csv") {}

    using MapTable::GetData;
    const ModuleRow* GetData(VQMSG::EMODOULE module) const { return GetData(static_cast<int>(module)); }
    // The first module that opens at exactly this level.
    const ModuleRow* GetLevelData(int level) const;
    // 0 for a module without a row.
    int GetLevel(VQMSG::EMODOULE module) const;

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
