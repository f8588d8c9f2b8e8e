/*
 * Adds gains together and spreads them over records with a fixed number of slots. The amounts of
 * silver, gold and exp go into the first record alone; stamina is not carried in any.
 */
#include "server/gains.h"

namespace server {

using namespace VQMSG;

Gains& Gains::operator+=(const Gains& more) {
    silver += more.silver;
    gold += more.gold;
    stamina += more.stamina;
    exp += more.exp;
    for (const auto& [id, amount] : more.items) items[id] += amount;
    for (const auto& [id, amount] : more.patches) patches[id] += amount;
    cards.insert(cards.end(), more.cards.begin(), more.cards.end());
    books.insert(books.end(), more.books.begin(), more.books.end());
    return *this;
}

std::vector<MSG_GET_DATA_R> GainRecords(GainKind kind, const Gains& gains) {
    std::vector<MSG_GET_DATA_R> records{
        {.kind = kind, .silver = Capped(gains.silver), .exp = Capped(gains.exp), .gold = Capped(gains.gold)}};
    const auto record_for = [&](size_t entry) -> MSG_GET_DATA_R& {
        // Entries come in rising order, so at most one record is missing at a time. If kGainSlots
        // were 4, entry 5 would go to slot 1 of the second record. The reference holds only until
        // the next record is added.
        if (entry / kGainSlots == records.size()) records.push_back({.kind = kind});
        return records[entry / kGainSlots];
    };
    const auto fill = [&](GainStacks MSG_GET_DATA_R::*field, const Stacks& stacks) {
        size_t entry = 0;
        for (const auto& [id, amount] : stacks) {
            // Skipped stacks do not advance the entry, so the slots fill without gaps.
            if (id <= 0 || amount <= 0) continue;
            GainStacks& slots = record_for(entry).*field;
            slots.ids[entry % kGainSlots] = id;
            slots.amounts[entry % kGainSlots] = Capped(amount);
            ++entry;
        }
    };
    fill(&MSG_GET_DATA_R::items, gains.items);
    fill(&MSG_GET_DATA_R::patches, gains.patches);
    for (size_t i = 0; i < gains.cards.size(); ++i) record_for(i).cards.Add(gains.cards[i]);
    for (size_t i = 0; i < gains.books.size(); ++i) record_for(i).books.Add(gains.books[i]);
    return records;
}

}  // namespace server
