/*
 * Fills a card from an owned card, a table row or the hero, through setters that the big and the
 * small card implement in their own ways. Both card sources share `ShowRow` for what comes from
 * the table and then add their own attack, HP and level. The hero's values come from the player's
 * record and the formulas.
 */
#include "ui/nodes/card_node.h"

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/hero_tables.h"
#include "state/back_card.h"

namespace VQScene {

namespace {

namespace tag {
constexpr int kFirstStar = 200;
constexpr int kLastStar = 205;
constexpr int kName = 400;
constexpr int kNameShadow = 401;
constexpr int kSects = 601;
constexpr int kFirstSect = 6010;
constexpr int kLastSect = 6014;
}  // namespace tag

}  // namespace

void CardNode::SetName(std::string_view name) {
    for (int label : {tag::kName, tag::kNameShadow}) SetLabelString(GetNode(), label, name);
    // The big card hides these labels while it shows a painted name, so writing a name has to
    // bring them back.
    ShowNameLabels(true);
}

void CardNode::ShowNameOf(const VQData::CardRow& row) {
    SetName(row.name);
}

void CardNode::ShowNameLabels(bool visible) {
    for (int label : {tag::kName, tag::kNameShadow}) SetVisible(visible, label);
}

void CardNode::SetCardStar(int stars) {
    SetStar(GetNode(), tag::kFirstStar, tag::kLastStar, stars);
}

void CardNode::SetWeapon(int sect) {
    // The signs are children of the holder 601: sect 3 shows 6012, and 0 shows none.
    SetColor(Child(GetNode(), tag::kSects), tag::kFirstSect, tag::kLastSect, sect);
}

void CardNode::ShowRow(const VQData::CardRow& row) {
    SetImage(row.picture);
    ShowNameOf(row);
    SetCardStar(row.star);
    SetWeapon(row.sect);
    SetLeader(row.leadership);
}

bool CardNode::SetByBackCard(int owned_id) {
    const VQBack::OwnedCard* card = GetBackCard().GetData(owned_id);
    if (!card) return false;
    ShowRow(card->row);
    // Attack and HP are worked out for this very card, not read from its row.
    SetAttack(GetCardAttack(*card));
    SetHp(GetCardHP(*card));
    SetLv(card->level);
    setUserData(owned_id);
    return true;
}

bool CardNode::SetByDataCard(int card_id) {
    const auto* row = GetData().cards->GetData(card_id);
    if (!row) return false;
    ShowRow(*row);
    SetAttack(row->attack);
    SetHp(row->hp);
    // The level a new card of this kind has, which is what a box that hands one over shows.
    SetLv(row->start_level);
    setUserData(card_id);
    return true;
}

void CardNode::SetByHeroCard() {
    const VQMSG::_DBINFO& player = GetUserInfo();
    // Without a row for the job and star the picture stays as it was, and the rest is still filled
    // in. The user data is not touched.
    if (const auto* row = GetData().heroes->GetData(player.job, GetHeroStar())) {
        SetImage(row->Picture(player.woman != 0));
    }
    SetName(player.name.View());
    SetCardStar(GetHeroStar());
    SetWeapon(player.job);
    SetLeader(GetData().formula->GetHeroPower(player.meridian_level, player.job));
    SetAttack(GetHeroAttack());
    SetHp(GetHeroHP());
    SetLv(player.hero_level);
}

}  // namespace VQScene
