#include "scenes/cards/backpack/backpack_cards.h"

#include "data/data_manager.h"
#include "data/formula.h"
#include "scenes/cards/badge.h"
#include "state/back_card.h"
#include "state/back_patch.h"
#include "state/sort_filter.h"
#include "ui/boxes/card_info_box.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;

namespace {

namespace tag {
constexpr int kName = 400;

// A card's row.
constexpr int kTeamMark = 206;
constexpr int kLevel = 401;
constexpr int kAttack = 402;

// A row of patches.
constexpr int kCombine = 100;
constexpr int kHeld = 401;
constexpr int kMissing = 402;
constexpr int kPicture = 600;
constexpr int kCrack = 601;

// What lies over a card's info.
constexpr int kMenu = 100;
constexpr int kClose = 101;
}  // namespace tag

constexpr int kOnTop = 1;

}  // namespace

int FilteredCardsTab::Enter(const EnterData& data) {
    CSceneBackpackBase::Enter(data);
    InitFilterButton([this] { VQBox::Open(Filter::Create(filter_state_), Root(), this); });
    return 1;
}

void FilteredCardsTab::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    if (const auto* filter = dynamic_cast<Filter*>(&box)) {
        filter_state_ = filter->GetSelectRes();
        order_ = filter->GetSortRes();
        SetList(Filtered(filter->GetSelectResV()));
    }
    CSceneMainBase::OnBoxData(box, code, data);
}

// --- Cards ---

int CSceneBackpackRole::Enter(const EnterData& data) {
    FilteredCardsTab::Enter(data);
    info_open_ = false;
    SetList(VQBack::CardFilter::GetCardByFilter(GetBackCard(), {}, kSortTeamFirst));
    SetChangeSceneFinish();
    return 1;
}

std::vector<int> CSceneBackpackRole::Filtered(const Filter::Choice& choice) const {
    return VQBack::CardFilter::GetCardByStarAndJob(GetBackCard(), choice.stars, choice.sects, {}, Order());
}

bool CSceneBackpackRole::FillRow(Node* row, int card_id) {
    const VQBack::OwnedCard* card = GetBackCard().GetData(card_id);
    if (!card) return false;
    badge::ShowHead(row, card->row.picture, card->row.star);
    SetLabelString(row, tag::kName, card->row.name);
    SetLabelNumber(row, tag::kLevel, card->level);
    SetLabelNumber(row, tag::kAttack, GetData().formula->GetCardAttack(*card));
    VisableNode(row, tag::kTeamMark, IsCardInTeam(card_id));
    return true;
}

void CSceneBackpackRole::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) {
    const VQBack::OwnedCard* card = GetBackCard().GetData(IdAt(cell.index()));
    auto* info = card && !info_open_ ? VQBox::Open(VQBox::CVQBoxCardInfo::Create(), Root()) : nullptr;
    if (!info) return;

    info_open_ = true;
    info->SetExitOnClicked(false);
    info->SetOwned(true);
    info->SetByBackCard(card->id);
    EnableFilterButton(false);
    SetBottomVisible(false);

    Node* cover = GetLYOINode("skillMidLayer3");
    Root()->addChild(cover, kOnTop);
    InitMenuItemEx(Child(cover, tag::kMenu), tag::kClose, EnterBackpackRole);
}

void CSceneBackpackRole::SortIn(int card_id) {
    if (GetBackCard().GetData(card_id)) InsertRow(card_id, VQBack::CBackCardsSort(GetBackCard(), Order()));
}

int CSceneBackpackRole::OnRecvCardAddR(const MSG_CARD_ADD_R& msg) {
    CSceneMainBase::OnRecvCardAddR(msg);
    for (const _CARD& card : msg.list) SortIn(card.id);
    return 1;
}

int CSceneBackpackRole::OnRecvCardDelR(const MSG_CARD_DEL_R& msg) {
    RemoveRow(msg.id);
    return CSceneMainBase::OnRecvCardDelR(msg);
}

int CSceneBackpackRole::OnRecvCardUpdateR(const MSG_CARD_UPDATE_R& msg) {
    CSceneMainBase::OnRecvCardUpdateR(msg);
    RemoveRow(msg.card.id, /*animated=*/false);
    SortIn(msg.card.id);
    return 1;
}

// --- Patches ---

int CSceneBackpackYf::Enter(const EnterData& data) {
    FilteredCardsTab::Enter(data);
    SetList(VQBack::PatchFilter::GetCardByFilter(GetBackPatch(), {}, kSortDefault));
    return 1;
}

std::vector<int> CSceneBackpackYf::Filtered(const Filter::Choice& choice) const {
    return VQBack::PatchFilter::GetCardByStarAndJob(GetBackPatch(), choice.stars, choice.sects, {}, Order());
}

bool CSceneBackpackYf::FillRow(Node* row, int template_id) {
    const VQBack::OwnedPatch* patches = GetBackPatch().GetData(template_id);
    if (!patches) return false;
    const VQData::CardRow& card = *patches->row;
    badge::ShowHead(row, card.picture, card.star);
    if (Node* holder = Child(row, tag::kPicture)) {
        holder->addChild(engine::Sprite::fromFile("data/scene/lyoResources/background/crack.png"), kOnTop, tag::kCrack);
    }

    const VQData::ShardPriceRow* price = GetData().shard_prices->GetData(card.star);
    const int missing = price ? std::max(0, price->shards - std::max(0, patches->count.Get())) : 0;
    SetLabelString(row, tag::kName, card.name);
    SetLabelNumber(row, tag::kHeld, patches->count);
    SetLabelString(row, tag::kMissing, GetLString(Text::kPatchesMissing, missing));
    InitButtonEx(row, tag::kCombine, [template_id] { SendData(MSG_CARDPATCH_COMBIN{.template_id = template_id}); });
    EnableButton(row, tag::kCombine, price && missing == 0);
    return true;
}

int CSceneBackpackYf::OnRecvPatchAddR(const MSG_PATCH_ADD_R& msg) {
    CSceneMainBase::OnRecvPatchAddR(msg);
    for (const _PATCH& patch : msg.list) {
        if (GetBackPatch().GetData(patch.id)) InsertRow(patch.id, VQBack::CBackPatchSort(GetBackPatch(), Order()));
    }
    return 1;
}

int CSceneBackpackYf::OnRecvPatchDelR(const MSG_PATCH_DEL_R& msg) {
    RemoveRow(msg.id);
    return CSceneMainBase::OnRecvPatchDelR(msg);
}

int CSceneBackpackYf::OnRecvPatchUpdateR(const MSG_PATCH_UPDATE_R& msg) {
    CSceneMainBase::OnRecvPatchUpdateR(msg);
    msg.patch.count > 0 ? RefreshRows() : RemoveRow(msg.patch.id);
    return 1;
}

}  // namespace VQScene
