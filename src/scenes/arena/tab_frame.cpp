/*
 * Sets up the frame that the arena's tabbed screens share and presents what the player gains.
 * Entering builds the layout, the tabs and a table whose rows the derived screen supplies. A
 * gain's message goes to the derived screen's handler, which can pass it to `OpenObtainedBoxes`
 * and hand the returned list to `ShowRewards`.
 */
#include "scenes/arena/tab_frame.h"

#include "scenes/core/gain_rewards.h"
#include "ui/boxes/obtained_boxes.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kList = 600;
constexpr int kBack = 1000;
}  // namespace tag

}  // namespace

int CSceneAthleticsJhpwBase::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    root_ = AddLayout("athleticsEnemyNewLayer");
    SetLabelNumber(Child(root_, arena_tag::kStanding), arena_tag::kOwnRank, GetFightAddPvpR().rank);
    InitButton(root_, tag::kBack, EnterAthleticsMain);
    InitButton(root_, arena_tag::kMatchTab, EnterAthleticsJhpwPws);
    InitButton(root_, arena_tag::kFoesTab, EnterAthleticsJhpwChouJia);
    InitButton(root_, arena_tag::kExchangeTab, EnterAthleticsJhpwDuihuan);
    table_ = VQUi::PlaceTable(root_, tag::kList, this);
    return 1;
}

int CSceneAthleticsJhpwBase::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kGetDataR) return frame.PassTo(this, &CSceneAthleticsJhpwBase::OnRecvGetDataR);
    return CSceneBase::OnGameData(frame);
}

void CSceneAthleticsJhpwBase::ReloadTable() {
    if (table_) table_->reloadData();
}

// A single book joins the returned list, while several get a box of their own. Two cards, one book
// and some items open the card box and return the items and the book; with two books a second box
// opens and the items alone are returned.
RewardList CSceneAthleticsJhpwBase::OpenObtainedBoxes(const MSG_GET_DATA_R& gain) {
    if (!gain.cards.empty()) {
        VQBox::Open(VQBox::CVQBoxGetCard::Create(IdsOf(gain.cards), /*reveal=*/false), ManagerLayer(), this);
    }
    RewardList rewards;
    AddStacks(rewards, RewardOrDrop::kItem, gain.items);
    if (gain.books.size() == 1) {
        AddEach(rewards, RewardOrDrop::kBook, gain.books.room);
    } else if (!gain.books.empty()) {
        VQBox::Open(VQBox::CVQBoxGetItem::Create(IdsOf(gain.books), RewardOrDrop::kBook), ManagerLayer());
    }
    AddStacks(rewards, RewardOrDrop::kPatch, gain.patches);
    return rewards;
}

void CSceneAthleticsJhpwBase::ShowRewards(const RewardList& rewards, CVQShowRewardBox::Mode mode) {
    auto* box = rewards.empty() ? nullptr : VQBox::Open(CVQShowRewardBox::Create(), ManagerLayer(), this);
    if (!box) return;
    // The mode and all rewards are set before `Show`. An empty list opens no box at all.
    box->SetMode(mode);
    for (const RewardOrDrop& reward : rewards) box->AddReward(reward);
    box->Show();
}

}  // namespace VQScene
