// The towers. A run climbs floor by floor, or is swept whole once the tower has been cleared. The first run costs
// nothing, nor does one more on each later day; any other is bought with gold.
#include <ranges>

#include "data/data_manager.h"
#include "data/shop_tables.h"
#include "data/stage_tables.h"
#include "data/world_map.h"
#include "server/area_state.h"
#include "server/rules/battle.h"
#include "server/rules/spoils.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;
using VQData::TowerFloorRow;
using VQData::TowerRow;

// The client lists no more with the other spoils: it would open a second box for them.
constexpr size_t kMostCardsToldAtOnce = 9;

// Keyed by tower id. OnEnter makes the record on the first entry and nothing here erases it, so
// its presence means that the first free run is spent.
struct Towers {
    static constexpr const char* kKey = "towers";
    std::map<int, TowerInfo> records;
    SAVED_FIELDS(Towers, records)
};

// Null for a tower never entered. The pointer leads into the map and stays good when other towers
// are added.
TowerInfo* RecordOf(Player& player, int tower_id) {
    std::map<int, TowerInfo>& records = StateOf<Towers>(player).records;
    const auto found = records.find(tower_id);
    return found == records.end() ? nullptr : &found->second;
}

// Whether one of the map's open slots leads to the tower.
bool HasReached(const Player& player, const TowerRow& tower) {
    const VQData::Tables& tables = player.Tables();
    // The end of iota is exclusive, hence the second + 1 below: at position 4 last_key is 5, and
    // slots 1 to 5 are tried.
    const int last_key = VQData::CurrentMapPosition(tables, player.Info().stage_id) + 1;
    return std::ranges::any_of(std::views::iota(1, last_key + 1), [&](int key) {
        // Despite its name, IsSpecialMapCanEnter yields the id of an action module here. A slot
        // without a module gives null and does not count.
        const auto* module = tables.action_modules->GetData(tables.chapters->IsSpecialMapCanEnter(key));
        return module && module->kind == VQData::ActionModuleRow::kTower && module->target_id == tower.id;
    });
}

// Floor 0 means that none is beaten yet, so NextFloor starts at floor 1. The cleared flag is left
// alone, so a new run does not take away the right to sweep.
void BeginRun(Player& player, TowerInfo& record) {
    record.floor = 0;
    record.open = 1;
    player.Send(MSG_S2C_UPDATE_TOWER_INFO{.tower = record});
}

// Returns the gift for reaching the top.
Gains EndRun(Player& player, TowerInfo& record) {
    // Closing the run is what lets OnReset begin another. Awarding the gift and sending the
    // changed record are left to the caller.
    record.open = 0;
    record.cleared = 1;
    const TowerRow* tower = player.Tables().towers->GetData(record.id);
    return tower ? GiftOf(player.GetWorld(), tower->clear_gift_id) : Gains{};
}

// With 3 floors beaten this is the row of floor 4. Null means that the top is reached, and both
// RecordWin and Sweep end the run on it.
const TowerFloorRow* NextFloor(const Player& player, const TowerInfo& record) {
    return player.Tables().tower_floors->GetData(record.id, record.floor + 1);
}

void OnEnter(Player& player, const MSG_C2S_ENTRY_TOWER& request) {
    const TowerRow* tower = player.Tables().towers->GetData(request.tower_id);
    // An existing record refuses the entry, so each later run has to go through OnReset.
    const bool entered = tower && HasReached(player, *tower) && !RecordOf(player, tower->id);
    if (entered) BeginRun(player, StateOf<Towers>(player).records[tower->id] = {.id = tower->id});
    player.Send(MSG_S2C_REP_ENTRY_TOWER{.result = ResultOf(entered), .tower_id = request.tower_id});
}

bool PayForRun(Player& player, const TowerRow& tower, TowerInfo& record) {
    // A free entry is used up first and does not count as a reset, so it leaves the next price as
    // it was.
    if (std::exchange(record.free_entries, 0) != 0) return true;
    // The price depends on the resets already bought: the first costs ResetPrice(0), the third
    // ResetPrice(2). The limit is tested before Pay, so a refusal there takes no gold.
    if (record.resets_used >= tower.reset_limit || !player.Pay({.gold = tower.ResetPrice(record.resets_used)}))
        return false;
    record.resets_used = record.resets_used + 1;
    return true;
}

void OnReset(Player& player, const MSG_C2S_TOWER_FIGHT_RESET_CD& request) {
    const TowerRow* tower = player.Tables().towers->GetData(request.tower_id);
    TowerInfo* record = RecordOf(player, request.tower_id);
    // Payment stands last, so an unknown tower or a run still open costs neither the free entry
    // nor gold.
    const bool reset = tower && record && !record->open && PayForRun(player, *tower, *record);
    if (reset) BeginRun(player, *record);
    player.Send(MSG_S2C_REP_TOWER_FIGHT_RESET_CD{.result = ResultOf(reset), .tower_id = request.tower_id});
}

void RecordWin(Player& player, const TowerFloorRow& floor) {
    // OnFight starts a battle only for a tower with a record, which at() relies on.
    TowerInfo& record = StateOf<Towers>(player).records.at(floor.tower_id);
    record.floor = floor.floor;
    // EndRun changes the record before the message below is built, so one update tells of both the
    // last floor and the end of the run.
    if (!NextFloor(player, record)) player.Award(GainKind::kTowerClear, EndRun(player, record));
    player.Send(MSG_S2C_UPDATE_TOWER_INFO{.tower = record});
}

void OnFight(Player& player, const MSG_C2S_TOWER_FIGHT& request) {
    const TowerInfo* record = RecordOf(player, request.tower_id);
    const TowerFloorRow* floor = record && record->open ? NextFloor(player, *record) : nullptr;
    // The client must name the very floor that comes next. A repeated request for a floor already
    // beaten is refused before stamina is taken.
    const bool begun = floor && floor->floor == request.floor && player.Pay({.stamina = floor->stamina});
    if (begun) {
        // Both callbacks keep a pointer to the table row, so the tables must stay loaded until the
        // battle is over.
        const auto award = [floor](Player& fighter, bool won) {
            if (won) fighter.Award(GainKind::kTowerFight, SpoilsOf(fighter.GetWorld(), *floor));
        };
        // The loot hangs on on_decided and the progress on on_over. A defeat changes neither.
        const auto climb = [floor](Player& fighter, bool won) {
            if (won) RecordWin(fighter, *floor);
        };
        StartBattle(player, {.enemy = LineupOf(player.Tables(), *floor), .on_decided = award, .on_over = climb});
    }
    player.Send(MSG_S2C_REP_TOWER_FIGNT{.result = ResultOf(begun)});
}

int Sweep(Player& player, int tower_id) {
    using Reply = MSG_S2C_REP_TOWER_FIGHT_ALL;
    TowerInfo* record = RecordOf(player, tower_id);
    const VQData::VipRow* vip = player.Tables().vip_levels->GetData(player.GetRole().vip_level);
    if (!record || !record->cleared) return Reply::kNeverCleared;
    if (!vip || !vip->skips_tower) return Reply::kVipTooLow;
    if (!record->open) return Reply::kCoolingDown;
    if (record->floor != 0) return Reply::kRunUnderWay;
    // The stamina of the whole tower is taken at once, after every other check, so a refusal costs
    // nothing.
    if (!player.Pay({.stamina = player.Tables().tower_floors->GetTowerAllPowerNeed(tower_id)}))
        return Reply::kNotEnoughStamina;

    // Must come before the floors are counted: a battle from OnFight that was won later would have
    // RecordWin set the floor back.
    ForfeitBattle(player);
    Gains spoils;
    // Awards what is held before it would exceed the limit. With 7 cards held and 3 more coming,
    // the 7 go out and the 3 start a new batch.
    const auto collect = [&](const Gains& more) {
        if (spoils.cards.size() + more.cards.size() > kMostCardsToldAtOnce)
            player.Award(GainKind::kTowerClear, std::exchange(spoils, {}));
        spoils += more;
    };
    while (const TowerFloorRow* floor = NextFloor(player, *record)) {
        collect(SpoilsOf(player.GetWorld(), *floor));
        // NextFloor reads this field, so the loop ends only because it moves on.
        record->floor = floor->floor;
    }
    collect(EndRun(player, *record));
    // The last batch is still held at this point, since collect sends only what came before it.
    player.Award(GainKind::kTowerClear, spoils);
    player.Send(MSG_S2C_UPDATE_TOWER_INFO{.tower = *record});
    return kSuccess;
}

void OnSweep(Player& player, const MSG_C2S_TOWER_FIGHT_ALL& request) {
    player.Send(MSG_S2C_REP_TOWER_FIGHT_ALL{.result = Sweep(player, request.tower_id)});
}

void SendTowers(Player& player) {
    player.SendList<MSG_TOWER_INFO>(StateOf<Towers>(player).records | std::views::values);
}

void RenewTowers(Player& player) {
    for (TowerInfo& record : StateOf<Towers>(player).records | std::views::values) {
        // Set, not added, so unused free entries do not pile up over several days. The floor and a
        // run under way are kept.
        record.free_entries = 1;
        record.resets_used = 0;
    }
    SendTowers(player);
}

}  // namespace

void AddTowerRules(Rules& rules) {
    rules.login.Add(SendTowers);
    rules.new_day.Add(RenewTowers);
    rules.On(OnEnter);
    rules.On(OnReset);
    rules.On(OnFight);
    rules.On(OnSweep);
}

}  // namespace server
