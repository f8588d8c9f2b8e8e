// Making things stronger by using others up: training, combining, break-through and the upgrade of books.
#include <set>

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/growth.h"
#include "data/item_ids.h"
#include "net/card_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;
using VQData::BookRow;
using VQData::CardRow;
using VQData::Feed;
using VQData::Progress;

constexpr int kFighterDrawValue = 1;

// Null also for what a newer table no longer has.
const CardRow* RowOf(const Player& player, const _CARD* card) {
    return card ? player.Tables().cards->GetData(card->template_id) : nullptr;
}

const BookRow* RowOf(const Player& player, const _BOOK* book) {
    return book ? player.Tables().books->GetData(book->template_id) : nullptr;
}

Cost CostOf(int silver, int inner_energy) {
    return {.silver = silver, .items = {{item_id::kInnerEnergy, inner_energy}}};
}

// --- Feeding ---

// What differs between cards and books as material.
template <class Record>
struct Stock {
    // These are pointers to members of `Player`, which let `Appraise` and `Consume` work on cards
    // and books alike.
    const Record* (Player::*find)(int) const;
    bool (Player::*is_in_use)(int) const;
    void (Player::*remove)(int);
};
constexpr Stock<_CARD> kCards{&Player::FindCard, &Player::IsInTeam, &Player::RemoveCard};
constexpr Stock<_BOOK> kBooks{&Player::FindBook, &Player::IsWorn, &Player::RemoveBook};

// What the materials give and cost. Nothing unless there is a material, and each is owned, not in use, named once, and
// not the one that is fed.
template <class Record>
std::optional<Feed> Appraise(const Player& player, const Stock<Record>& stock, const Materials& slots, int fed_id = 0) {
    std::set<int> ids;
    Feed feed;
    for (const int id : slots) {
        // Zero marks an empty slot and may occur more than once.
        if (id == 0) continue;
        const Record* material = (player.*stock.find)(id);
        const auto* row = RowOf(player, material);
        // One bad material rejects the whole list. With slots 5, 0, 5 the second 5 fails to enter
        // the set, so nothing is appraised. The null check on the row also covers a material that
        // the player does not own.
        if (!row || id == fed_id || (player.*stock.is_in_use)(id) || !ids.insert(id).second) return std::nullopt;
        feed += FeedOf(player.Tables(), *material, *row);
    }
    return ids.empty() ? std::nullopt : std::optional(feed);
}

// Takes the appraised materials and their price, unless the player cannot pay it.
template <class Record>
bool Consume(Player& player, const Stock<Record>& stock, const Materials& slots, const Feed& feed) {
    // Payment comes before any removal, so a player who cannot pay keeps the materials. The slots
    // must be the ones that `Appraise` has just accepted, as they are not checked again here.
    if (!player.Pay(CostOf(feed.silver, feed.inner_energy))) return false;
    for (const int id : slots) {
        if (id != 0) (player.*stock.remove)(id);
    }
    return true;
}

bool TrainCard(Player& player, const MSG_CARD_FACTOR& request) {
    const _CARD* card = player.FindCard(request.card_id);
    const CardRow* row = RowOf(player, card);
    // A null card gives a null row, so testing the row first guards the access to the card. A card
    // at its cap is refused before any material is used up.
    if (!row || card->level >= LevelCapOf(*card, *row)) return false;
    const std::optional<Feed> feed = Appraise(player, kCards, request.materials, card->id);
    if (!feed || !Consume(player, kCards, request.materials, *feed)) return false;

    const Progress reached = ClimbCard(player.Tables(), *card, *row, feed->exp);
    _CARD trained = *card;
    trained.level = reached.level;
    trained.exp = reached.exp;
    player.UpdateCard(trained);
    return true;
}

bool TrainHero(Player& player, const MSG_HERO_FACTOR& request) {
    const _DBINFO& info = player.Info();
    // The hero's cap depends on the meridian level and the job, and is checked before anything is
    // consumed.
    if (info.hero_level >= player.Tables().formula->GetUserHeroLevelMax(info.meridian_level, info.job)) return false;
    // No fed id is passed, because the hero is not one of the cards. The default of 0 matches no
    // material, since empty slots are skipped before the comparison.
    const std::optional<Feed> feed = Appraise(player, kCards, request.materials);
    if (!feed || !Consume(player, kCards, request.materials, *feed)) return false;
    player.AddHeroExp(feed->exp);
    return true;
}

// A book is fed only while it is below its own maximum and its owner's level. It then takes all that it is fed, and may
// climb past its owner's level up to its own maximum, as the screen's preview shows.
bool FeedBook(Player& player, const BookRow& row, I32& level, I32& exp, int owner_level, const Materials& materials,
              int fed_id = 0) {
    // `level` and `exp` are written only on success. With a maximum of 50 and an owner at level
    // 30, a book at level 29 is accepted and may end at 33, while one at level 30 is refused.
    if (!row.upgradable || level >= row.max_level || level >= owner_level) return false;
    const std::optional<Feed> feed = Appraise(player, kBooks, materials, fed_id);
    if (!feed || !Consume(player, kBooks, materials, *feed)) return false;
    const Progress reached = ClimbBook(player.Tables(), {level, exp}, row, feed->exp);
    level = reached.level;
    exp = reached.exp;
    return true;
}

bool UpgradeBook(Player& player, const MSG_BOOK_FACTOR& request) {
    const _BOOK* owned = player.FindBook(request.book_id);
    const BookRow* row = RowOf(player, owned);
    if (!row) return false;
    // `FeedBook` works on this copy, and the player's record changes only through `UpdateBook`.
    // The book's own id goes along so that it cannot be fed to itself.
    _BOOK book = *owned;
    if (!FeedBook(player, *row, book.level, book.exp, player.Info().hero_level, request.materials, book.id))
        return false;
    player.UpdateBook(book);
    return true;
}

bool UpgradeSkill(Player& player, const MSG_CARD_BOOK_FACTOR& request) {
    const _CARD* owned = player.FindCard(request.card_id);
    const CardRow* row = RowOf(player, owned);
    const int slot = request.slot;
    // The slot comes from the client, so its range is checked before it indexes the skills. The
    // order of these conditions matters.
    if (!row || slot < 0 || slot >= kCardSkillSlots || owned->level < row->skills[slot].unlock_level) return false;
    const BookRow* book = player.Tables().books->GetData(row->skills[slot].book_id);
    _CARD card = *owned;
    // A skill is fed like a book, but its level and experience are stored in the card, and the
    // card's level serves as the owner's. The skill is not a book in the player's possession, so
    // there is no id to exclude from the materials.
    if (!book ||
        !FeedBook(player, *book, card.skill_levels[slot], card.skill_exps[slot], card.level, request.materials))
        return false;
    player.UpdateCard(card);
    return true;
}

// --- Using up copies ---

// Whether the ids name different cards of the row, none of them in the team.
bool AreSpareCopies(const Player& player, std::span<const I32> ids, const CardRow& row) {
    return std::ranges::all_of(ids, [&](int id) {
        // Rows are compared by address, which tells whether both cards come from the same table
        // entry. An id that the player does not own gives null and fails. Ids 7 and 7 fail as
        // well, because 7 is counted twice.
        return RowOf(player, player.FindCard(id)) == &row && !player.IsInTeam(id) && std::ranges::count(ids, id) == 1;
    });
}

const CardRow* DrawCombination(World& world, const VQData::CombineRow& recipe) {
    const int drawn = world.Random().Below(VQData::kCertain);
    // Counts the sums that the drawn number has reached. With sums of 50, 80 and 100, a draw of 60
    // has reached only the first, so the count is 1 and 2 is passed on; a draw of 50 gives the
    // same, and 49 passes on 1.
    const auto rarer = std::ranges::count_if(recipe.chance_sums, [drawn](int sum) { return sum <= drawn; });
    return world.Tables().cards->GetRandData(static_cast<int>(rarer) + 1, kFighterDrawValue, kFighterDrawValue,
                                             /*only_drawable=*/true, world.Random());
}

// Returns the row of the new card.
const CardRow* Combine(Player& player, const MSG_CARD_COMBIN& request) {
    // The first material fixes the row that all the others must match, and the star named in the
    // request must agree with it.
    const CardRow* row = RowOf(player, player.FindCard(request.materials[0]));
    if (!row || !row->combinable || row->star != request.star || !AreSpareCopies(player, request.materials, *row))
        return nullptr;
    const auto* recipe = player.Tables().combinations->GetData(static_cast<int>(request.kind.Get()), row->star);
    if (!recipe) return nullptr;

    Cost cost{.silver = recipe->silver};
    // Adding, rather than assigning, keeps the full amount when a recipe lists the same item
    // twice.
    for (const auto [id, count] : recipe->materials) cost.items[id] += count;
    // The new card is drawn before payment, so a draw that finds no card costs nothing. The
    // materials are removed only once the price is paid, and the result is granted last.
    const CardRow* made = DrawCombination(player.GetWorld(), *recipe);
    if (!made || !player.Pay(cost)) return nullptr;
    for (const int id : request.materials) player.RemoveCard(id);
    player.Grant({.cards = {made->id}});
    return made;
}

bool BreakThrough(Player& player, const MSG_CARD_BREAK& request) {
    const _CARD* owned = player.FindCard(request.card_id);
    const CardRow* row = RowOf(player, owned);
    if (!row || owned->breaks >= row->break_limit) return false;
    // The card cannot serve as its own copy. The copy must be of the same row and outside the
    // team, whereas the card that is improved may be in the team.
    if (request.copy_id == request.card_id || !AreSpareCopies(player, {&request.copy_id, 1}, *row)) return false;
    // The price is that of the step about to be made: a card with 2 breaks looks up the row for 3.
    // A missing row refuses the request before anything is taken.
    const auto* price = player.Tables().break_throughs->GetData(owned->breaks + 1, row->star);
    if (!price || !player.Pay(CostOf(price->silver, price->inner_energy))) return false;

    _CARD card = *owned;
    ++card.breaks;
    player.RemoveCard(request.copy_id);
    player.UpdateCard(card);
    return true;
}

// --- The requests ---

void OnTrainCard(Player& player, const MSG_CARD_FACTOR& request) {
    // The work is done before the reply is built, so whatever the training itself sends goes out
    // ahead of the result. A refusal is answered too.
    player.Send(MSG_CARD_FACTOR_R{.result = ResultOf(TrainCard(player, request))});
}

void OnTrainHero(Player& player, const MSG_HERO_FACTOR& request) {
    player.Send(MSG_HERO_FACTOR_R{.result = ResultOf(TrainHero(player, request))});
}

void OnUpgradeBook(Player& player, const MSG_BOOK_FACTOR& request) {
    player.Send(MSG_BOOK_FACTOR_R{.result = ResultOf(UpgradeBook(player, request))});
}

void OnUpgradeSkill(Player& player, const MSG_CARD_BOOK_FACTOR& request) {
    player.Send(MSG_CARD_BOOK_FACTOR_R{.result = ResultOf(UpgradeSkill(player, request))});
}

void OnCombine(Player& player, const MSG_CARD_COMBIN& request) {
    const CardRow* made = Combine(player, request);
    // The pointer doubles as the outcome: null gives a refusal with template id 0.
    player.Send(MSG_CARD_COMBIN_R{.result = ResultOf(made), .template_id = made ? made->id : 0});
}

void OnBreakThrough(Player& player, const MSG_CARD_BREAK& request) {
    player.Send(MSG_CARD_BREAK_R{.result = ResultOf(BreakThrough(player, request)), .card_id = request.card_id});
}

}  // namespace

void AddCardRules(Rules& rules) {
    // `On` deduces the message type, and with it the request id, from the handler's second
    // parameter, so changing that parameter also changes which request the handler serves.
    rules.On(OnTrainCard);
    rules.On(OnTrainHero);
    rules.On(OnUpgradeBook);
    rules.On(OnUpgradeSkill);
    rules.On(OnCombine);
    rules.On(OnBreakThrough);
}

}  // namespace server
