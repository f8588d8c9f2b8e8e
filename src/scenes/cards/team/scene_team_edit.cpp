/*
 * Edits the line-up: one position for the hero and one for each team slot, shown as a strip of
 * icons and as pages. Both views lead to ShowPosition, which keeps them, the page marks and the
 * menu in step with selected_. Presses only send requests; the line-up changes when the reply
 * comes, and UpMem or DownMem then redraws it and floats the change in strength. Positions count
 * one higher than slots, so each message and lookup by slot takes off one.
 */
#include "scenes/cards/team/scene_team_edit.h"

#include "data/data_manager.h"
#include "data/formula.h"
#include "scenes/cards/team/card_detail_box.h"
#include "state/back_card.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/sel_card_box.h"
#include "ui/boxes/text_boxes.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQBack::OwnedCard;
using VQBox::BoxCode;
using VQLib::Format;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kUpCaption = 200;
constexpr int kChangeCaption = 201;
constexpr int kDownCaption = 202;
constexpr int kTrainCaption = 203;
// Eight marks, 210 to 217, one for each page.
constexpr int kFirstPageMark = 210;
constexpr int kLastPageMark = 217;
constexpr int kPartnerGuide = 328;
constexpr int kMembers = 400;
constexpr int kHp = 401;
constexpr int kAttack = 402;
constexpr int kStrip = 600;
constexpr int kPages = 601;
constexpr int kHeader = 605;

// The menus.
constexpr int kBack = 1000;
constexpr int kUp = 1001;
constexpr int kDown = 1002;
constexpr int kTrain = 1003;
constexpr int kChange = 1004;
}  // namespace tag

// The values of the step flag that leads through putting a partner into the line-up.
constexpr int kStepInEditor = 1;
constexpr int kStepChoosing = 2;
constexpr int kStepChosen = 5;

constexpr int kFloatingZOrder = 1;
constexpr float kGainGap = 60;
constexpr float kLossGap = 70;

bool IsTeamSlot(int slot) {
    return slot >= 0 && slot < kTeamSlots;
}

// A line-up holds one card of a kind, and training dummies do not fight.
std::set<int> CardsThatCannotJoin() {
    // Gathered first by kind, because the backpack can hold several cards of one kind and all of
    // them have to be left out. The kind at the selected position is among them.
    std::set<int> kinds_in_team;
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        if (const _CARD* member = CVQPublic::GetTeamMemData(slot)) kinds_in_team.insert(member->template_id);
    }
    std::set<int> ids;
    for (const auto& [id, card] : CVQPublic::GetBackCard().GetMapData()) {
        if (!card.row.fights || kinds_in_team.contains(card.template_id)) ids.insert(id);
    }
    return ids;
}

}  // namespace

int CSceneTeamEditNew::OpenPositions() {
    // At least 1, so the hero's position is open whatever the record says, and no more than there
    // are positions.
    return std::clamp(GetTeamNumMax(), 1, kPositions);
}

const OwnedCard* CSceneTeamEditNew::CardAt(int position) {
    // Position 1 is slot 0. The hero is no card of the backpack, so its position gives null just
    // as an empty slot does; callers that treat the two differently test for the hero first.
    return position == kHeroPosition ? nullptr : GetBackCard().GetData(GetTeamMemId(position - 1));
}

CSceneTeamEditNew::Strength CSceneTeamEditNew::StrengthOf(int slot) {
    const _CARD* card = GetTeamMemData(slot);
    // An empty slot has a strength of zero, so a card that joins it counts as a gain in full.
    if (!card) return {};
    return {.hp = GetData().formula->GetCardHP(*card), .attack = GetData().formula->GetCardAttack(*card)};
}

// The first empty slot, but the hero in a line-up that is full or has only one slot.
int CSceneTeamEditNew::FirstPosition() {
    if (OpenPositions() <= 2) return kHeroPosition;
    for (int position = 1; position < OpenPositions(); ++position) {
        if (!CardAt(position)) return position;
    }
    return kHeroPosition;
}

int CSceneTeamEditNew::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    SetTopVisible(false);
    root_ = AddLayout("cardEditLayer1");
    InitMenus();

    constexpr auto kSideways = VQUi::CVQScrollViewDirection::kHorizontal;
    selected_ = FirstPosition();
    strip_ = VQUi::PlaceTable<VQUi::CVQTableViewEx>(root_, tag::kStrip, &icon_source_, kSideways);
    strip_->setDelegate(this);
    strip_->reloadData();
    pages_ = VQUi::PlaceTable<VQUi::CVQPageViewEx>(root_, tag::kPages, &page_source_, kSideways);
    pages_->setRateAfterMoveEnd(VQUi::CVQScrollView::kPageFling);
    pages_->reloadData();
    pages_->moveToPage(selected_, false);
    // Set only after the first jump, so that OnPage is not called for it while the scene is still
    // being built.
    pages_->setPageViewDelegate(this);

    ShowPosition(selected_);
    UpdateMemData();
    OfferPartnerGuide();
    return 1;
}

void CSceneTeamEditNew::InitMenus() {
    Node* menu = Child(root_, tag::kMenu);
    InitMenuItemEx(menu, tag::kUp, [this] { OnClickItemUp(); });
    InitMenuItemEx(menu, tag::kDown, [this] { OnClickItemDown(); });
    InitMenuItemEx(menu, tag::kTrain, [this] { OnClickItemQH(); });
    InitMenuItemEx(menu, tag::kChange, [this] { OnClickItemChange(); });
    InitMenuItemEx(Child(root_, {tag::kHeader, tag::kMenu}), tag::kBack, EnterSceneMain);
}

// --- The selected position ---

void CSceneTeamEditNew::OnPage(VQUi::CVQPageViewEx& pages, EPAGE state) {
    // Pages that are merely passed on the way select nothing; only the one that comes to rest
    // does.
    if (state == EPAGE::kSettled) SelectMem(pages.getCurPageIndex());
}

void CSceneTeamEditNew::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& icon) {
    // A tap on an icon only starts the pages moving. The selection follows once they settle and
    // OnPage is called.
    if (pages_) pages_->moveToPage(icon.index(), true);
}

void CSceneTeamEditNew::SelectMem(int position) {
    // A position that is selected already is ignored, so the page move made by ShowPosition cannot
    // start it over again.
    if (position >= 0 && position < OpenPositions() && position != selected_) ShowPosition(position);
}

void CSceneTeamEditNew::ShowPosition(int position) {
    // Stored before the views are touched, as the cells and the menu are then refreshed for the
    // new position.
    selected_ = position;
    if (!strip_ || !pages_) return;
    if (pages_->getCurPageIndex() != position) pages_->moveToPage(position, false);
    pages_->updateUsedCell();
    strip_->moveCellInView(position);
    strip_->updateUsedCell();
    SetColor(root_, tag::kFirstPageMark, tag::kLastPageMark, position + 1);
    CheckMenuItemState();
}

void CSceneTeamEditNew::CheckMenuItemState() {
    const bool is_hero = selected_ == kHeroPosition;
    // A position that is not open yet enables nothing: its button for putting a card in is visible
    // but grey.
    const bool is_open_slot = !is_hero && selected_ < OpenPositions();
    const bool filled = is_open_slot && CardAt(selected_);

    Node* menu = Child(root_, tag::kMenu);
    const auto offer = [&](int item, int caption, bool enabled) {
        EnableMenuItem(menu, item, enabled);
        SetNodeGray(Child(root_, caption), !enabled);
    };
    offer(tag::kUp, tag::kUpCaption, is_open_slot && !filled);
    offer(tag::kChange, tag::kChangeCaption, filled);
    offer(tag::kDown, tag::kDownCaption, filled);
    offer(tag::kTrain, tag::kTrainCaption, is_hero || filled);

    // These two share a place.
    VisableNode(menu, tag::kUp, !filled);
    VisableNode(root_, tag::kUpCaption, !filled);
    VisableNode(menu, tag::kChange, filled);
    VisableNode(root_, tag::kChangeCaption, filled);
}

void CSceneTeamEditNew::UpdateMemData() {
    // Summed in 64 bits over the team slots; empty ones are left out.
    int64_t hp = 0;
    int64_t attack = 0;
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        const _CARD* card = GetTeamMemData(slot);
        if (!card) continue;
        hp += GetCardHP(*card);
        attack += GetCardAttack(*card);
    }
    SetLabelStringEx(root_, tag::kMembers, "%d/%d", GetTeamMemNum(), GetTeamNumMax());
    SetLabelNumber(root_, tag::kHp, hp);
    SetLabelNumber(root_, tag::kAttack, attack);
}

// --- Presses ---

void CSceneTeamEditNew::OnClickItemUp() {
    if (selected_ != kHeroPosition) ShowSelBox();
}

void CSceneTeamEditNew::OnClickItemDown() {
    // Position 3 is sent as slot 2. The card stays on show until OnRecvHeroCardDelR brings the
    // answer.
    if (CardAt(selected_)) SendData(MSG_HERO_CARD_DEL{.slot = selected_ - 1});
}

void CSceneTeamEditNew::OnClickItemQH() {
    if (selected_ == kHeroPosition) {
        EnterSceneHeroXL();
    } else if (const OwnedCard* card = CardAt(selected_)) {
        EnterDevelopXL(card->id);
    }
}

void CSceneTeamEditNew::OnClickItemChange() {
    if (CardAt(selected_)) ShowSelBox();
}

// The page's picture does what fits the position: the hero opens its own scene, a card its
// details, and an empty slot the choice of a card.
void CSceneTeamEditNew::OnClickItemCard() {
    if (selected_ == kHeroPosition) {
        EnterSceneHero(enter::Hero::kFromTeam);
    } else if (const OwnedCard* card = CardAt(selected_)) {
        if (auto* details = VQBox::Open(CSceneEdit_CardShow::Create(), ManagerLayer()))
            details->SetByBackCard(card->id);
    } else {
        ShowSelBox();
    }
}

void CSceneTeamEditNew::OnClickItemBook(int book_slot) {
    VQBox::CVQBox* box = nullptr;
    if (selected_ == kHeroPosition) {
        const int book_id = GetUserInfo().hero_books[book_slot];
        // A hero's slot without a book leaves the box null, and then the bottom bar stays as it
        // is.
        if (book_id > 0) {
            box = VQBox::CVQBoxBookInfo::Create(book_id, /*can_use=*/false, /*can_change=*/false, /*can_upgrade=*/true);
        }
    } else if (const OwnedCard* card = CardAt(selected_)) {
        box = VQBox::CVQBoxCardBookInfo::Create(card->id, book_slot, /*show_change=*/false);
    }
    // The bar is hidden only if a box has really opened, since it takes a report from a box to
    // bring it back in OnBoxData.
    if (VQBox::Open(box, root_, this)) SetBottomVisible(false);
}

void CSceneTeamEditNew::ShowSelBox() {
    auto* box = VQBox::CVQBoxSelCard::Create(root_, {}, CardsThatCannotJoin(), kSortDefault, 1, /*show_auto=*/false);
    if (box) box->SetDelegate(this);
}

void CSceneTeamEditNew::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    SetBottomVisible(true);
    // Several sorts of box report here. Only a selection box can bring a card, and a report of
    // kClosed from it means that none was chosen.
    if (const auto* list = dynamic_cast<VQBox::SelectionBox*>(&box); list && code != BoxCode::kClosed) {
        PutIntoSlot(list->OneChosen(code, data));
    }
    // Once it has faded, a text would only swallow the next tap.
    if (code == BoxCode::kFloatingTextEnded) box.exit();
    CheckMenuItemState();
    CSceneMainBase::OnBoxData(box, code, data);
}

void CSceneTeamEditNew::PutIntoSlot(int card_id) {
    // Checked again at this point, because the selection box stood open in between.
    if (selected_ == kHeroPosition || selected_ >= OpenPositions()) return;
    SendData(MSG_HERO_CARD_ADD{.slot = selected_ - 1, .card_id = card_id});
    // Only filling an empty slot leads on in the guide; exchanging a card does not.
    if (!CardAt(selected_)) OfferWayHome();
}

// --- Replies ---

int CSceneTeamEditNew::OnRecvHeroCardAddR(const MSG_HERO_CARD_ADD_R& msg) {
    if (msg.result != kSuccess || !IsTeamSlot(msg.slot)) return 0;
    // Measured before the base class puts the reply into the record, for afterwards the old card
    // can no longer be read. OnRecvHeroCardDelR keeps the same order.
    const Strength before = StrengthOf(msg.slot);
    CSceneMainBase::OnRecvHeroCardAddR(msg);
    UpMem(msg.slot, before);
    return 1;
}

int CSceneTeamEditNew::OnRecvHeroCardDelR(const MSG_HERO_CARD_DEL_R& msg) {
    if (msg.result != kSuccess || !IsTeamSlot(msg.slot)) return 0;
    const Strength before = StrengthOf(msg.slot);
    CSceneMainBase::OnRecvHeroCardDelR(msg);
    DownMem(msg.slot, before);
    return 1;
}

void CSceneTeamEditNew::UpMem(int slot, Strength before) {
    ShowPosition(slot + 1);
    UpdateMemData();
    const Strength now = StrengthOf(slot);
    // After an exchange the difference can be negative. From 500 HP to 420 it is -80, and the
    // falling text prints the number with its own minus sign, while a gain has the plus in its
    // format.
    const int64_t hp = now.hp - before.hp;
    const int64_t attack = now.attack - before.attack;
    FloatTexts(Format(hp >= 0 ? "↑队伍血量+%d" : "↓队伍血量%d", hp),
               Format(attack >= 0 ? "↑队伍攻击+%d" : "↓队伍攻击%d", attack), kGainGap);
}

void CSceneTeamEditNew::DownMem(int slot, Strength before) {
    // The last open position is OpenPositions() - 1. With four open, slot 2 is the last that is
    // redrawn here.
    if (slot + 1 >= OpenPositions()) return;
    // Stays at the position on show and only refreshes it, whereas UpMem goes to the slot that was
    // filled.
    ShowPosition(selected_);
    UpdateMemData();
    // The slot is empty now, so the loss is all that its card had. The value is positive and the
    // text supplies the minus.
    FloatTexts(Format("↓队伍血量-%d", before.hp), Format("↓队伍攻击-%d", before.attack), kLossGap);
}

void CSceneTeamEditNew::FloatTexts(std::string_view hp, std::string_view attack, float gap) {
    using VQBox::CVQBoxCardUpgradeTxt;
    VQBox::Open(CVQBoxCardUpgradeTxt::CreateWithUTF8(hp), root_, this, kFloatingZOrder);
    // Both texts start at the same place, so this one is moved down by the gap. Each reports to
    // this scene, and OnBoxData closes it when it has faded.
    auto* lower = VQBox::Open(CVQBoxCardUpgradeTxt::CreateWithUTF8(attack), root_, this, kFloatingZOrder);
    if (lower) lower->setPosition({0, -gap});
}

// --- The guide ---

void CSceneTeamEditNew::OfferPartnerGuide() {
    const bool first = GetTaskId() == guide_task::kAddPartner && GetTaskStep6() == kStepInEditor;
    // The first partner and a further one are led by separate step flags. OnClickedPartnerUp
    // chooses between them by the same task id and moves that flag on, so the overlay is not
    // offered twice.
    const bool another = GetTaskId() == guide_task::kAddAnotherPartner && GetStepAddPartner() == kStepInEditor;
    if (!first && !another) return;
    GetXSGuide(
        root_, tag::kPartnerGuide, [this] { OnClickedPartnerUp(); }, [this] { SkipPartnerGuide(); });
}

void CSceneTeamEditNew::OnClickedPartnerUp() {
    if (GetTaskId() == guide_task::kAddPartner) {
        SetTaskStep6(kStepChoosing);
    } else {
        SetStepAddPartner(kStepChoosing);
    }
    VisableNode(root_, tag::kPartnerGuide, false);
    // Does what a tap on the picture under the overlay would do; on an empty slot that opens the
    // choice of a card.
    OnClickItemCard();
}

void CSceneTeamEditNew::OfferWayHome() {
    if (GetTaskId() != guide_task::kFirstStage || GetTaskStep6() != kStepChosen) return;
    GetXSGuide(FrameRoot(), frame_tag::kPartnerDoneGuide, EnterSceneMain, [this] { SkipPartnerGuide(); });
}

void CSceneTeamEditNew::SkipPartnerGuide() {
    // This overlay belongs to the frame and not to root_, so it has to be hidden on its own.
    VisableNode(FrameRoot(), frame_tag::kPartnerDoneGuide, false);
    SkipGuide(root_, {tag::kPartnerGuide});
}

}  // namespace VQScene
