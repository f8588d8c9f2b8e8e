// What a player can be given and what can be asked of one, as plain values.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "net/player_messages.h"

namespace server {

// Amounts by id. An entry whose id or amount is 0 counts for nothing, so a table's empty columns can be passed on.
using Stacks = std::map<int, std::int64_t>;

struct Gains {
    std::int64_t silver = 0;
    std::int64_t gold = 0;
    std::int64_t stamina = 0;
    std::int64_t exp = 0;
    Stacks items;
    Stacks patches;
    std::vector<int> cards;  // template ids, one for each copy
    std::vector<int> books;

    Gains& operator+=(const Gains& more);
};

struct Cost {
    std::int64_t silver = 0;
    std::int64_t gold = 0;
    std::int64_t stamina = 0;
    Stacks items;
    Stacks patches;
};

// The gain records that show `gains`: one, or more when they do not fit its slots.
std::vector<VQMSG::MSG_GET_DATA_R> GainRecords(VQMSG::GainKind kind, const Gains& gains);

// Totals stop here, well inside what the wire's numbers hold.
inline constexpr int kMaxAmount = 2'000'000'000;

constexpr int Capped(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, kMaxAmount));
}

}  // namespace server
