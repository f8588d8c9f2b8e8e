// Idle chess: one slot at a time turns pieces into inner energy over some hours.
#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "lib/clock.h"
#include "net/chess_messages.h"
#include "server/area_state.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// Slot 0 is a real slot, so 0 cannot stand for none.
constexpr int kNoSlot = -1;
constexpr int kPlainPercent = 100;

struct IdleChess {
    static constexpr const char* kKey = "idle_chess";
    int slot = kNoSlot;
    // Has meaning only while a slot is active; an expired slot leaves its old value behind.
    std::time_t start = 0;
    // Percentages, one for each slot, so 100 leaves the reward as it is. The initialiser must name
    // every slot, or the rest would start at 0.
    std::array<int, kIdleChessSlots> multiples{kPlainPercent, kPlainPercent, kPlainPercent};
    SAVED_FIELDS(IdleChess, slot, start, multiples)
};

const VQData::IdleChessRow* RowOf(const Player& player, int slot) {
    // Slots count from 0 and table rows from 1, so slot 2 reads row 3. kNoSlot gives null, which
    // lets callers test the row alone to learn whether a slot is active.
    return slot >= 0 && slot < kIdleChessSlots ? player.Tables().idle_chess->GetData(slot + 1) : nullptr;
}

int BonusOf(const Player& player) {
    return player.Tables().chess_levels->IdleBonusPercent(player.Info().chess_progress);
}

// Without a slot that was left unclaimed for too long.
IdleChess& Current(Player& player) {
    IdleChess& idle = StateOf<IdleChess>(player);
    const VQData::IdleChessRow* row = RowOf(player, idle.slot);
    // The claim window opens when the work is done. With a duration of 3600 and a window of 7200,
    // the slot expires 10800 seconds after its start.
    if (row && VQLib::Now() - idle.start - row->duration_seconds >= row->claim_window_seconds) {
        // The exchange frees the slot and yields its old index, so only that slot loses its
        // multiple.
        idle.multiples[std::exchange(idle.slot, kNoSlot)] = kPlainPercent;
    }
    return idle;
}

// Any colours will do. Each piece is taken from the colour that is most plentiful then.
std::optional<Cost> PiecesFor(const Player& player, int count) {
    Cost cost;
    // What the player has, less what this cost has already taken. Nothing is paid here.
    const auto left = [&](int piece) { return player.ItemCount(piece) - cost.items[piece]; };
    while (count-- > 0) {
        // On a tie the first colour in the list is taken. Holdings of 5 and 3 with a count of 4
        // give 3 of the first and 1 of the second.
        const int piece = std::ranges::max(item_id::kChessPieces, {}, left);
        // If even the most plentiful colour has run out, the player has too few pieces in all.
        if (left(piece) <= 0) return std::nullopt;
        ++cost.items[piece];
    }
    return cost;
}

// An expired slot is told of once, so that the player learns what became of it.
void OnInfo(Player& player, const MSG_C2S_GET_GUAJI_INFO&) {
    const IdleChess& idle = StateOf<IdleChess>(player);
    MSG_S2C_REP_GET_GUAJI_INFO reply{
        .start_time = static_cast<int>(idle.start), .active_slot = idle.slot, .bonus = BonusOf(player)};
    // The reply must be filled in before Current is called, since that clears an expired slot. The
    // multiples copied here are those after the clearing.
    std::ranges::copy(Current(player).multiples, reply.multiples.begin());
    player.Send(reply);
}

void OnStart(Player& player, const MSG_C2S_START_GUAJI& request) {
    IdleChess& idle = Current(player);
    const VQData::IdleChessRow* row = RowOf(player, request.slot);
    // Only one slot runs at a time, and at least one chess level must have been won.
    const bool may_start = row && idle.slot == kNoSlot && player.Info().chess_progress > 0;
    const std::optional<Cost> cost = may_start ? PiecesFor(player, row->piece_cost) : std::nullopt;
    const bool started = cost && player.Pay(*cost);
    if (started) {
        idle.slot = request.slot;
        idle.start = VQLib::Now();
    }
    player.Send(MSG_S2C_REP_START_GUAJI{
        .result = ResultOf(started), .slot = request.slot, .start_time = static_cast<int>(idle.start)});
}

void OnClaim(Player& player, const MSG_C2S_GET_GUAJI_REWARDS&) {
    IdleChess& idle = Current(player);
    // Current has already dropped a slot whose window has passed, so a claim that comes too late
    // finds no row and is refused.
    const VQData::IdleChessRow* row = RowOf(player, idle.slot);
    const bool finished = row && VQLib::Now() - idle.start >= row->duration_seconds;
    if (finished) {
        player.Grant({.items = {{item_id::kInnerEnergy, row->Reward(BonusOf(player), idle.multiples[idle.slot])}}});
        // The reward is worked out before this reset, which frees the slot and puts all the
        // multiples back to 100. Refreshed multiples therefore last for one claim.
        idle = {};
    }
    player.Send(MSG_S2C_REP_GET_GUAJI_REWARDS{.result = ResultOf(finished)});
}

void OnRefresh(Player& player, const MSG_C2S_REFRESH_GUAJI_MULTIPLE&) {
    IdleChess& idle = Current(player);
    const VQData::IdleChessRow* first = RowOf(player, 0);
    // The multiples cannot be changed while a slot is running. One payment, priced by the first
    // slot's row, covers all the slots.
    const bool paid =
        first && idle.slot == kNoSlot && player.Pay({.items = {{item_id::kRefreshPill, first->refresh_cost}}});
    MSG_S2C_REP_REFRESH_GUAJI_MULTIPLE reply{.result = ResultOf(paid)};
    for (int slot = 0; slot < kIdleChessSlots; ++slot) {
        if (const VQData::IdleChessRow* row = RowOf(player, slot); row && paid) {
            idle.multiples[slot] =
                player.GetWorld().Random().Between(row->lowest_multiple_percent, row->highest_multiple_percent);
        }
        // Filled in even when the refresh is refused, so the client then gets the multiples that
        // still hold.
        reply.multiples[slot] = idle.multiples[slot];
    }
    player.Send(reply);
}

}  // namespace

void AddIdleChessRules(Rules& rules) {
    rules.On(OnInfo);
    rules.On(OnStart);
    rules.On(OnClaim);
    rules.On(OnRefresh);
}

}  // namespace server
