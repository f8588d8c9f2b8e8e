/*
 * Fills two kinds of card list on one shared base: one with a row for each owned card, one with a
 * row for each template and its copies. The base binds the row buttons, opens the filter and the
 * details, and leads the guide through choosing and confirming. Create opens the box and sets the
 * max number, then InitData filters the cards, keeps the excluded ids for later and ends in
 * ShowList. What a row id means differs between the two, so the derived boxes supply the details,
 * the pickers and, for templates, the translation back to owned ids.
 */
#include "ui/boxes/sel_card_box.h"

#include <algorithm>

#include "core/guide_task.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "state/back_card.h"
#include "state/sort_filter.h"
#include "ui/boxes/card_info_box.h"

namespace VQBox {

using engine::Node;
using VQBack::CardFilter;
using VQBack::OwnedCard;
using Ids = SelectionBox::Ids;

namespace {

namespace tag {
constexpr int kChoosePartnerGuide = 329;
constexpr int kConfirmPartnerGuide = 330;
constexpr int kChooseGuide = 2000;
constexpr int kConfirmMainCardGuide = 2001;
constexpr int kConfirmMaterialGuide = 2002;
// In a row.
constexpr int kRowMenu = 100;
constexpr int kCopies = 101;
constexpr int kInTeam = 206;
constexpr int kLevel = 401;
constexpr int kAttack = 402;
// In a row's menu.
constexpr int kView = 1000;
constexpr int kSelect = 1001;
}  // namespace tag

// The guide's step while a partner is added: the list is open, and the choice is confirmed.
constexpr int kStepChoosing = 2;
constexpr int kStepChosen = 5;

bool IsChoosingFirstPartner() {
    return CVQPublic::GetTaskId() == guide_task::kAddPartner && CVQPublic::GetTaskStep6() == kStepChoosing;
}

const OwnedCard* Owned(int id) {
    return CVQPublic::GetBackCard().GetData(id);
}

const VQData::CardRow* Template(int template_id) {
    return CVQPublic::GetData().cards->GetData(template_id);
}

// Swaps the wanted cards to the front, where they keep their order. Returns the cards behind them.
std::span<const OwnedCard*> BringForward(std::span<const OwnedCard*> cards, const auto& wanted) {
    size_t front = 0;
    for (const OwnedCard*& card : cards) {
        // A wanted card changes places with the first card not yet moved, which can put the cards
        // behind out of order: x1, x2, w1 becomes w1, x2, x1.
        if (wanted(*card)) std::swap(cards[front++], card);
    }
    return cards.subspan(front);
}

// Puts the cards that are only good for feeding first, and all copies of a card next to its first.
void Arrange(Ids& ids) {
    std::vector<const OwnedCard*> cards(ids.size());
    std::ranges::transform(ids, cards.begin(), Owned);
    BringForward(cards, [](const OwnedCard& card) { return !card.row.fights; });
    // Each pass gathers the copies of the first remaining card and goes on with the cards behind
    // them. Templates 5, 7, 5, 9, 7 become 5, 5, 7, 9, 7 and then 5, 5, 7, 7, 9. The front card
    // matches itself, so the remainder shrinks each time and the loop ends.
    for (std::span<const OwnedCard*> rest = cards; !rest.empty();) {
        const int kind = rest.front()->template_id;
        rest = BringForward(rest, [kind](const OwnedCard& card) { return card.template_id == kind; });
    }
    std::ranges::transform(cards, ids.begin(), [](const OwnedCard* card) { return card->id.Get(); });
}

}  // namespace

bool CVQBoxSelCardBase::InitCardList(std::string_view row_layout) {
    if (!InitList("selectLayer", row_layout)) return false;
    OfferGuides();
    return true;
}

// A preselected id that is not among the ids is dropped. The choice is made before SetRows, so
// that the rows are drawn with their marks.
void CVQBoxSelCardBase::ShowList(Ids ids, std::span<const int> preselected) {
    for (const int id : preselected) {
        if (std::ranges::find(ids, id) != ids.end()) Preselect(id);
    }
    SetRows(std::move(ids));
}

void CVQBoxSelCardBase::BindRow(VQUi::LayoutCell& cell) {
    Node* menu = Child(cell.Root(), tag::kRowMenu);
    SetButtonTouchPriority(menu);
    // The index is read when the button is tapped, not when it is bound, so the callback stays
    // right if the table gives this cell another row.
    InitMenuItemEx(menu, tag::kView, [this, &cell] { OnSeeCardItemCallback(cell.index()); });
    InitMenuItemEx(menu, tag::kSelect, [this, &cell] { SelCard(cell.index()); });
}

// With a count of 10, a max number of 4 gives 4, while 0 or less means no limit and leaves 10.
int CVQBoxSelCardBase::CappedByMaxNum(int count) const {
    return GetMaxNum() > 0 ? std::min(count, GetMaxNum()) : count;
}

void CVQBoxSelCardBase::OnMenuItemSelectCallback() {
    Open(CVQBoxSelStarWeapon::Create(filter_state_), this, this);
}

void CVQBoxSelCardBase::OnSeeCardItemCallback(int row) {
    const int id = GetCellIndexId(row);
    if (id == 0) return;
    if (auto* info = Open(CVQBoxCardInfo::Create(), this)) {
        // An id is an owned card in one box and a template in the other, so the derived class
        // decides how to load it.
        ShowDetails(*info, id);
        info->SetOwned(true);
    }
}

void CVQBoxSelCardBase::OfferGuides() {
    const auto skip = [this] { OnClickedSkipGuide(); };
    // Both tasks share one guide and one callback, which is why OnGuideChoose asks for the move
    // onward from each of them.
    for (const int task : {guide_task::kChooseMainCard, guide_task::kChooseMaterial}) {
        SetXSGuide(
            tag::kChooseGuide, task, Root(), [this] { OnGuideChoose(); }, skip);
    }
    if (!IsChoosingFirstPartner()) return;
    GetXSGuide(
        Root(), tag::kChoosePartnerGuide, [this] { OnClickedChooseCard(); }, skip);
    GetXSGuide(
        Root(), tag::kConfirmPartnerGuide, [this] { OnClickedChooseCardAck(); }, skip);
    // Stays hidden until a card is chosen; OnClickedChooseCard then swaps the two guides.
    VisableNode(Root(), tag::kConfirmPartnerGuide, false);
}

void CVQBoxSelCardBase::OnGuideChoose() {
    ChangeTaskId(guide_task::kChooseMainCard, guide_task::kConfirmMainCard);
    ChangeTaskId(guide_task::kChooseMaterial, guide_task::kConfirmMaterial);
    VisableNode(Root(), tag::kChooseGuide, false);
    SelCard(0);

    const auto confirm = [this] { OnGuideConfirm(); };
    const auto skip = [this] { OnClickedSkipGuide(); };
    // Set after the task changes above, since these guides belong to the tasks that follow them.
    SetXSGuide(tag::kConfirmMainCardGuide, guide_task::kConfirmMainCard, Root(), confirm, skip);
    SetXSGuide(tag::kConfirmMaterialGuide, guide_task::kConfirmMaterial, Root(), confirm, skip);
}

void CVQBoxSelCardBase::OnGuideConfirm() {
    ChangeTaskId(guide_task::kConfirmMainCard, guide_task::kOpenMaterial);
    ChangeTaskId(guide_task::kConfirmMaterial, guide_task::kTrain);
    OnMenuItemOkCallback();
}

void CVQBoxSelCardBase::OnClickedChooseCard() {
    const bool another = GetTaskId() == guide_task::kAddAnotherPartner && GetStepAddPartner() == kStepChoosing;
    if (!IsChoosingFirstPartner() && !another) return;
    SelCard(0);
    VisableNode(Root(), tag::kChoosePartnerGuide, false);
    VisableNode(Root(), tag::kConfirmPartnerGuide, true);
}

void CVQBoxSelCardBase::OnClickedChooseCardAck() {
    if (!IsChoosingFirstPartner()) return;
    // Step and task are written before the report, so the delegate finds the guide already moved
    // on.
    SetTaskStep6(kStepChosen);
    SetTaskId(guide_task::kFirstStage);
    OnMenuItemOkCallback();
}

void CVQBoxSelCardBase::OnClickedSkipGuide() {
    SkipGuide(Root(), {tag::kChoosePartnerGuide, tag::kConfirmPartnerGuide});
}

// --- One row for each card ---

CVQBoxSelCard* CVQBoxSelCard::Create(Node* parent, std::span<const int> preselected, std::set<int> excluded,
                                     ESORT_TYPE sort, int max_number, bool show_auto) {
    // MakeIn sets the max number before InitData draws the rows, whose marks depend on it.
    auto* box = MakeIn<CVQBoxSelCard>(parent, max_number, show_auto);
    if (box) box->InitData(preselected, std::move(excluded), sort);
    return box;
}

void CVQBoxSelCard::InitData(std::span<const int> preselected, std::set<int> excluded, ESORT_TYPE sort) {
    excluded_ = std::move(excluded);
    Ids ids = CardFilter::GetCardByFilter(GetBackCard(), excluded_, sort);
    // Regroups what the filter sorted. OnBoxData shows its results without this step, in the order
    // chosen in the filter.
    Arrange(ids);
    ShowList(std::move(ids), preselected);
}

void CVQBoxSelCard::FillRow(VQUi::LayoutCell& cell, int id) {
    BindRow(cell);
    const OwnedCard* card = Owned(id);
    Node* row = cell.Root();
    if (row) row->setVisible(card != nullptr);  // The server may take a card away while the list is open.
    if (!card) return;

    ShowFace(row, {card->row.name, card->row.star});
    SetCardIcon_L(row, kRowPictureTag, card->row.picture);
    SetLabelNumber(row, tag::kLevel, card->level);
    SetLabelNumber(row, tag::kAttack, GetData().formula->GetCardAttack(*card));
    VisableNode(row, tag::kInTeam, IsCardInTeam(id));
}

void CVQBoxSelCard::ShowDetails(CVQBoxCardInfo& info, int id) const {
    info.SetByBackCard(id);
}

void CVQBoxSelCard::OnBoxData(CVQBox& box, BoxCode, const BoxData&) {
    const auto* filter = dynamic_cast<CVQBoxSelStarWeapon*>(&box);
    if (!filter) return;
    filter_state_ = filter->GetSelectRes();
    const auto [stars, sects] = filter->GetSelectResV();
    SetRows(CardFilter::GetCardByStarAndJob(GetBackCard(), stars, sects, excluded_, filter->GetSortRes()));
}

Ids CVQBoxSelCard::SelCards(int count, Ids picked) const {
    return SelectionBox::SelCards(CappedByMaxNum(count), std::move(picked));
}

Ids CVQBoxSelCard::SelByStar(int star, int count, Ids picked) const {
    return Pick(CappedByMaxNum(count), std::move(picked),
                [star](int id) { return Owned(id) && Owned(id)->row.star == star; });
}

// A card's picture number is its template id.
Ids CVQBoxSelCard::SelByItemId(int template_id, int count, Ids picked) const {
    const OwnedCard* first = Owned(GetCellIndexId(0));
    // The pick below compares picture numbers, so the first row's picture is taken: with 0 passed
    // and a first row of picture 12, the cards of picture 12 are picked.
    if (template_id <= 0 && first) template_id = first->row.picture;
    return Pick(CappedByMaxNum(count), std::move(picked),
                [template_id](int id) { return Owned(id) && Owned(id)->row.picture == template_id; });
}

// --- One row for each kind ---

CVQBoxSelCardById* CVQBoxSelCardById::Create(Node* parent, std::span<const int> preselected, std::set<int> excluded,
                                             ESORT_TYPE sort, int max_number, bool show_auto) {
    auto* box = MakeIn<CVQBoxSelCardById>(parent, max_number, show_auto);
    if (box) box->InitData(preselected, std::move(excluded), sort);
    return box;
}

// Groups the owned ids by template: cards 11, 12 and 13 of templates 5, 7 and 5 make two rows, 5
// with copies 11 and 13, and 7 with copy 12. Exclusion works on owned ids, so a kind loses its row
// once all its copies are excluded.
void CVQBoxSelCardById::InitData(std::span<const int> preselected, std::set<int> excluded, ESORT_TYPE sort) {
    excluded_ = std::move(excluded);
    // Without this a second call would add the same copies again.
    copies_.clear();
    for (const int id : CardFilter::GetCardByFilter(GetBackCard(), excluded_, sort)) {
        copies_[Owned(id)->template_id].push_back(id);
    }
    Ids kinds;
    for (const auto& [template_id, copies] : copies_) kinds.push_back(template_id);
    // The map gives the templates in ascending order, which the requested sort replaces. The
    // copies within a kind keep the order of the filter.
    VQBack::CDataCardsSort(sort).Sort(kinds);
    ShowList(std::move(kinds), preselected);
}

void CVQBoxSelCardById::FillRow(VQUi::LayoutCell& cell, int id) {
    BindRow(cell);
    const VQData::CardRow& card = *Template(id);
    ShowFace(cell.Root(), {card.name, card.star});
    SetCardIcon_L(cell.Root(), kRowPictureTag, card.picture);
    // The rows are made from the keys of copies_; a template without an entry would make this
    // lookup throw.
    SetButtonStringEx(cell.Root(), tag::kCopies, std::to_string(copies_.at(id).size()));
}

void CVQBoxSelCardById::ShowDetails(CVQBoxCardInfo& info, int id) const {
    info.SetByDataCard(id);
}

// Turns each chosen template into all its listed copies. The max number counts templates here, so
// with a limit of 1, choosing kind 5 with copies 11 and 13 reports both.
Ids CVQBoxSelCardById::ChosenIds() const {
    Ids chosen;
    for (const auto& [template_id, copies] : copies_) {
        if (Selection().contains(template_id)) chosen.insert(chosen.end(), copies.begin(), copies.end());
    }
    return chosen;
}

// Walks the rows from the top and uses up the copies of one kind before the next. With rows 5
// (copies 11 and 13) and 7 (copy 12), a count of 3 gives 11, 13, 12, and a count of 1 gives 11.
Ids CVQBoxSelCardById::PickCopies(int count, Ids picked, const std::function<bool(int)>& wanted) const {
    count = CappedByMaxNum(count);
    for (const int template_id : GetRows()) {
        if (!wanted(template_id)) continue;
        for (const int id : copies_.at(template_id)) {
            if (count <= 0) return picked;
            picked.push_back(id);
            --count;
        }
    }
    return picked;
}

// Replaces the base version, which would return the rows themselves, here template ids instead of
// owned ids.
Ids CVQBoxSelCardById::SelCards(int count, Ids picked) const {
    return PickCopies(count, std::move(picked), [](int) { return true; });
}

Ids CVQBoxSelCardById::SelByStar(int star, int count, Ids picked) const {
    return PickCopies(count, std::move(picked), [star](int kind) { return Template(kind)->star == star; });
}

Ids CVQBoxSelCardById::SelByItemId(int template_id, int count, Ids picked) const {
    return PickCopies(count, std::move(picked), [template_id](int kind) { return kind == template_id; });
}

}  // namespace VQBox
