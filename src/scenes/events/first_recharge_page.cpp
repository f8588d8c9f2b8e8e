/*
 * Draws the recharge boxes and follows the server's messages about them. The constructor shows
 * each box as not reached and then asks for the real states. The list that comes back and the
 * reply to a claim both end in `ShowState`, which redraws a single box and renews its button. The
 * page stores no states of its own: they live in the nodes and in the button handlers.
 */
#include "scenes/events/first_recharge_page.h"

#include "data/data_manager.h"
#include "scenes/events/first_recharge_box.h"
#include "scenes/events/scene_activity.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;

namespace {

namespace tag {
constexpr int kMenu = 1;  // of the page, and of each box
constexpr int kButton = 1;
constexpr int kFirstDayRow = 11;
constexpr int kFirstDayBox = 1;  // in a row
constexpr int kTotals = 21;
constexpr int kBar = 2;  // among the totals
constexpr int kFirstTotalBox = 3;
constexpr int kFirstTotalDays = 201;
constexpr int kFirstTotalHint = 301;

// A box.
constexpr int kClosed = 11;
constexpr int kGlowing = 12;
constexpr int kOpen = 13;
constexpr int kStamp = 14;
constexpr int kTwinkle = 1000;  // in the glowing box
}  // namespace tag

constexpr int kDayBoxes = 15;
constexpr int kBoxesPerRow = 5;
constexpr int kTotalBoxes = 4;
constexpr float kStampStartScale = 2.5f;
constexpr float kStampSeconds = 0.35f;

const VQData::CDataMeiRiShouChong& Table() {
    return *CVQPublic::GetData().first_recharge_rewards;
}

int TotalBoxCount() {
    // A longer table is cut to the places in the layout, and a shorter one sets the limit itself:
    // with three rows, only three total boxes are used.
    return std::min(kTotalBoxes, Table().GetSize_2());
}

void AddTwinkle(Node* box) {
    // A box can be shown as claimable again and again, so a twinkle that is already there is kept
    // rather than doubled.
    if (!box || box->childByTag(tag::kTwinkle)) return;
    Node* twinkle =
        VQUi::CUiHelper::InitFrameAnim(box, "data/scene/images/skills/shopitemlight.plist", {.repeat = true});
    if (!twinkle) return;
    twinkle->setTag(tag::kTwinkle);
    twinkle->setPosition(box->contentSize().center());
}

}  // namespace

FirstRechargePage::FirstRechargePage(CSceneActivity& hub) : ActivityPage(hub, "box") {
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kButton, [this] { Hub().OnClickedBtnAddGold(); });
    InitRewardBox();
    CSceneBase::SendData(MSG_C2S_GET_MRSC_INFO{});
}

void FirstRechargePage::InitRewardBox() {
    // Days count from 1. This gives each box a handler and a look before the server has answered.
    for (int day = 1; day <= kDayBoxes; ++day) ShowState({MrscBoxKind::kDay, day, BoxStatus::kNotReached});
    for (int index = 0; index < TotalBoxCount(); ++index) {
        // A total box is known by the number of days it asks for, not by its position, and
        // messages name it in the same way.
        const int times = Table().GetExtraTimesByIndex(index);
        SetLabelNumber(Root(), tag::kFirstTotalDays + index, times);
        ShowState({MrscBoxKind::kTotal, times, BoxStatus::kNotReached});
    }
    bar_ = InitProgressBar(InitSprite(Child(Root(), tag::kTotals), tag::kBar));
    if (bar_) bar_->setPercentage(0);
}

Node* FirstRechargePage::FindBox(MrscBoxKind kind, int times) const {
    if (kind == MrscBoxKind::kDay && times >= 1 && times <= kDayBoxes) {
        const int index = times - 1;
        // Day 7 has index 6, which leads to row tag 11 + 1 = 12 and box tag 1 + 1 = 2.
        return Child(Root(), {tag::kFirstDayRow + index / kBoxesPerRow, tag::kFirstDayBox + index % kBoxesPerRow});
    }
    // A day box outside 1 to 15 also gets this far, and is turned away by its kind.
    const int index = Table().GetExtraIndexByTimes(times);
    if (kind != MrscBoxKind::kTotal || index >= TotalBoxCount()) return nullptr;
    return Child(Root(), {tag::kTotals, tag::kFirstTotalBox + index});
}

void FirstRechargePage::ShowState(const MrscBox& box) {
    Node* node = FindBox(box.kind, box.times);
    if (!node) return;
    const bool reached = box.status != BoxStatus::kNotReached;
    const bool claimable = box.status == BoxStatus::kClaimable;
    const bool claimed = box.status == BoxStatus::kClaimed;
    VisableNode(node, tag::kClosed, !reached);
    VisableNode(node, tag::kGlowing, claimable);
    VisableNode(node, tag::kOpen, claimed);
    VisableNode(node, tag::kStamp, claimed);
    if (box.kind == MrscBoxKind::kTotal) {
        // The hint lies in the root and not in the box, so its tag is worked out from the index:
        // the box with index 2 has hint 303.
        VisableNode(Root(), tag::kFirstTotalHint + Table().GetExtraIndexByTimes(box.times), claimable);
    } else if (claimable) {
        AddTwinkle(Child(node, tag::kGlowing));
    }

    // The handler holds copies of the box and of `reached`, so it must be set anew with each
    // state; an old one would open the reward box with the old state.
    InitMenuItemEx(Child(node, tag::kMenu), tag::kButton, [this, reached, box] {
        VQBox::Open(VQBox::CVQBoxMrscReward::Create(reached, box.kind, box.times), Hub().BoxLayer(), &Hub());
    });
    EnableMenuItem(Child(node, tag::kMenu), tag::kButton, !claimed);
}

bool FirstRechargePage::GetGameData(Frame frame) {
    if (const auto states = frame.As<MSG_S2C_REP_GET_MRSC_INFO>()) ShowStates(*states);
    if (const auto reply = frame.As<MSG_S2C_REP_GET_MRSC_REWARD>()) ShowClaimed(*reply);
    // False for both messages, so that they travel on to the hub.
    return false;
}

void FirstRechargePage::ShowStates(const MSG_S2C_REP_GET_MRSC_INFO& msg) {
    float days_reached = 0;
    for (const MrscBox& box : msg.list) {
        ShowState(box);
        // `FindBox` leaves out the days that the page has no box for, so they do not move the bar.
        const bool is_day_box = box.kind == MrscBoxKind::kDay && FindBox(box.kind, box.times);
        if (is_day_box && box.status != BoxStatus::kNotReached) ++days_reached;
    }
    // The share is taken of the table's size: 6 days reached out of 15 rows give 40 percent. An
    // empty table gives 0 and avoids the division.
    const auto days = static_cast<float>(Table().GetSize());
    if (bar_) bar_->setPercentage(days > 0 ? 100 * days_reached / days : 0);
}

void FirstRechargePage::ShowClaimed(const MSG_S2C_REP_GET_MRSC_REWARD& msg) {
    if (msg.result != kSuccess) return;
    // The bar stays as it is, because it counts claimable and claimed boxes alike. This line also
    // makes the stamp visible, which the animation below relies on.
    ShowState({msg.kind, msg.times, BoxStatus::kClaimed});
    if (Node* stamp = Child(FindBox(msg.kind, msg.times), tag::kStamp)) {
        // The stamp starts at 2.5 times its size and shrinks into place. Boxes that arrive as
        // claimed in the list skip this.
        stamp->setScale(kStampStartScale);
        stamp->runAction(engine::act::scaleTo(kStampSeconds, 1));
    }
}

}  // namespace VQScene
