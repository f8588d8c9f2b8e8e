/*
 * Fills the row of an opponent and works out the numbers it shows. ShowOpponent writes the
 * rewards, has BestDrops light the star marks and then draws the card. The drops are found through
 * the opponent's item and the box it refers to, while GetChapterPower adds up the strength of the
 * side from the level and card tables.
 */
#include "scenes/pve/stage_cell.h"

#include "core/vq_public.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/item_tables.h"
#include "data/level_tables.h"
#include "data/saturate.h"
#include "data/stage_tables.h"

namespace VQScene {

using Ui = VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kFirstFrame = 300;
constexpr int kLastFrame = 305;
constexpr int kHead = 600;
constexpr int kFigure = 602;
constexpr int kCardDrops = 700;  // Each holds one mark for each star, counted on from its own tag.
constexpr int kShardDrops = 800;
}  // namespace tag

// Weight i belongs to star i + 1. The search runs from the back, so {5, 0, 3, 0, 0} stops at index
// 2 and gives 3; with no positive weight it gives 0.
int BestStar(std::span<const int> weights) {
    const auto best = std::ranges::find_if(weights.rbegin(), weights.rend(), [](int weight) { return weight > 0; });
    return static_cast<int>(weights.rend() - best);
}

// Each level adds a tenth of the card's base strength: 200 at level 5 gives 300.
int GetOneCardPower(const VQData::CardRow& card, int level) {
    return VQData::Truncate(static_cast<float>(card.strength) * (1 + 0.1f * static_cast<float>(level)));
}

}  // namespace

// An opponent whose item or box has no row drops nothing, which is 0 for both kinds.
BestDrops BestDrops::Of(const VQData::Opponent& opponent) {
    const VQData::ItemRow* goods = CVQPublic::GetData().items->GetData(opponent.drop_item_id);
    const VQData::BoxRow* box = goods ? CVQPublic::GetData().boxes->GetData(goods->box_id) : nullptr;
    return box ? BestDrops{BestStar(box->card_weights), BestStar(box->shard_weights)} : BestDrops{};
}

// The kinds are compared separately: {3, 1} including {2, 4} becomes {3, 4}.
void BestDrops::Include(BestDrops other) {
    card_star = std::max(card_star, other.card_star);
    shard_star = std::max(shard_star, other.shard_star);
}

void BestDrops::ShowIn(engine::Node* parent) const {
    engine::Node* cards = Ui::Child(parent, tag::kCardDrops);
    engine::Node* shards = Ui::Child(parent, tag::kShardDrops);
    if (!cards || !shards) return;
    Ui::SetColor(cards, tag::kCardDrops + 1, tag::kCardDrops + VQData::kMaxStar, card_star);
    Ui::SetColor(shards, tag::kShardDrops + 1, tag::kShardDrops + VQData::kMaxStar, shard_star);
    // Shards alone move up into the place of the cards.
    shards->setPosition(cards->position() + engine::Point{card_star == 0 ? 0 : cards->contentSize().width, 0});
}

void ShowOpponent(engine::Node* cell, const VQData::Opponent& opponent, bool large) {
    Ui::SetLabelNumber(cell, cell_tag::kSilver, opponent.silver);
    Ui::SetLabelNumber(cell, cell_tag::kExperience, opponent.experience);
    BestDrops::Of(opponent).ShowIn(cell);

    // The rewards are already written, so an opponent with an unknown card still shows them.
    const VQData::CardRow* card = CVQPublic::GetData().cards->GetData(opponent.card_id);
    if (!card) return;
    if (large) {
        Ui::SetNpcImage(cell, tag::kFigure, card->picture);
    } else {
        Ui::SetCardIcon_L(cell, tag::kHead, card->picture);
        Ui::SetColor(cell, tag::kFirstFrame, tag::kLastFrame, card->star);
    }
}

int GetChapterPower(const VQData::Opponent& opponent) {
    const VQData::PlayerLevelRow* level = CVQPublic::GetData().player_levels->GetData(opponent.level);
    int power = level ? level->strength : 0;
    for (const VQData::Opponent::Member& member : opponent.members) {
        const VQData::CardRow* card = CVQPublic::GetData().cards->GetData(member.card_id);
        if (!card || member.count <= 0) continue;
        // The product is made in 64 bits, and each step is saturated back to int. With 100 from
        // the level, two cards of 300 give 700.
        power = VQData::Saturate(power + int64_t{member.count} * GetOneCardPower(*card, member.level));
    }
    return power;
}

}  // namespace VQScene
