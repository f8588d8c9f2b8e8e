// The run of reward columns that the tables of the activities and the VIP packages share.
#pragma once

#include <array>

namespace VQData {

class RowReader;

// So many of one thing.
struct Stack {
    int id = 0;
    int count = 0;
};

// In the order in which the screens list them. Whatever is 0 is not given.
struct Rewards {
    static constexpr int kMaxItems = 6;

    int silver = 0;
    int gold = 0;
    int experience = 0;
    std::array<Stack, kMaxItems> items{};
    int box_id = 0;  // One piece of the goods with this id.
    int card_id = 0;
    int book_id = 0;
    Stack shards;  // Of the card with that id.

    // How the columns differ from one table to the next.
    enum class Box { kAbsent, kDropped, kKept };
    struct Columns {
        int item_pairs = 1;
        Box box = Box::kAbsent;
        bool ends_line = false;
    };
    void Read(RowReader& in, Columns columns);
};

}  // namespace VQData
