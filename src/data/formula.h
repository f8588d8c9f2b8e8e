// The game's formulas over the tables. They work in 32-bit floats and round toward zero, so that the client shows
// exactly what a server computes. Unless noted, a formula gives 0 when a row that it needs is missing.
// A `meridian` is the id of the last meridian point that the player has opened.
#pragma once

namespace VQMSG {
struct _BOOK;
struct _CARD;
}  // namespace VQMSG

namespace VQData {

struct BookRow;
struct CardRow;
struct EffectRow;
struct Tables;

class CFormula {
public:
    static constexpr int kBaseStamina = 100;
    static constexpr int kMaxBookSlots = 4;
    static constexpr int kMaxTeamCards = 8;

    explicit CFormula(const Tables& data) : data_(data) {}

    // All the experience that a card has gathered; then what feeding it gives, and costs in silver and goods.
    int GetCardTExp(const VQMSG::_CARD& card, const CardRow& row) const;
    int GetCardTExpFactor(const VQMSG::_CARD& card, const CardRow& row) const;
    int GetCardTMoneyFactor(const VQMSG::_CARD& card, const CardRow& row) const;
    int GetCardTItemNumFactor(const VQMSG::_CARD& card, const CardRow& row) const;

    int GetBookTExp(const VQMSG::_BOOK& book, const BookRow& row) const;
    int GetBookTExpFactor(const VQMSG::_BOOK& book, const BookRow& row) const;
    int GetBookTMoneyFactor(const VQMSG::_BOOK& book, const BookRow& row) const;
    int GetBookTItemNumFactor(const VQMSG::_BOOK& book, const BookRow& row) const;

    // Without the bonus of any fate.
    int GetCardHP(const VQMSG::_CARD& card) const;
    int GetCardAttack(const VQMSG::_CARD& card) const;
    // The card's leadership cost.
    int GetFightCardPower(const CardRow& row, int meridian) const;

    // 1 without a meridian.
    int GetHeroStar(int meridian) const;
    int GetUserHeroStar(int meridian) const { return GetHeroStar(meridian); }
    // What the meridians alone add to the hero's hit points and attack.
    int GetHeroHP(int meridian) const;
    int GetHeroAP(int meridian) const;
    int GetHeroHP(int meridian, int sect, int level) const;
    int GetHeroAttack(int meridian, int sect, int level) const;
    // The hero's leadership cost.
    int GetHeroPower(int meridian, int sect) const;

    static int GetSkillValueA(const BookRow& book, int level);
    static int GetSkillValueM(const BookRow& book, int level);
    static float GetSkillValueP(const BookRow& book, int level);
    static float GetSkillValueV(const BookRow& book, int level);

    // `effect_level` and `level` are those of the book that gives the effect.
    static int GetBuffValueA(const EffectRow& effect, int effect_level, int level);
    static int GetBuffValueM(const EffectRow& effect, int effect_level, int level);
    static float GetBuffValueP(const EffectRow& effect, int effect_level, int level);
    static float GetBuffValueV(const EffectRow& effect, int effect_level, int level);

    // The hero's book slots.
    int GetUserSkillNum(int meridian) const;
    int GetUserHeroLevelMax(int meridian, int sect) const;
    // The cap on stamina; the base without a meridian.
    int GetUserMaxPower(int meridian) const;
    int GetUserMaxHP(int level) const;
    int GetUserMaxFriend(int level) const;
    // The largest team for a level without a row.
    int GetUserCardNum(int level) const;

private:
    const Tables& data_;
};

}  // namespace VQData
