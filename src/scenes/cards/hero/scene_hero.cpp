/*
 * Shows the hero's card and book slots and lets the player change the books. Enter loads the
 * layout first, since the slots replace placeholders in it, and starts the guide last. A press on
 * a slot stores its index in selected_slot_ and opens a box; OnBoxData turns the answer into a
 * request, and the slot is redrawn only when a successful reply arrives. Guide steps are tied to
 * task ids and run through the same handlers as the player's own presses.
 */
#include "scenes/cards/hero/scene_hero.h"

#include "data/data_manager.h"
#include "data/hero_tables.h"
#include "scenes/dialogue/npc_dialog.h"
#include "state/back_book.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/sel_book_box.h"
#include "ui/nodes/main_card_node.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQBox::BoxCode;
using VQBox::EBOX_TYPE;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kFirstStar = 200;
constexpr int kLastStar = 205;
constexpr int kEndGuide = 344;
constexpr int kName = 400;
constexpr int kJob = 401;
constexpr int kLevel = 402;
constexpr int kExperience = 403;
constexpr int kAttack = 404;
constexpr int kHp = 405;
constexpr int kCard = 600;
constexpr int kFirstSlot = 601;
constexpr int kHeader = 605;
constexpr int kMeridiansGuide = 2000;
constexpr int kSlotGuide = 2001;

// The menus.
constexpr int kBack = 1000;
// Shares its number with kBack without a clash, because that item sits in the header's menu and
// this one in the layout's own.
constexpr int kTraining = 1000;
constexpr int kMeridians = 1001;
}  // namespace tag

constexpr int kMeridiansDialogue = 100077;

// `point` is the one that opens the slot, if any does.
void ShowClosed(CSkillItemNode& slot, const VQData::MeridianRow* point) {
    slot.SetSkillNameVisible(false);
    slot.SetMeridianNameVisible(point != nullptr);
    if (point) slot.SetMeridianName(point->name);
    // A closed slot must not take presses: it would open a box for a slot that cannot hold a book
    // yet. EquitBook switches them on again.
    slot.SetClickEnable(false);
    slot.SetSkillStar(0);
    slot.VisibleAddWG(false);
}

}  // namespace

int CSceneHero::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    return_to_ = data.Get<enter::Hero>().return_to;
    // Wear and TakeOff do nothing while this is empty, so no request can go out before a slot has
    // been pressed.
    selected_slot_.reset();
    root_ = AddLayout("maincardLayer");

    Node* menu = Child(root_, tag::kMenu);
    InitMenuItemEx(menu, tag::kTraining, [this] { OnClickedXiuLian(); });
    InitMenuItemEx(menu, tag::kMeridians, EnterSceneMeridians);
    InitMenuItemEx(Child(root_, {tag::kHeader, tag::kMenu}), tag::kBack, [this] { OnClickedBack(); });
    ShowHero();
    InitBookSlots();
    StartGuide();
    return 1;
}

void CSceneHero::ShowHero() {
    CMainCardNode* card = CMainCardNode::create();
    card->SetByHeroCard();
    if (Node* holder = Child(root_, tag::kCard)) holder->addChild(card);

    const _DBINFO& player = GetUserInfo();
    // Jobs count from 1, so job 1 shows kJobSword itself and job 3 the second text after it. A job
    // outside the range, such as 0, leaves the label empty instead of reading a text that belongs
    // to something else.
    const bool has_sect = player.job >= 1 && player.job <= VQData::kSectCount;
    SetStar(root_, tag::kFirstStar, tag::kLastStar, GetHeroStar());
    SetLabelString(root_, tag::kName, player.name.View());
    SetLabelString(root_, tag::kJob, has_sect ? GetLString(Text::kJobSword + (player.job - 1)) : "");
    SetLabelNumber(root_, tag::kLevel, player.hero_level);
    SetLabelNumber(root_, tag::kExperience, player.hero_exp);
    SetLabelNumber(root_, tag::kAttack, GetHeroAttack());
    SetLabelNumber(root_, tag::kHp, GetHeroHP());
}

void CSceneHero::InitBookSlots() {
    const VQData::CDataMeridians& meridians = *GetData().meridians;
    // Moves forward from one slot-opening point to the next, so that each closed slot names its
    // own. If the player is at level 5 and the points 8 and 16 open slots, the first closed slot
    // shows the name of 8, and the search for the second goes on from 8 and finds 16.
    int reached = GetUserInfo().meridian_level;
    for (int slot = 0; slot < kHeroBookSlots; ++slot) {
        Node* placeholder = Child(root_, tag::kFirstSlot + slot);
        if (!placeholder) continue;
        CSkillItemNode* node = CSkillItemNode::Create([this, slot] { OnClickedSkillItem(slot); });
        node->setPosition(placeholder->position());
        node->SetMenuItemUserData(slot);
        // The position has been taken over by now. The new node then gets the placeholder's tag,
        // so a lookup by that tag finds the slot.
        placeholder->removeFromParent();
        root_->addChild(node, 0, tag::kFirstSlot + slot);
        slots_[slot] = node;

        if (slot < GetSkillNum()) {
            EquitBook(slot, GetUserInfo().hero_books[slot]);
        } else {
            const VQData::MeridianRow* point = meridians.GetData(meridians.GetNextSkillId(reached));
            ShowClosed(*node, point);
            // Without a further point this stays as it is, and the remaining closed slots are
            // shown without a name.
            if (point) reached = point->id;
        }
    }
}

// Draws an open slot. A book id that the bag does not hold, such as the 0 passed after a removal,
// gives the look of an empty slot: the empty text, no stars and the mark for adding a book.
void CSceneHero::EquitBook(int slot, int book_id) {
    // The slot number can come straight from a reply, so it is checked before it indexes the
    // array. A slot whose placeholder was absent has no node and is passed over as well.
    CSkillItemNode* node = slot >= 0 && slot < kHeroBookSlots ? slots_[slot].get() : nullptr;
    if (!node) return;
    const VQBack::OwnedBook* book = GetBackBook().GetData(book_id);
    node->SetMeridianNameVisible(false);
    node->SetSkillNameVisible(true);
    node->SetClickEnable(true);
    node->SetSkillName(book ? book->row->name : GetLString(Text::kEmptyBookSlot));
    node->SetImage(book ? book->row->id : 0);
    node->SetSkillStar(book ? book->row->quality : 0);
    node->VisibleAddWG(!book);
}

// --- Presses ---

void CSceneHero::OnClickedBack() const {
    if (return_to_ == enter::Hero::kFromHub) {
        EnterSceneMain();
    } else if (return_to_ == enter::Hero::kFromTeam) {
        EnterSceneTeamEditNew();
    }
}

void CSceneHero::OnClickedXiuLian() {
    if (GetUserInfo().hero_level < GetHeroLevelMax()) {
        EnterSceneHeroXL();
    } else {
        MessageBox(Text::kHeroAtLevelCap);
    }
}

void CSceneHero::OnClickedSkillItem(int slot, bool show_auto) {
    selected_slot_ = slot;
    const auto& worn = GetUserInfo().hero_books;
    VQBox::CVQBox* box = nullptr;
    // A slot with a book leads to that book's details, an empty one to the list of books to choose
    // from. The list is also told which books are worn in the other slots.
    if (GetBackBook().GetData(worn[slot])) {
        box = VQBox::CVQBoxBookInfo::Create(worn[slot], /*can_use=*/false, /*can_change=*/true, /*can_upgrade=*/true);
    } else {
        box = VQBox::CVQBoxSelBook::Create({}, {worn.begin(), worn.end()}, 1, /*only_upgradable=*/true, show_auto);
    }
    // The bars are hidden only once the box is really open, because it is the box's report to
    // OnBoxData that brings them back.
    if (!VQBox::Open(box, root_, this)) return;
    SetTopVisible(false);
    SetBottomVisible(false);
}

void CSceneHero::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    // The dialogue from StartGuide ends here. It never hid the bars and concerns no slot, so it
    // returns early, and the guides that had to wait for it are offered now.
    if (box.GetType() == EBOX_TYPE::kNpcDialog) return OfferGuides();

    SetTopVisible(true);
    SetBottomVisible(true);
    if (const auto* list = dynamic_cast<VQBox::SelectionBox*>(&box)) {
        if (code == BoxCode::kSelected) OfferGuideEnd();
        if (const int book_id = list->OneChosen(code, data); book_id > 0) Wear(book_id);
    } else if (box.GetType() == EBOX_TYPE::kBookInfo) {
        // Whichever way the box is left, the slot gets the book that it shows by then, if any.
        data.Int() > 0 ? Wear(data.Int()) : TakeOff();
    }
    CSceneMainBase::OnBoxData(box, code, data);
}

void CSceneHero::Wear(int book_id) const {
    if (selected_slot_) SendData(MSG_HERO_BOOK_ADD{.slot = *selected_slot_, .book_id = book_id});
}

void CSceneHero::TakeOff() const {
    // A details box may also be left when the slot holds nothing, and then there is nothing to ask
    // for. An entry of 0 or less counts as an empty slot.
    if (!selected_slot_ || GetUserInfo().hero_books[*selected_slot_] <= 0) return;
    SendData(MSG_HERO_BOOK_DEL{.slot = *selected_slot_});
}

int CSceneHero::OnRecvHeroBookAddR(const MSG_HERO_BOOK_ADD_R& msg) {
    // Slot and book are taken from the reply, not from selected_slot_, which may have changed
    // since the request went out.
    if (msg.result == kSuccess) EquitBook(msg.slot, msg.book_id);
    return CSceneMainBase::OnRecvHeroBookAddR(msg);
}

int CSceneHero::OnRecvHeroBookDelR(const MSG_HERO_BOOK_DEL_R& msg) {
    if (msg.result == kSuccess) EquitBook(msg.slot, 0);
    return CSceneMainBase::OnRecvHeroBookDelR(msg);
}

// --- The guide ---

void CSceneHero::StartGuide() {
    // The task moves on before it is tested, so a player whom the guide has just sent here gets
    // the dialogue on this same visit.
    ChangeTaskId(guide_task::kGoToHero, guide_task::kGoToMeridians);
    if (GetTaskId() == guide_task::kGoToMeridians) {
        VQBox::Open(CScenePve_NpcDialog::Create(-kMeridiansDialogue), root_, this);
    } else {
        OfferGuides();
    }
}

// Offers both steps together, each under its own task id. It runs at once when there is no
// dialogue, and otherwise from OnBoxData when the dialogue is over.
void CSceneHero::OfferGuides() {
    const auto skip = [this] { SkipHeroGuide(); };
    const auto press_first_slot = [this] {
        // Task and overlay are dealt with before the box opens, so that the list is not covered by
        // the guide that led to it.
        ChangeTaskId(guide_task::kGoToBookSlot, guide_task::kChooseBook);
        VisableNode(root_, tag::kSlotGuide, false);
        OnClickedSkillItem(0, /*show_auto=*/true);
    };
    SetXSGuide(tag::kMeridiansGuide, guide_task::kGoToMeridians, root_, EnterSceneMeridians, skip);
    SetXSGuide(tag::kSlotGuide, guide_task::kGoToBookSlot, root_, press_first_slot, skip);
}

void CSceneHero::OfferGuideEnd() {
    const auto hand_over_to_frame = [this] {
        // This screen's overlay goes away before the shop guide takes over, so the two do not lie
        // on top of each other.
        VisableNode(root_, tag::kEndGuide, false);
        OfferShopGuide();
    };
    SetXSGuide(tag::kEndGuide, guide_task::kGoToShop, root_, hand_over_to_frame, [this] { SkipHeroGuide(); });
}

void CSceneHero::SkipHeroGuide() {
    VisableNode(root_, tag::kEndGuide, false);
    EndGuide(root_);
}

}  // namespace VQScene
