/*
 * Turns table rows into Gains in two stages. RollBox and the ContentsOf overloads read one row and
 * copy what it says, so their results may still hold unknown ids, amounts of zero or less, and
 * goods that should be opened. Unpacked is the second stage: it opens such goods level by level
 * until none are left, then caps the amounts and drops what has no row. Player::Grant passes its
 * gains through Unpacked before it changes the role.
 */
#include "server/loot.h"

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/item_tables.h"
#include "server/world.h"

namespace server {
namespace {

// Bounds on what one row of a table, or goods that contain themselves, can set off.
constexpr int kMaxCopies = 100;
// One budget for a whole Unpacked call, shared by all its levels and stacks.
constexpr int kMaxOpenings = 1000;

// Cards and books are listed once per copy instead of being counted. A count of 250 adds the id
// 100 times, and -3 adds nothing.
void AddCopies(std::vector<int>& ids, int id, int count) {
    ids.insert(ids.end(), std::clamp(count, 0, kMaxCopies), id);
}

// Opens one level of packing. False when there was none.
bool OpenOnce(World& world, Gains& gains, int& openings_left) {
    // Collected apart because the items map is being walked; anything in here that opens at once
    // waits for the next call.
    Gains contents;
    const size_t opened = std::erase_if(gains.items, [&](const auto& stack) {
        const VQData::ItemRow* goods = world.Tables().items->GetData(stack.first);
        if (!goods || !goods->opens_at_once) return false;
        // The stack is erased even when the budget runs out, which is what ends goods that contain
        // themselves. Of 1500 pieces, 1000 are opened and the other 500 give nothing; the next
        // call then erases the new pieces without opening them.
        for (std::int64_t i = 0; i < stack.second && openings_left > 0; ++i, --openings_left)
            contents += ContentsOf(world, *goods);
        return true;
    });
    gains += contents;
    return opened > 0;
}

}  // namespace

Gains RollBox(World& world, int box_id) {
    const auto draw = world.Tables().boxes->RandBox(world.Tables(), box_id, world.Random());
    if (!draw) return {};
    Gains gains{.silver = draw->silver, .stamina = draw->stamina};
    if (draw->card) gains.cards = {draw->card->id};
    if (draw->shard) gains.patches[draw->shard->id] = 1;
    if (draw->book) gains.books = {draw->book->id};
    if (draw->item) gains.items[draw->item->id] = draw->item_count;
    return gains;
}

Gains ContentsOf(World& world, const VQData::ItemRow& goods) {
    using VQData::Grant;
    // The kind decides which table the id belongs to; silver, gold and stamina ignore it.
    const auto [kind, id, count] = goods.grant;
    Gains gains;
    switch (kind) {
        case Grant::kNothing:
            break;
        case Grant::kSilver:
            gains.silver = count;
            break;
        case Grant::kGold:
            gains.gold = count;
            break;
        case Grant::kStamina:
            gains.stamina = count;
            break;
        case Grant::kItem:
            // Stays closed here even if it opens at once; Unpacked sees to that.
            gains.items[id] = count;
            break;
        case Grant::kCard:
            AddCopies(gains.cards, id, count);
            break;
        case Grant::kBook:
            AddCopies(gains.books, id, count);
            break;
        case Grant::kBox:
            // Each box is a draw of its own, so two boxes can differ. A negative count draws none.
            for (int i = 0; i < std::min(count, kMaxCopies); ++i) gains += RollBox(world, id);
            break;
        case Grant::kGift:
            if (const VQData::GiftRow* gift = world.Tables().gifts->GetData(id)) {
                for (int i = 0; i < std::min(count, kMaxCopies); ++i) gains += ContentsOf(*gift);
            }
            break;
    }
    return gains;
}

Gains ContentsOf(const VQData::GiftRow& gift) {
    Gains gains{.silver = gift.silver, .gold = gift.gold, .stamina = gift.stamina};
    if (gift.book_id) gains.books = {gift.book_id};
    // Adds instead of assigning, since a pack may list an id twice: 2 and then 3 of the same item
    // make 5.
    for (const auto [id, count] : gift.items) gains.items[id] += count;
    for (const auto [id, count] : gift.cards) AddCopies(gains.cards, id, count);
    return gains;
}

Gains ContentsOf(const VQData::Rewards& rewards) {
    Gains gains{.silver = rewards.silver, .gold = rewards.gold, .exp = rewards.experience};
    for (const auto [id, count] : rewards.items) {
        if (id) gains.items[id] += count;
    }
    // The box is handed over as goods and not rolled here. Its item row decides in Unpacked
    // whether it opens at once.
    if (rewards.box_id) ++gains.items[rewards.box_id];
    if (rewards.card_id) gains.cards = {rewards.card_id};
    if (rewards.book_id) gains.books = {rewards.book_id};
    if (rewards.shards.id) gains.patches[rewards.shards.id] = rewards.shards.count;
    return gains;
}

Gains Unpacked(World& world, Gains gains) {
    for (int openings_left = kMaxOpenings; OpenOnce(world, gains, openings_left);) {
    }

    const VQData::Tables& tables = world.Tables();
    // Capped after the opening, when the contents have been added in.
    for (std::int64_t* amount : {&gains.silver, &gains.gold, &gains.stamina, &gains.exp}) *amount = Capped(*amount);
    std::erase_if(gains.items,
                  [&](const auto& stack) { return stack.second <= 0 || !tables.items->GetData(stack.first); });
    // Patches are keyed by the id of their card, so the card table decides which exist.
    std::erase_if(gains.patches,
                  [&](const auto& stack) { return stack.second <= 0 || !tables.cards->GetData(stack.first); });
    // Player::AddCards and Player::AddBooks dereference the rows of these ids unchecked, so both
    // filters have to stay.
    std::erase_if(gains.cards, [&](int id) { return !tables.cards->GetData(id); });
    std::erase_if(gains.books, [&](int id) { return !tables.books->GetData(id); });
    return gains;
}

}  // namespace server
