/*
 * Shows one reward of a recharge box, with buttons to claim it, go and recharge, or look closer.
 * `initLayer` finds the row by kind and number and keeps the reward, which the icon's handler uses
 * later. The detail of a book is a child of this box and is found again by its tag, so whether it
 * is open is not stored anywhere else. While it is open, cancel and the icon only close it, and so
 * does OK once the box is reached.
 */
#include "scenes/events/first_recharge_box.h"

#include "data/activity_tables.h"
#include "data/book_tables.h"
#include "data/data_manager.h"
#include "scenes/events/reward_display.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/card_info_box.h"

namespace VQBox {

using engine::Node;

namespace {

namespace tag {
constexpr int kPanel = 600;
constexpr int kBookDetail = 12345;
constexpr int kNotOwned = 404;  // in the detail

// The panel.
constexpr int kMenu = 100;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kIconButton = 1002;
constexpr int kReachedNote = 104;
constexpr int kNotReachedNote = 105;
constexpr int kCaption = 401;
constexpr int kIcon = 999;
}  // namespace tag

// A card head is as large as the frame's own picture, so it is drawn at the frame's scale to stay inside it.
constexpr VQScene::FramedScales kScales{{.money = 0.8f, .item = 0.75f, .card = 0.8f, .book = 0.55f}, 0.8f};

}  // namespace

bool CVQBoxMrscReward::initLayer() {
    Node* panel = Child(LoadLayout("boxGetReward"), tag::kPanel);
    if (!panel) return false;
    Node* menu = Child(panel, tag::kMenu);
    InitMenuItemEx(menu, tag::kOk, [this] { OnOk(); });
    InitMenuItemEx(menu, tag::kCancel, [this] { OnCancel(); });
    InitMenuItemEx(menu, tag::kIconButton, [this] { OnIcon(); });
    VisableNode(panel, tag::kReachedNote, reached_);
    VisableNode(panel, tag::kNotReachedNote, !reached_);

    const VQData::CDataMeiRiShouChong& table = *GetData().first_recharge_rewards;
    // The same number means different rows for the two kinds, so the kind picks the lookup.
    const auto* row = kind_ == VQMSG::MrscBoxKind::kDay ? table.GetDataByTimes(times_) : table.GetDataByTimes_2(times_);
    const RewardList rewards = row ? VQScene::ListRewards(row->rewards) : RewardList();
    // The box opens even without a row or rewards: its notes and buttons work, but `reward_` stays
    // empty and the icon does nothing.
    if (rewards.empty()) return true;
    // Only the last entry of the list is shown, whatever comes before it.
    reward_ = rewards.back();
    VQScene::SetFramedRewardIcon(panel, tag::kIcon, *reward_, kScales);
    SetLabelStringEx(panel, tag::kCaption, "%s*%d", row->name, reward_->count);
    return true;
}

void CVQBoxMrscReward::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), {tag::kPanel, tag::kMenu}));
}

void CVQBoxMrscReward::OnOk() {
    // An unreached box leaves for the recharge at once, even with a detail open.
    if (!reached_) return CloseAndReport(BoxCode::kGoRecharge);
    if (!CloseDetail()) CloseAndReport(BoxCode::kClaimRechargeReward, {static_cast<int>(kind_), times_});
}

void CVQBoxMrscReward::OnCancel() {
    if (!CloseDetail()) exit();
}

void CVQBoxMrscReward::OnIcon() {
    // `CloseDetail` stands first so that a second tap on the icon closes the detail instead of
    // stacking another one.
    if (CloseDetail() || !reward_) return;
    // A book goes on to the next line and returns there, being neither a card nor a patch.
    if (reward_->type == RewardOrDrop::kBook) ShowBookDetail(reward_->id);
    if (reward_->type != RewardOrDrop::kCard && reward_->type != RewardOrDrop::kPatch) return;
    if (auto* card = Open(CVQBoxCardInfo::Create(), this)) {
        card->SetByDataCard(reward_->id);
        card->SetOwned(true);
    }
}

void CVQBoxMrscReward::ShowBookDetail(int book_id) {
    const VQData::BookRow* book = GetData().books->GetData(book_id);
    Node* detail = book ? GetLYOINode("skillMidLayer1") : nullptr;
    if (!detail) return;
    // `CloseDetail` looks for this tag among the box's direct children, so the detail must be
    // added here and not to the panel.
    addChild(detail, 1, tag::kBookDetail);
    CVQBoxBookInfo::ShowBook(detail, *book, /*level=*/0, /*shining=*/true);
    VisableNode(detail, tag::kNotOwned, false);
}

bool CVQBoxMrscReward::CloseDetail() {
    Node* detail = childByTag(tag::kBookDetail);
    if (detail) detail->removeFromParent();
    // The pointer is only compared with null here; the node itself may be gone after its removal.
    return detail != nullptr;
}

}  // namespace VQBox
