/*
 * Runs the combining screen from the choice of cards to the card that comes out. A pressed slot
 * opens a list of cards; its answer arrives in OnBoxData, fills materials_ and lets UpdateSelect
 * set the costs and the two buttons. A button either reports what is short or asks a question, and
 * the question's OK comes back through OnBoxData too, where its user data tells which kind to
 * send. The server's reply shows the new card and empties the slots.
 */
#include "scenes/cards/develop/scene_develop_hc.h"

#include <fmt/ranges.h>

#include "data/data_manager.h"
#include "state/back_card.h"
#include "state/back_item.h"
#include "ui/boxes/sel_card_box.h"
#include "ui/nodes/main_card_node.h"

namespace VQScene {

using namespace VQMSG;
using VQBox::BoxCode;
using VQBox::CVQBoxSelCardById;
using VQData::CardRow;
using VQData::CombineRow;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kSilverCost = 401;
constexpr int kEnergyCost = 402;
constexpr int kResult = 600;
constexpr int kPills = 10000;
// The menu.
constexpr int kFirstSlot = 1002;
constexpr int kTips = 1005;
constexpr int kNormal = 1006;
constexpr int kStrong = 1007;
// The menu of the tips.
constexpr int kCloseTips = 101;
}  // namespace tag

constexpr int kHighestCombinedStar = 5;
constexpr float kPillCountMargins = 28;

// The user data of the two questions.
constexpr int kConfirmNormal = 147258;
constexpr int kConfirmStrong = 258369;

// Where both of the recipe's materials are the item, the second counts.
int AmountIn(const CombineRow& recipe, int item) {
    // Stays 0 when the recipe does not take the item.
    int amount = 0;
    for (const auto [id, count] : recipe.materials) {
        if (id == item) amount = count;
    }
    return amount;
}

std::string Enumerate(const auto& names) {
    return fmt::format("{}", fmt::join(names, "、"));
}

// chance_sums is read as a running total that starts at one star: 0 leaves its star out, and the
// first total equal to kCertain ends the list. Totals of 0, half of kCertain, kCertain and
// kCertain again give 2星 and 3星.
std::vector<std::string> PossibleStars(const CombineRow& recipe) {
    std::vector<std::string> stars;
    for (int star = 1; const int sum : recipe.chance_sums) {
        if (sum > 0 && sum <= VQData::kCertain) stars.push_back(fmt::format("{}星", star));
        if (sum == VQData::kCertain) break;
        ++star;
    }
    return stars;
}

}  // namespace

int CSceneDevelopHC::Enter(const EnterData& data) {
    CSceneDevelopBase::Enter(data);
    // The content has to be added before the calls below, which look up its nodes and its menu.
    AddContent("mergeLayer1");
    EnableHC(false);
    InitMenuItemEx(ContentMenu(), tag::kNormal, [this] { OnClickedBtnHC(); });
    InitMenuItemEx(ContentMenu(), tag::kStrong, [this] { OnClickedBtnQLHC(); });
    InitMenuItemEx(ContentMenu(), tag::kTips, [this] { ShowTips(); });
    materials_.Attach(Content(), ContentMenu(), tag::kFirstSlot, [this](int slot) { OnClickedBtnSelCard(slot); });
    UpdateSelect();
    UpdateItemNum();
    return 1;
}

void CSceneDevelopHC::ShowTips() {
    InitMenuItemEx(Child(AddLayout("HCTips"), tag::kMenu), tag::kCloseTips, EnterDevelopHC);
}

void CSceneDevelopHC::UpdateItemNum() {
    auto* pills = Child<engine::Button>(Content(), tag::kPills);
    if (!pills) return;
    pills->setTitle(std::to_string(GetBackItem().GetItemNun(item_id::kCombinePill)));
    // The button is resized to its new text, so a count with more digits still fits.
    pills->setContentSize({pills->title()->contentSize().width + kPillCountMargins, pills->contentSize().height});
}

int CSceneDevelopHC::OnRecvItemUpdateR(const MSG_ITEM_UPDATE_R& msg) {
    const int result = CSceneDevelopBase::OnRecvItemUpdateR(msg);
    // The base takes the update first, and the count is then read anew from the bag.
    if (msg.item.id == item_id::kCombinePill) UpdateItemNum();
    return result;
}

// --- Choosing ---

const CardRow* CSceneDevelopHC::MaterialRow() const {
    for (const int id : materials_.Ids()) {
        if (const auto* card = GetBackCard().GetData(id)) return &card->row;
    }
    return nullptr;
}

// The material's star picks the row, so there is no recipe until a card is chosen.
const CombineRow* CSceneDevelopHC::Recipe(Kind kind) const {
    const CardRow* material = MaterialRow();
    return material ? GetData().combinations->GetData(kind, material->star) : nullptr;
}

void CSceneDevelopHC::OnClickedBtnSelCard(int slot) {
    const auto& cards = GetBackCard().GetMapData();
    std::map<int, int> copies;
    for (const auto& [id, card] : cards) {
        if (card.row.combinable) ++copies[card.template_id];
    }
    // The refusal comes before Press, so the slots stay untouched when no kind has three
    // combinable copies.
    if (std::ranges::none_of(copies, [](const auto& kind) { return kind.second >= kCopies; })) {
        MessageBox(Text::kNoCardsToCombine);
        return;
    }

    materials_.Press(slot);
    std::set<int> excluded;
    for (const auto& [id, card] : cards) {
        // A kind without combinable cards was never counted, so copies yields 0 for it and it
        // drops out, just as a kind with two copies does.
        if (IsCardInTeam(id) || card.row.star > kHighestCombinedStar || copies[card.template_id] < kCopies)
            excluded.insert(id);
    }
    const std::array chosen_kind{MaterialRow() ? MaterialRow()->id : 0};
    VQBox::Open(CVQBoxSelCardById::Create(nullptr, chosen_kind, std::move(excluded), kSortStarDescending, 1, false),
                ManagerLayer(), this);
}

void CSceneDevelopHC::SelectCards(std::span<const int> ids) {
    // The card of the last combination makes way once a new choice is made.
    HideCard(tag::kResult);
    // The answer replaces the earlier choice as a whole instead of adding to it.
    materials_.Clear();
    materials_.Place(ids);
    UpdateSelect();
}

void CSceneDevelopHC::ReSet() {
    materials_.Clear();
    UpdateSelect();
}

void CSceneDevelopHC::UpdateSelect() {
    const bool complete = GetBackCard().IsCardsSameItem(materials_.Ids());
    for (const int item : {tag::kNormal, tag::kStrong}) EnableMenuItem(ContentMenu(), item, complete);

    const CombineRow* normal = Recipe(Kind::kNormal);
    // Both recipes must exist before a price is shown, though only the normal one supplies the
    // figures.
    const bool priced = normal && Recipe(Kind::kStrong);
    for (const int label : {tag::kSilverCost, tag::kEnergyCost}) VisableNode(Content(), label, priced);
    if (!priced) return;
    silver_cost_ = normal->silver;
    energy_cost_ = AmountIn(*normal, item_id::kInnerEnergy);
    SetLabelNumber(Content(), tag::kSilverCost, silver_cost_);
    SetLabelNumber(Content(), tag::kEnergyCost, energy_cost_);
}

// The list's answers change the choice, while an OK is told apart by the user data that PopHCTips
// gave its question. The base gets the message in every case, after the screen has acted on it.
void CSceneDevelopHC::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    if (code == BoxCode::kSelected) {
        SelectCards(data.Ids());
    } else if (const auto* list = dynamic_cast<CVQBoxSelCardById*>(&box); list && code == BoxCode::kAutoSelect) {
        SelectCards(list->SelByItemId(MaterialRow() ? MaterialRow()->id : 0, materials_.FreeCount()));
    } else if (code == BoxCode::kOk && data.Int() == kConfirmNormal) {
        SendCombination(CombineKind::kNormal);
    } else if (code == BoxCode::kOk && data.Int() == kConfirmStrong) {
        SendCombination(CombineKind::kStrong);
    }
    CSceneDevelopBase::OnBoxData(box, code, data);
}

// --- Combining ---

void CSceneDevelopHC::OfferCombination(Kind kind) {
    const CombineRow* recipe = Recipe(kind);
    if (!recipe) return;
    // A normal combination counts as 0 pills, which skips the pill check and picks the shorter
    // notice.
    const int pills = kind == Kind::kStrong ? AmountIn(*recipe, item_id::kCombinePill) : 0;
    if (!PopHCNotEnoughTips(pills)) PopHCTips(*recipe);
}

// Gathers each shortage before it speaks, so one notice names them all: with too little silver and
// too few pills the list reads 银两、合成丹. True means that the notice was shown and the question must
// not follow.
bool CSceneDevelopHC::PopHCNotEnoughTips(int pills) {
    const bool lacks_energy = LessZQ(energy_cost_, false);
    const bool lacks_silver = LessMoney(silver_cost_, false);
    std::vector<std::string_view> lacking;
    if (lacks_energy) lacking.push_back("真气");
    if (lacks_silver) lacking.push_back("银两");
    if (pills > 0 && GetBackItem().GetItemNun(item_id::kCombinePill) < pills) lacking.push_back("合成丹");
    if (lacking.empty()) return false;

    const std::string list = Enumerate(lacking);
    const std::string text =
        pills > 0
            ? VQLib::Format("此次强力合成需要消耗银两%d真气%d合成丹%d，大侠%s不足，无法合成。", silver_cost_,
                            energy_cost_, pills, list)
            : VQLib::Format("此次合成需要消耗银两%d真气%d，大侠%s不足，无法合成。", silver_cost_, energy_cost_, list);
    // Only a notice: the combine's own message offers no purchase.
    MessageBox(text);
    return true;
}

void CSceneDevelopHC::PopHCTips(const CombineRow& recipe) {
    const std::string stars = Enumerate(PossibleStars(recipe));
    // The user data carries the kind through the question, as the answer returns to OnBoxData
    // without the recipe.
    MessageBoxOKCancel(
        VQLib::Format("大侠，此次合成消耗%d星卡牌。可以合成%s中的随机一张卡牌！ 是否合成?", recipe.star, stars),
        recipe.kind == Kind::kStrong ? kConfirmStrong : kConfirmNormal);
}

void CSceneDevelopHC::SendCombination(CombineKind kind) {
    // The cards are compared again, because the bag may have changed while the question was open.
    if (!GetBackCard().IsCardsSameItem(materials_.Ids())) return;
    MSG_CARD_COMBIN request{.kind = kind, .star = MaterialRow()->star};
    materials_.WriteTo(request.materials);
    SendData(request);
}

int CSceneDevelopHC::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kCardCombinR) return frame.PassTo(this, &CSceneDevelopHC::OnRecvMsgCardCombinR);
    return CSceneDevelopBase::OnGameData(frame);
}

int CSceneDevelopHC::OnRecvMsgCardCombinR(const MSG_CARD_COMBIN_R& msg) {
    // A refusal leaves the chosen cards in their slots.
    if (msg.result != kSuccess) return 1;
    // ShowCard comes first because the card must exist to be filled; if the filling fails, the
    // holder is hidden again.
    if (!ShowCard(tag::kResult).SetByDataCard(msg.template_id)) HideCard(tag::kResult);
    // ReSet, unlike SelectCards, leaves the result holder alone, so the new card stays in view
    // while the slots empty.
    ReSet();
    Proclaim("hc-wz", Content());
    return 1;
}

}  // namespace VQScene
