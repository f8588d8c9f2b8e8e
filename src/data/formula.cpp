/*
 * Computes the values of cards, books, the hero and the player from table rows. The helpers at the
 * top hold the shared arithmetic, so that attack and hit points, or cards and books, are rounded
 * alike; the methods find the rows and pass on their numbers. Rows are looked up through data_ at
 * each call, so the tables must be loaded first. The static skill and buff methods work from the
 * row they are given and need no loaded tables.
 */
#include "data/formula.h"

#include <algorithm>

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/hero_tables.h"
#include "data/level_tables.h"
#include "data/saturate.h"
#include "net/records.h"

namespace VQData {
namespace {

float Real(int number) {
    return static_cast<float>(number);
}

// `term` picks which base and factor of the row to use, so one function serves experience, silver
// and item count. The product is cut before the base is added: base 50, factor 0.5 and 301
// experience give 150 + 50 = 200.
int MaterialValue(const FactorRow* factors, FactorRow::Term FactorRow::*term, int gathered_experience) {
    if (!factors) return 0;
    return Sum((factors->*term).base, Truncate(Real(gathered_experience) * (factors->*term).factor));
}

// Breaks raise the growth per level, so they add nothing at level 0. The cut comes once, at the
// end: base 100, growth 2.5, 3 breaks and level 11 give 100 + 5.5 * 11 = 160.5, thus 160.
int CardValue(int base, float growth, const VQMSG::_CARD& card) {
    return Truncate(Real(base) + (Real(card.breaks) + growth) * Real(card.level));
}

// Growth is a share of the base here, not a flat amount per level as for cards: base 200, growth
// 0.25 and level 3 give 200 + 150 = 350.
int HeroValue(int base, float growth, int level) {
    return Truncate(Real(base) + Real(base) * growth * Real(level));
}

// Level 0 gives 1, which leaves the base value as it is.
float SkillScale(float factor, int level) {
    return Real(level) * factor + 1.0F;
}

// Nothing is added to the two levels, so an effect is worth 0 when both are 0; levels 2 and 3
// multiply it by 5.
float EffectScale(int effect_level, int level) {
    return Real(effect_level) + Real(level);
}

// The sum of an effect over all points up to this one.
int Gained(const Tables& data, int meridian, MeridianEffect effect, int without_meridian = 0) {
    // The row already holds the running total, so one lookup is enough and earlier points need not
    // be visited.
    const MeridianRow* point = data.meridians->GetData(meridian);
    return point ? point->Value(effect) : without_meridian;
}

int ReducedLeadership(const Tables& data, int cost, int meridian, int sect) {
    const MeridianRow* point = data.meridians->GetData(meridian);
    // Subtracting in 64 bits keeps the difference from overflowing before Saturate brings it back
    // to int. A reduction above the cost gives 0: cost 10 less 12 is 0, not -2. An unknown
    // meridian leaves the cost whole.
    return point ? std::max(0, Saturate(int64_t{cost} - point->LeadershipReduction(sect))) : cost;
}

}  // namespace

int CFormula::GetCardTExp(const VQMSG::_CARD& card, const CardRow& row) const {
    return data_.card_levels->GetTExp(row.star, card.level, card.exp);
}

// This and the next two methods differ just in the term they pick from the factor row for the
// card's star.
int CFormula::GetCardTExpFactor(const VQMSG::_CARD& card, const CardRow& row) const {
    return MaterialValue(data_.card_factors->GetData(row.star), &FactorRow::experience, GetCardTExp(card, row));
}

int CFormula::GetCardTMoneyFactor(const VQMSG::_CARD& card, const CardRow& row) const {
    return MaterialValue(data_.card_factors->GetData(row.star), &FactorRow::silver, GetCardTExp(card, row));
}

int CFormula::GetCardTItemNumFactor(const VQMSG::_CARD& card, const CardRow& row) const {
    return MaterialValue(data_.card_factors->GetData(row.star), &FactorRow::item_count, GetCardTExp(card, row));
}

int CFormula::GetBookTExp(const VQMSG::_BOOK& book, const BookRow& row) const {
    return data_.book_levels->GetTExp(row.quality, book.level, book.exp);
}

// Books follow the same path as cards, with quality in place of star and their own factor table.
int CFormula::GetBookTExpFactor(const VQMSG::_BOOK& book, const BookRow& row) const {
    return MaterialValue(data_.book_factors->GetData(row.quality), &FactorRow::experience, GetBookTExp(book, row));
}

int CFormula::GetBookTMoneyFactor(const VQMSG::_BOOK& book, const BookRow& row) const {
    return MaterialValue(data_.book_factors->GetData(row.quality), &FactorRow::silver, GetBookTExp(book, row));
}

int CFormula::GetBookTItemNumFactor(const VQMSG::_BOOK& book, const BookRow& row) const {
    return MaterialValue(data_.book_factors->GetData(row.quality), &FactorRow::item_count, GetBookTExp(book, row));
}

int CFormula::GetCardHP(const VQMSG::_CARD& card) const {
    const CardRow* row = data_.cards->GetData(card.template_id);
    return row ? CardValue(row->hp, row->hp_growth, card) : 0;
}

int CFormula::GetCardAttack(const VQMSG::_CARD& card) const {
    const CardRow* row = data_.cards->GetData(card.template_id);
    return row ? CardValue(row->attack, row->attack_growth, card) : 0;
}

// The caller supplies the row, so no lookup of the card can fail here.
int CFormula::GetFightCardPower(const CardRow& row, int meridian) const {
    return ReducedLeadership(data_, row.leadership, meridian, row.sect);
}

int CFormula::GetHeroStar(int meridian) const {
    return std::min(Gained(data_, meridian, MeridianEffect::kStar, 1), kMaxStar);
}

int CFormula::GetHeroHP(int meridian) const {
    return Gained(data_, meridian, MeridianEffect::kHp);
}

int CFormula::GetHeroAP(int meridian) const {
    return Gained(data_, meridian, MeridianEffect::kAttack);
}

// The meridian bonus is added after the level scaling, so it does not grow with the level. Without
// a hero row the result is 0, even if the meridians give a bonus.
int CFormula::GetHeroHP(int meridian, int sect, int level) const {
    const HeroRow* hero = data_.heroes->GetData(sect, GetHeroStar(meridian));
    return hero ? Sum(HeroValue(hero->hp, hero->hp_growth, level), GetHeroHP(meridian)) : 0;
}

int CFormula::GetHeroAttack(int meridian, int sect, int level) const {
    const HeroRow* hero = data_.heroes->GetData(sect, GetHeroStar(meridian));
    return hero ? Sum(HeroValue(hero->attack, hero->attack_growth, level), GetHeroAP(meridian)) : 0;
}

int CFormula::GetHeroPower(int meridian, int sect) const {
    const HeroRow* hero = data_.heroes->GetData(sect, GetHeroStar(meridian));
    return hero ? ReducedLeadership(data_, hero->leadership, meridian, sect) : 0;
}

// With base 100, factor 0.5 and level 3 the scale is 2.5 and the value 250.
int CFormula::GetSkillValueA(const BookRow& book, int level) {
    return Truncate(Real(book.base_a) * SkillScale(book.factor_a, level));
}

int CFormula::GetSkillValueM(const BookRow& book, int level) {
    return Truncate(Real(book.base_m) * SkillScale(book.factor_m, level));
}

// The P and V values stay floats and are not cut, unlike A and M.
float CFormula::GetSkillValueP(const BookRow& book, int level) {
    return SkillScale(book.factor_p, level) * book.base_p;
}

float CFormula::GetSkillValueV(const BookRow& book, int level) {
    return SkillScale(book.factor_v, level) * book.base_v;
}

int CFormula::GetBuffValueA(const EffectRow& effect, int effect_level, int level) {
    return Truncate(Real(effect.value_a) * EffectScale(effect_level, level));
}

int CFormula::GetBuffValueM(const EffectRow& effect, int effect_level, int level) {
    return Truncate(EffectScale(effect_level, level) * effect.value_m);
}

float CFormula::GetBuffValueP(const EffectRow& effect, int effect_level, int level) {
    return EffectScale(effect_level, level) * effect.value_p;
}

float CFormula::GetBuffValueV(const EffectRow& effect, int effect_level, int level) {
    return EffectScale(effect_level, level) * effect.value_v;
}

int CFormula::GetUserSkillNum(int meridian) const {
    return std::min(Gained(data_, meridian, MeridianEffect::kBookSlots), kMaxBookSlots);
}

// A missing hero row takes away just the hero's own cap; the meridians' share is still returned.
int CFormula::GetUserHeroLevelMax(int meridian, int sect) const {
    const HeroRow* hero = data_.heroes->GetData(sect, Gained(data_, meridian, MeridianEffect::kStar, 1));
    return Sum(Gained(data_, meridian, MeridianEffect::kLevelCap), hero ? hero->level_cap : 0);
}

int CFormula::GetUserMaxPower(int meridian) const {
    return Sum(kBaseStamina, Gained(data_, meridian, MeridianEffect::kMaxStamina));
}

int CFormula::GetUserMaxHP(int level) const {
    const PlayerLevelRow* row = data_.player_levels->GetData(level);
    return row ? row->max_hp : 0;
}

int CFormula::GetUserMaxFriend(int level) const {
    const PlayerLevelRow* row = data_.player_levels->GetData(level);
    return row ? row->max_friends : 0;
}

// The limit holds for rows too: a team_size of 10 gives 8, while 5 stays 5.
int CFormula::GetUserCardNum(int level) const {
    const PlayerLevelRow* row = data_.player_levels->GetData(level);
    return row ? std::min(row->team_size, kMaxTeamCards) : kMaxTeamCards;
}

}  // namespace VQData
