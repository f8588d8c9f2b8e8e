/*
 * Decides which arena opponents count, puts them and their cards in order, and fills a list row
 * with one of them. The functions work on a span, so sorting rearranges the caller's own records
 * and the shown part is a view into them, valid as long as they are. Stars come from the card
 * table, and both the sorting and the drawing of a team rely on them.
 */
#include "scenes/arena/opponents.h"

#include "core/text_id.h"
#include "core/vq_public.h"
#include "data/arena_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "ui/ui_helper.h"

namespace VQScene {

using VQMSG::ArenaCard;
using VQMSG::ArenaOpponent;
using VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kName = 400;
constexpr int kLevel = 401;
constexpr int kRank = 402;
constexpr int kPoints = 403;
constexpr int kFirstSlot = 501;

// In a slot.
constexpr int kHead = 400;
constexpr int kFirstFrame = 401;
constexpr int kLastFrame = 406;
constexpr int kFirstStar = 411;
constexpr int kLastStar = 416;
}  // namespace tag

constexpr size_t kMostRows = 5;
constexpr int kSlots = 3;
constexpr engine::Point kHeadCorner{5, 5};
constexpr float kFrameScale = 1.2f;

// 0 for a card without a row.
int StarsOf(const ArenaCard& card) {
    const VQData::CardRow* row = CVQPublic::GetData().cards->GetData(card.template_id);
    return row ? row->star : 0;
}

bool IsPresent(const ArenaCard& card) {
    return card.present > 0;
}

// A card without a row keeps its place, and the others are sorted around it.
void SortTeam(std::span<ArenaCard> team) {
    // Absent cards go to the end first. The known cards are then sorted in a copy, most stars
    // first and by `order` among equals, and written back into the places that known cards held.
    // Present cards with 3, 0 and 5 stars become 5, 0 and 3: the one without stars stays in the
    // middle.
    std::ranges::stable_partition(team, IsPresent);
    const auto is_known = [](const ArenaCard& card) { return IsPresent(card) && StarsOf(card) > 0; };
    std::vector<ArenaCard> known;
    std::ranges::copy_if(team, std::back_inserter(known), is_known);
    std::ranges::stable_sort(known, {},
                             [](const ArenaCard& card) { return std::pair(-StarsOf(card), card.order.Get()); });
    for (auto next = known.begin(); ArenaCard & place : team) {
        if (is_known(place)) place = *next++;
    }
}

void ShowCard(engine::Node* slot, const ArenaCard& card) {
    if (!slot) return;
    // Set both ways, so that a slot hidden for one opponent appears again when its row is filled
    // for another.
    slot->setVisible(IsPresent(card) && card.template_id > 0);
    if (!slot->isVisible()) return;

    if (engine::Sprite* head = CUiHelper::SetCardIcon_S(slot, tag::kHead, card.template_id)) {
        head->setAnchor({});
        head->setPosition(kHeadCorner);
    }
    CUiHelper::SetColor(slot, tag::kFirstFrame, tag::kLastFrame, StarsOf(card));
    CUiHelper::SetStar(slot, tag::kFirstStar, tag::kLastStar, StarsOf(card));
    for (int frame_tag = tag::kFirstFrame; frame_tag <= tag::kLastFrame; ++frame_tag) {
        if (engine::Node* frame = CUiHelper::Child(slot, frame_tag)) frame->setScale(kFrameScale);
    }
}

}  // namespace

Opponents ShownOpponents(Opponents records) {
    records = records.first(std::min(records.size(), kMostRows));
    // The cut falls at the first record without a player, even if others follow: ids 7, 9, 0, 4
    // show two opponents.
    return {records.begin(), std::ranges::find_if(records, [](const ArenaOpponent& record) { return record.id <= 0; })};
}

void SortOpponents(Opponents opponents) {
    // Ids are not looked at here. A record with id 0 and rank 0 would move to the front, where
    // `ShownOpponents` stops at once, so pass the records that it has already cut.
    std::ranges::stable_sort(opponents, {}, [](const ArenaOpponent& opponent) { return opponent.rank.Get(); });
    for (ArenaOpponent& opponent : opponents) SortTeam(opponent.team);
}

void ShowOpponent(engine::Node* row, const ArenaOpponent& opponent) {
    CUiHelper::SetLabelString(row, tag::kName, opponent.name);
    CUiHelper::SetLabelNumber(row, tag::kLevel, opponent.level);
    CUiHelper::SetLabelNumber(row, tag::kRank, opponent.rank);
    CUiHelper::SetLabelString(row, tag::kPoints,
                              CVQPublic::GetLString(Text::kArenaRankPoints, PointsOfRank(opponent.rank)));
    for (int slot = 0; slot < kSlots; ++slot) {
        ShowCard(CUiHelper::Child(row, tag::kFirstSlot + slot), opponent.team[slot]);
    }
}

int PointsOfRank(int rank) {
    const VQData::RankPointsRow* row = CVQPublic::GetData().rank_points->GetData(rank);
    return row ? row->points : 0;
}

}  // namespace VQScene
