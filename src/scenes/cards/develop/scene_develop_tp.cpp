/*
 * Runs the break-through screen, where a main card and one copy of it are chosen and sent to the
 * server. Both choices go through OpenList, which notes in choosing_ what the list is for, and
 * come back through OnBoxData to SelectCard. That redraws the cards and calls UpdateSelect, which
 * shows the price and the figures before and after the break. A successful reply clears the copy
 * and draws the main card again.
 */
#include "scenes/cards/develop/scene_develop_tp.h"

#include "data/data_manager.h"
#include "data/saturate.h"
#include "state/back_card.h"
#include "ui/boxes/sel_card_box.h"
#include "ui/nodes/main_card_node.h"

namespace VQScene {

using namespace VQMSG;
using VQBack::OwnedCard;
using VQBox::BoxCode;
using VQBox::CVQBoxSelCard;

namespace {

namespace tag {
// UpdateSelect walks from kLevel to kEnergyCost, so these six tags must stay consecutive.
constexpr int kLevel = 401;
constexpr int kNextLevel = 402;
constexpr int kBreaksLeft = 403;
constexpr int kNextBreaksLeft = 404;
constexpr int kSilverCost = 405;
constexpr int kEnergyCost = 406;
constexpr int kMainCard = 600;
constexpr int kCopy = 601;
// The menu.
constexpr int kBreak = 1001;
constexpr int kChooseMainCard = 1002;
constexpr int kChooseCopy = 1003;
constexpr int kTip = 1004;
}  // namespace tag

// The cards that are not offered as the main card: those without a copy, and those that come, in the order of the
// ids, before the first of their kind that can still break through.
std::set<int> UnfitCards(const VQBack::CBackCard& cards) {
    std::set<int> unfit;
    std::map<int, std::vector<int>> kinds;
    for (const auto& [id, card] : cards.GetMapData()) {
        // Once a kind is known, its later cards join without being asked whether they can break
        // through. Of ids 10, 11 and 12 of one kind where only 11 can, 10 is unfit, 11 opens the
        // kind and 12 joins it, so 11 and 12 are offered.
        if (kinds.contains(card.template_id) || cards.IsCardBreakable(id)) {
            kinds[card.template_id].push_back(id);
        } else {
            unfit.insert(id);
        }
    }
    for (const auto& [template_id, ids] : kinds) {
        if (ids.size() == 1) unfit.insert(ids.front());
    }
    return unfit;
}

}  // namespace

int CSceneDevelopTP::Enter(const EnterData& data) {
    CSceneDevelopBase::Enter(data);
    AddContent("leapLayer1");
    EnableTP(false);
    InitMenuItemEx(ContentMenu(), tag::kBreak, [this] { OnClickedBtnTP(); });
    InitMenuItemEx(ContentMenu(), tag::kChooseMainCard, [this] { OnClickedBtnMainCard(); });
    InitMenuItemEx(ContentMenu(), tag::kChooseCopy, [this] { OnClickedBtnSelCard(); });
    InitMenuItemEx(ContentMenu(), tag::kTip, [this] { MessageBox(Text::kBreakThroughHelp); });
    // Runs last, since it draws into the holders and sets the labels and the button of the
    // content.
    SelectCard(data.Get<enter::Card>().id, Place::kMainCard);
    return 1;
}

// --- Choosing ---

void CSceneDevelopTP::OnClickedBtnMainCard() {
    std::set<int> excluded = UnfitCards(GetBackCard());
    // Holds for an empty bag too, where both sizes are 0.
    if (excluded.size() == GetBackCard().GetMapData().size()) {
        MessageBox(Text::kNoCardToBreak);
    } else {
        OpenList(Place::kMainCard, std::move(excluded));
    }
}

void CSceneDevelopTP::OnClickedBtnSelCard() {
    const OwnedCard* main = GetBackCard().GetData(main_card_);
    if (!main) {
        MessageBox(Text::kChooseCardToBreakFirst);
        return;
    }
    // The main card matches its own template, so the loop below would not leave it out by kind.
    std::set<int> excluded{main_card_};
    for (const auto& [id, card] : GetBackCard().GetMapData()) {
        if (card.template_id != main->template_id || IsCardInTeam(id)) excluded.insert(id);
    }
    OpenList(Place::kCopy, std::move(excluded));
}

void CSceneDevelopTP::OpenList(Place place, std::set<int> excluded) {
    // The box answers with ids alone, so the place they are meant for is remembered here.
    choosing_ = place;
    const bool for_copy = place == Place::kCopy;
    const std::array chosen{for_copy ? copy_ : main_card_};
    VQBox::Open(CVQBoxSelCard::Create(nullptr, chosen, std::move(excluded), kSortDefault, 1, for_copy), ManagerLayer(),
                this);
}

void CSceneDevelopTP::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    // An empty answer becomes id 0, which clears the place.
    const auto select_first = [this](std::span<const int> ids) { SelectCard(ids.empty() ? 0 : ids[0], choosing_); };
    if (code == BoxCode::kSelected) {
        select_first(data.Ids());
    } else if (const auto* list = dynamic_cast<CVQBoxSelCard*>(&box); list && code == BoxCode::kAutoSelect) {
        const OwnedCard* main = GetBackCard().GetData(main_card_);
        select_first(main ? list->SelByItemId(main->template_id, 1) : CVQBoxSelCard::Ids{});
    }
    CSceneDevelopBase::OnBoxData(box, code, data);
}

void CSceneDevelopTP::SelectCard(int id, Place place) {
    if (place == Place::kMainCard) {
        main_card_ = id;
        // A copy is chosen for one main card, so setting the main card drops it.
        copy_ = 0;
        CreateCard(tag::kMainCard, main_card_);
    } else {
        // A card that does not match the main card counts as no copy. With id 0 both branches give
        // 0, which is how the copy is cleared after a break-through.
        copy_ = GetBackCard().IsCardsSameItem(std::array{main_card_, id}) ? id : 0;
    }
    CreateCard(tag::kCopy, copy_);
    UpdateSelect();
}

void CSceneDevelopTP::CreateCard(int holder_tag, int id) {
    if (GetBackCard().GetData(id)) {
        ShowCard(holder_tag).SetByBackCard(id);
    } else {
        HideCard(holder_tag);
    }
}

// --- Breaking through ---

const VQData::BreakThroughRow* CSceneDevelopTP::NextBreak() const {
    const OwnedCard* card = GetBackCard().GetData(main_card_);
    // Rows are looked up by the number of the coming break and the star: a card with 2 breaks asks
    // for break 3.
    return card ? GetData().break_throughs->GetData(VQData::Sum(card->breaks, 1), card->row.star) : nullptr;
}

void CSceneDevelopTP::UpdateSelect() {
    const VQData::BreakThroughRow* price = NextBreak();
    // The pointer serves as the visibility, so without a price the figures disappear.
    for (int label = tag::kLevel; label <= tag::kEnergyCost; ++label) VisableNode(Content(), label, price);
    EnableMenuItem(ContentMenu(), tag::kBreak, price && copy_ > 0);
    if (!price) return;

    // A price exists only for a main card that the bag holds, so the pointer can be followed
    // without a test.
    const OwnedCard& card = *GetBackCard().GetData(main_card_);
    // Kept in 64 bits, so that adding the levels of a further break cannot overflow an int.
    const int64_t cap = GetCardLevelMax(&card);
    const int64_t left = int64_t{card.row.break_limit} - card.breaks;
    SetLabelString(Content(), tag::kLevel, fmt::format("{}/{}", card.level, cap));
    SetLabelString(Content(), tag::kNextLevel,
                   fmt::format("{}/{}", card.level, cap + VQData::CardRow::kLevelsPerBreak));
    // With a limit of 5, a card with 3 breaks shows 2 and then 1, while one with 5 breaks shows 0
    // twice rather than -1.
    SetLabelNumber(Content(), tag::kBreaksLeft, std::max<int64_t>(left, 0));
    SetLabelNumber(Content(), tag::kNextBreaksLeft, std::max<int64_t>(left - 1, 0));
    SetLabelNumber(Content(), tag::kSilverCost, price->silver);
    SetLabelNumber(Content(), tag::kEnergyCost, price->inner_energy);
}

void CSceneDevelopTP::OnClickedBtnTP() {
    const VQData::BreakThroughRow* price = NextBreak();
    // The price is tested first because CanAfford reads it; the copy is looked up again because it
    // may have left the bag since it was chosen.
    if (!price || !GetBackCard().GetData(copy_) || !CanAfford(price->silver, price->inner_energy)) return;
    SendData(MSG_CARD_BREAK{.card_id = main_card_, .copy_id = copy_});
}

int CSceneDevelopTP::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kCardBreakR) return frame.PassTo(this, &CSceneDevelopTP::OnMsgCardBreakR);
    return CSceneDevelopBase::OnGameData(frame);
}

int CSceneDevelopTP::OnMsgCardBreakR(const MSG_CARD_BREAK_R& msg) {
    if (msg.result != kSuccess) return 1;
    // Clearing the copy also refreshes the figures through UpdateSelect, but not the picture of
    // the main card, which is drawn separately below.
    SelectCard(0, Place::kCopy);
    CreateCard(tag::kMainCard, msg.card_id);
    Proclaim("tp-wz", Content());
    return 1;
}

}  // namespace VQScene
