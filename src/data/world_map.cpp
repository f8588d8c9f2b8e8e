#include "data/world_map.h"

#include "data/data_manager.h"
#include "data/saturate.h"
#include "data/stage_tables.h"

namespace VQData {

int CurrentMapPosition(const Tables& tables, int reached_stage_id) {
    constexpr int kBeyondTheMap = 36;
    if (reached_stage_id <= 0) return 0;
    const StageRow* reached = tables.stages->GetData(reached_stage_id);
    const StageRow* next = tables.stages->GetData(Sum(reached_stage_id, 1));
    if (!reached || !next) return kBeyondTheMap;

    const int position = tables.chapters->GetKeyByFightId(next->chapter_number);
    if (next->chapter_number != reached->chapter_number || next->type != StageRow::kReward) return position;

    // Only the chapter's reward is left, so the way leads on, and past a special slot. Keys count from 1.
    const int following = position + 1;
    return following < kBeyondTheMap && tables.chapters->IsSpecialMap(following + 1) ? following + 1 : following;
}

}  // namespace VQData
