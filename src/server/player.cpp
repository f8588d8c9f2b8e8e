/*
 * Applies changes to one role and tells its client about them, so that the saved state and the
 * client's copy move together. Costs and gains arrive as bundles: Pay checks the whole cost before
 * it takes anything, and Grant unpacks the goods first and then hands each part to a small Change
 * or Add method that stores it and sends its message. Without a link the same changes happen
 * silently. CatchUp brings stamina and the day up to the clock, and the rules it and AddExp run
 * may change the role further.
 */
#include "server/player.h"

#include <ranges>

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/growth.h"
#include "data/item_ids.h"
#include "data/level_tables.h"
#include "lib/clock.h"
#include "net/inventory_messages.h"
#include "net/month_card.h"
#include "server/loot.h"
#include "server/transport.h"
#include "server/world.h"

namespace server {

using namespace VQMSG;

namespace {

// Looks the id up with find, because operator[] would leave an entry of zero behind.
int CountIn(const std::map<int, int>& held, int id) {
    const auto found = held.find(id);
    return found == held.end() ? 0 : found->second;
}

// Refusing negative amounts keeps Pay from turning a cost into a gain when it negates it. With 50
// held, 50 passes, while 51 and -1 fail.
bool Covers(std::int64_t held, std::int64_t asked) {
    return asked >= 0 && asked <= held;
}

// Id 0 stands for an empty slot and costs nothing; ChangeItem and ChangePatch skip it too.
bool Covers(const std::map<int, int>& held, const Stacks& asked) {
    return std::ranges::all_of(
        asked, [&](const auto& stack) { return stack.first == 0 || Covers(CountIn(held, stack.first), stack.second); });
}

// Returns the new count.
int ChangeCount(std::map<int, int>& held, int id, std::int64_t change) {
    // Entries that reach zero are erased, so an id is in the map only while some are held.
    // ChangePatch relies on this.
    const int count = held[id] = Capped(CountIn(held, id) + change);
    if (count == 0) held.erase(id);
    return count;
}

// Returns the change that the cap allowed.
int ChangeTotal(I32& total, std::int64_t change) {
    // Stores the capped sum and keeps the old total for the difference. If the cap were 100,
    // adding 10 to 95 would return 5.
    const int before = std::exchange(total, Capped(total + change));
    return total - before;
}

template <class Record>
const Record* FindIn(const std::map<int, Record>& records, int id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

// A lazy view over the map itself, to be read before the map changes.
template <class Record>
auto AsRecords(const std::map<int, int>& held) {
    return held | std::views::transform([](const auto& stack) { return Record{stack.first, stack.second}; });
}

// Adds the ids and returns those that were new.
std::vector<int> Collect(std::set<int>& collection, std::span<const int> ids) {
    std::vector<int> added;
    for (const int id : ids) {
        // An id that occurs twice in the list is reported once, as its second insert fails.
        if (collection.insert(id).second) added.push_back(id);
    }
    return added;
}

}  // namespace

const VQData::CDataManager& Player::Tables() const {
    return world_.Tables();
}

void Player::Send(Frame frame) const {
    if (link_) link_->Send(frame);
}

void Player::SendRecord() {
    // Stamped just before sending, so the client gets the current time and not that of an earlier
    // record.
    Info().ex.server_time = static_cast<std::uint32_t>(VQLib::Now());
    Send(MSG_USERINFO_R{.info = Info()});
}

void Player::SendBelongings() const {
    SendList<MSG_CARD_ADD_R>(role_.cards | std::views::values);
    SendList<MSG_BOOK_ADD_R>(role_.books | std::views::values);
    SendList<MSG_ITEM_ADD_R>(AsRecords<_ITEM>(role_.items));
    SendList<MSG_PATCH_ADD_R>(AsRecords<_PATCH>(role_.patches));
    SendList<MSG_CARDINFO_ADD_R>(role_.card_collection);
    SendList<MSG_BOOKINFO_ADD_R>(role_.book_collection);
}

// --- Paying and gaining ---

bool Player::CanPay(const Cost& cost) const {
    return Covers(Info().silver, cost.silver) && Covers(Info().gold, cost.gold) &&
           Covers(Info().stamina, cost.stamina) && Covers(role_.items, cost.items) &&
           Covers(role_.patches, cost.patches);
}

bool Player::Pay(const Cost& cost) {
    // Nothing has been taken yet at this point, so a refusal leaves the role untouched. The
    // changes below can rely on amounts that are covered and not negative.
    if (!CanPay(cost)) return false;
    ChangeSilver(-cost.silver);
    ChangeGold(-cost.gold);
    ChangeStamina(-cost.stamina);
    for (const auto& [id, count] : cost.items) ChangeItem(id, -count);
    for (const auto& [id, count] : cost.patches) ChangePatch(id, -count);
    return true;
}

Gains Player::Grant(const Gains& gains) {
    // Has to come first: the Add methods expect ids that have rows.
    Gains arrived = Unpacked(world_, gains);
    ChangeSilver(arrived.silver);
    ChangeGold(arrived.gold);
    ChangeStamina(arrived.stamina);
    for (const auto& [id, count] : arrived.items) ChangeItem(id, count);
    for (const auto& [id, count] : arrived.patches) ChangePatch(id, count);
    AddCards(arrived.cards);
    AddBooks(arrived.books);
    // Experience goes last, so the level-up rules find the other gains already in place.
    AddExp(arrived.exp);
    return arrived;
}

Gains Player::Award(GainKind kind, const Gains& gains) {
    Gains arrived = Grant(gains);
    for (const MSG_GET_DATA_R& record : GainRecords(kind, arrived)) Send(record);
    return arrived;
}

void Player::ChangeSilver(std::int64_t change) {
    // Reports the change that was really made. When the cap allows none, no message goes out.
    if (const int made = ChangeTotal(Info().silver, change)) Send(MSG_MONEY_R{.change = made, .total = Info().silver});
}

void Player::ChangeGold(std::int64_t change) {
    if (const int made = ChangeTotal(Info().gold, change)) Send(MSG_GOLD_R{.change = made, .total = Info().gold});
}

// MaxStamina limits regrowth, not this method: a grant may lift stamina above it, up to the
// general cap.
void Player::ChangeStamina(std::int64_t change, bool quiet) {
    // Nothing grows at the cap, so the next point starts when stamina falls below it.
    if (Info().stamina >= MaxStamina()) role_.stamina_time = VQLib::Now();
    if (const int made = ChangeTotal(Info().stamina, change)) {
        Send(MSG_POWER_R{.change = made, .total = Info().stamina, .quiet = quiet});
    }
}

void Player::ChangeItem(int id, std::int64_t change) {
    if (id == 0 || change == 0) return;
    if (id == item_id::kMonthCard || id == item_id::kSeasonCard) return StartMonthCard(id);
    // Carries the new count and not the change, so 0 tells the client that the last one is gone.
    Send(MSG_ITEM_UPDATE_R{.item = {id, ChangeCount(role_.items, id, change)}});
}

// The two cards are never held: the client takes their update as the start of the card's days, with the day's gold
// waiting. A card that replaces one whose gold was taken today waits for tomorrow too, and the record says so.
void Player::StartMonthCard(int id) {
    const std::time_t now = VQLib::Now();
    // Read before the new card overwrites it.
    const int claim_date = Info().month_card.claim_date;
    const bool taken_today = claim_date >= VQLib::LocalDate(now);
    Info().month_card = StartedCard(id == item_id::kMonthCard ? MonthCardType::kMonth : MonthCardType::kSeason, now);
    if (taken_today) Info().month_card.claim_date = claim_date;
    Send(MSG_ITEM_UPDATE_R{.item = {id, 1}});
    // Must follow the item update, which on its own makes the client show today's gold as waiting.
    if (taken_today) SendRecord();
}

void Player::ChangePatch(int id, std::int64_t change) {
    if (id == 0 || change == 0) return;
    // Looked up before ChangeCount, which may add or erase the entry. A patch that was not held
    // goes out as an addition, any other as an update.
    const bool was_held = role_.patches.contains(id);
    const _PATCH patch{id, ChangeCount(role_.patches, id, change)};
    if (was_held) return Send(MSG_PATCH_UPDATE_R{.patch = patch});
    SendList<MSG_PATCH_ADD_R>(std::array{patch});
}

void Player::AddExp(std::int64_t exp) {
    if (exp == 0) return;
    const VQData::CDataLevelUser& levels = *Tables().player_levels;
    std::int64_t pool = Info().exp + exp;
    int level = Info().level;
    // Each row holds the experience needed to leave its level. If levels 1 and 2 need 100 and 200,
    // a pool of 350 at level 1 becomes 250 at level 2 and then 50 at level 3.
    for (const VQData::PlayerLevelRow* row = nullptr; (row = levels.GetData(level)) && pool >= row->experience;) {
        // There is no next level, so the pool stops at this row's full amount and the rest is
        // lost.
        if (!levels.GetData(level + 1)) {
            pool = row->experience;
            break;
        }
        pool -= row->experience;
        ++level;
    }
    Info().exp = Capped(pool);
    Send(MSG_EXP_R{.change = Capped(exp), .exp = Info().exp, .level = level});
    // The client already knows the final level. The role climbs one level at a time, so that the
    // rules run once for each level gained and see that level in the record.
    while (Info().level < level) {
        ++Info().level;
        world_.GetRules().level_up.Run(*this);
    }
}

void Player::AddHeroExp(std::int64_t exp) {
    // Worked out afresh on each call, since it depends on the hero's current meridian level and
    // job.
    const int cap = Tables().formula->GetUserHeroLevelMax(Info().meridian_level, Info().job);
    const VQData::Progress reached = VQData::Climb({Info().hero_level, Info().hero_exp}, Capped(exp), cap,
                                                   [this](int level) { return Tables().hero_levels->GetCExp(level); });
    Info().hero_level = reached.level;
    Info().hero_exp = Capped(reached.exp);
    Send(MSG_HERO_EXP_R{.change = Capped(exp), .exp = Info().hero_exp, .level = Info().hero_level});
}

// --- Belongings ---

// The hero counts as the card whose id is the role's, so nothing the role owns may take that id.
int Player::NewId() {
    // With last_id at 41 and a role id of 42, the new id is 43.
    if (++role_.last_id == Id()) ++role_.last_id;
    return role_.last_id;
}

void Player::AddCards(std::span<const int> template_ids) {
    // SendList sends at least one message even for no records, so an empty grant has to stop here.
    if (template_ids.empty()) return;
    std::vector<_CARD> added;
    for (const int template_id : template_ids) {
        // The id must have a row in the card table; Grant makes sure of it through Unpacked.
        const VQData::CardRow& row = *Tables().cards->GetData(template_id);
        _CARD card{.id = NewId(), .template_id = template_id, .level = row.start_level};
        for (size_t slot = 0; slot < card.skill_levels.size(); ++slot) {
            // A slot whose book has no row keeps the level that a fresh card starts with.
            const VQData::BookRow* book = Tables().books->GetData(row.skills[slot].book_id);
            if (book) card.skill_levels[slot] = book->start_level;
        }
        added.push_back(role_.cards[card.id] = card);
    }
    SendList<MSG_CARD_ADD_R>(added);
    // Announces only the templates this role has never had before; a second copy of a card sends
    // no collection message.
    if (const auto firsts = Collect(role_.card_collection, template_ids); !firsts.empty())
        SendList<MSG_CARDINFO_ADD_R>(firsts);
}

void Player::AddBooks(std::span<const int> template_ids) {
    if (template_ids.empty()) return;
    std::vector<_BOOK> added;
    for (const int template_id : template_ids) {
        // As with cards, the template id must have a row, because its start level is read
        // unchecked.
        const _BOOK book{
            .id = NewId(), .template_id = template_id, .level = Tables().books->GetData(template_id)->start_level};
        added.push_back(role_.books[book.id] = book);
    }
    SendList<MSG_BOOK_ADD_R>(added);
    if (const auto firsts = Collect(role_.book_collection, template_ids); !firsts.empty())
        SendList<MSG_BOOKINFO_ADD_R>(firsts);
}

int Player::ItemCount(int item_id) const {
    return CountIn(role_.items, item_id);
}

const _CARD* Player::FindCard(int id) const {
    return FindIn(role_.cards, id);
}

const _BOOK* Player::FindBook(int id) const {
    return FindIn(role_.books, id);
}

bool Player::IsInTeam(int card_id) const {
    // Ids of 0 or less are turned away first, or a team slot that holds 0 would count as a match.
    return card_id > 0 && std::ranges::count(Info().team, card_id) > 0;
}

bool Player::IsWorn(int book_id) const {
    return book_id > 0 && std::ranges::count(Info().hero_books, book_id) > 0;
}

void Player::UpdateCard(const _CARD& card) {
    // Stores the copy and sends it in one expression. The call to at throws std::out_of_range for
    // a card that the role does not own.
    Send(MSG_CARD_UPDATE_R{.card = role_.cards.at(card.id) = card});
}

void Player::UpdateBook(const _BOOK& book) {
    Send(MSG_BOOK_UPDATE_R{.book = role_.books.at(book.id) = book});
}

void Player::RemoveCard(int id) {
    // An id that is not owned erases nothing and sends nothing.
    if (role_.cards.erase(id)) Send(MSG_CARD_DEL_R{.id = id});
}

void Player::RemoveBook(int id) {
    if (role_.books.erase(id)) Send(MSG_BOOK_DEL_R{.id = id});
}

// --- Things to claim later ---

void Player::SendMail(std::string_view sender, std::string_view title, std::string_view body,
                      std::span<const int> gift_ids) {
    Mail mail{.owner_id = Id(),
              .id = NewId(),
              .title = title,
              .body = body,
              .sender = sender,
              .send_time = static_cast<int>(VQLib::Now())};
    // Gift ids beyond the mail's slots are dropped, and slots left over keep their initial value.
    std::ranges::copy(gift_ids | std::views::take(mail.gift_ids.size()), mail.gift_ids.begin());
    role_.mails[mail.id] = mail;
    // Ids rise with each mail, so the first entry is the oldest. With 29 held, the new mail makes
    // 30 and the lowest id goes, just as on the client.
    if (role_.mails.size() > kMailboxSize) role_.mails.erase(role_.mails.begin());
    Send(MSG_S2C_NEW_MAIL{.mail = mail});
}

void Player::OfferReward(RewardType type, int reward_id, int amount) {
    // The key comes from the counter shared with cards, books and mails, so two offers of the same
    // reward stay apart.
    const GameReward reward{.key = NewId(), .reward_id = reward_id, .amount = amount, .type = type};
    Send(MSG_S2C_REWARD{.reward = role_.rewards[reward.key] = reward});
}

// --- Time ---

int Player::MaxStamina() const {
    return Tables().formula->GetUserMaxPower(Info().meridian_level);
}

// Tells whether CatchUp would have anything to do, without changing the role. Below full stamina,
// a point is due after 300 seconds but not after 299.
bool Player::HasCaughtUp() const {
    const std::time_t now = VQLib::Now();
    const bool stamina_due = Info().stamina < MaxStamina() && now - role_.stamina_time >= kSecondsPerStamina;
    return !stamina_due && role_.day >= VQLib::LocalDate(now);
}

void Player::CatchUp() {
    const std::time_t now = VQLib::Now();
    const int room = MaxStamina() - Info().stamina;
    // A clock that was set back costs no more than the point under way.
    if (room <= 0 || role_.stamina_time > now) role_.stamina_time = now;
    const std::int64_t grown = (now - role_.stamina_time) / kSecondsPerStamina;
    if (grown > 0) {
        // Moves on by whole points only, so the time towards the next one is kept. After 750
        // seconds, 2 points have grown, the start moves by 600, and 150 seconds still count.
        role_.stamina_time += grown * kSecondsPerStamina;
        // Regrowth stops at MaxStamina: with room for 1, the second of two grown points is lost.
        ChangeStamina(std::min<std::int64_t>(grown, room), /*quiet=*/true);
    }

    const int today = VQLib::LocalDate(now);
    // A clock that was set back to an earlier date does not start another day.
    if (role_.day >= today) return;
    // Set before the rules run, so the day counts as begun while they work. After several days
    // away the rules still run just once.
    role_.day = today;
    world_.GetRules().new_day.Run(*this);
    // Sends the whole record, so that whatever the rules changed in it reaches the client.
    SendRecord();
}

}  // namespace server
