/*
 * Builds the lineup that a battle starts from, out of a role, a table opponent or a robot. Each
 * path gathers its team as `_CARD` records and gives them to `AddTeam`, which works out stats,
 * fate bonuses and skills. Roles and robots put a hero first; an opponent has none. Entries that
 * cannot be found are passed over, so a lineup may be shorter than its source.
 */
#include "server/battle/lineup.h"

#include "data/arena_tables.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/fate_bonus.h"
#include "data/formula.h"
#include "data/stage_tables.h"
#include "server/role.h"

namespace server {
namespace {

using namespace VQData;
using VQMSG::_CARD;

constexpr int kMostCopies = 4;  // of one member of an opponent

void Learn(const Tables& tables, Fighter& fighter, int book_id, int level) {
    // The skill keeps a pointer to the table's row, so the tables must outlive every lineup and
    // battle made from them.
    if (const BookRow* book = tables.books->GetData(book_id)) fighter.skills.push_back({book, level});
}

// The numbers come from the formula alone, without a fate bonus. The caller adds the books, since
// a role and a robot store them differently.
Fighter HeroOf(const Tables& tables, int sect, int level, int meridian) {
    const CFormula& formula = *tables.formula;
    return {.level = level,
            .sect = sect,
            .star = formula.GetHeroStar(meridian),
            .cost = formula.GetHeroPower(meridian, sect),
            .hp = formula.GetHeroHP(meridian, sect, level),
            .attack = formula.GetHeroAttack(meridian, sect, level)};
}

void AddTeam(const Tables& tables, Lineup& lineup, const std::vector<_CARD>& team, int meridian) {
    std::vector<int> template_ids;
    // Gathered in full before the first fighter is made, because each card's bonus is worked out
    // against the whole team, including the cards after it.
    for (const _CARD& card : team) template_ids.push_back(card.template_id);

    for (const _CARD& card : team) {
        const CardRow* row = tables.cards->GetData(card.template_id);
        if (!row) continue;
        const FateBonus bonus(tables, *row, template_ids);
        Fighter fighter{.card_id = row->id,
                        .level = card.level,
                        .sect = row->sect,
                        .star = row->star,
                        .cost = tables.formula->GetFightCardPower(*row, meridian),
                        .hp = bonus.Hp(tables.formula->GetCardHP(card)),
                        .attack = bonus.Attack(tables.formula->GetCardAttack(card))};
        // `slot` indexes the row's skills and the card's skill levels alike, so the two must keep
        // the same order.
        for (size_t slot = 0; slot < row->skills.size(); ++slot) {
            const CardRow::Skill& skill = row->skills[slot];
            // The unlock level itself is enough: a card of level 10 whose skills unlock at 1, 10
            // and 20 learns the first two.
            if (card.level >= skill.unlock_level) Learn(tables, fighter, skill.book_id, card.skill_levels[slot]);
        }
        lineup.fighters.push_back(std::move(fighter));
    }
}

// Gives every skill slot the same level. An opponent's members use the defaults, no breaks and
// skills of level 1.
_CARD TableCard(int card_id, int level, int breaks = 0, int skill_level = 1) {
    _CARD card{.template_id = card_id, .level = level, .breaks = breaks};
    card.skill_levels.fill(skill_level);
    return card;
}

}  // namespace

Lineup LineupOf(const Tables& tables, const Role& role) {
    const VQMSG::_DBINFO& info = role.info;
    Fighter hero = HeroOf(tables, info.job, info.hero_level, info.meridian_level);
    for (const int id : info.hero_books) {
        // The list holds the ids of the role's own books, not table ids, so each is looked up to
        // get its template and level. An id that the role does not have is skipped.
        const auto worn = role.books.find(id);
        if (worn != role.books.end()) Learn(tables, hero, worn->second.template_id, worn->second.level);
    }
    std::vector<_CARD> team;
    // The order of the team is kept and becomes the order of the idle list in battle.
    for (const int id : info.team) {
        if (const auto card = role.cards.find(id); card != role.cards.end()) team.push_back(card->second);
    }

    // `fighters` receives a copy of the hero, so its books have to be learned before this point.
    Lineup lineup{.name = std::string(info.name.View()),
                  .level = info.level,
                  .hp = tables.formula->GetUserMaxHP(info.level),
                  .woman = info.woman != 0,
                  .fighters = {hero}};
    AddTeam(tables, lineup, team, info.meridian_level);
    return lineup;
}

Lineup LineupOf(const Tables& tables, const Opponent& opponent) {
    std::vector<_CARD> team;
    // A count of 7 gives four copies. The lower bound matters too: a negative count would turn
    // into a huge unsigned one in `insert`.
    for (const Opponent::Member& member : opponent.members)
        team.insert(team.end(), std::clamp(member.count, 0, kMostCopies), TableCard(member.card_id, member.level));

    // The opponent's own card lends only its name, which stays empty if the table lacks it. It
    // fights only if it is also listed among the members.
    const CardRow* leader = tables.cards->GetData(opponent.card_id);
    Lineup lineup{.name = leader ? leader->name : "", .level = opponent.level, .hp = opponent.hp};
    AddTeam(tables, lineup, team, /*meridian=*/0);
    return lineup;
}

Lineup LineupOf(const Tables& tables, const RobotRow& robot) {
    Fighter hero = HeroOf(tables, robot.sect, robot.hero_level, robot.meridian);
    // Without a matching row the hero simply fights with no books.
    if (const RobotBooksRow* shelf = tables.robot_books->GetData(robot.books_id)) {
        for (const RobotBooksRow::Book& book : shelf->books) Learn(tables, hero, book.book_id, book.level);
    }
    std::vector<_CARD> team;
    if (const RobotCardsRow* cards = tables.robot_cards->GetData(robot.cards_id)) {
        for (const RobotCardsRow::Card& card : cards->cards) {
            // Ids of zero or less are dropped here, which also keeps them out of the ids that the
            // fate bonuses are worked out from.
            if (card.card_id > 0)
                team.push_back(TableCard(card.card_id, card.level, card.break_count, card.skill_level));
        }
    }

    Lineup lineup{.name = robot.nick,
                  .level = robot.level,
                  .hp = tables.formula->GetUserMaxHP(robot.level),
                  .woman = robot.sex != 0,
                  .fighters = {hero}};
    // The same meridian level that shaped the hero also enters the cost of each card, as it does
    // for a role.
    AddTeam(tables, lineup, team, robot.meridian);
    return lineup;
}

}  // namespace server
