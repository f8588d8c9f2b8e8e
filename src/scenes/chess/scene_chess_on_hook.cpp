/*
 * Runs the idle-chess screen from one small state per slot: idle, running or finished. Replies
 * from the server write the slots; Update then derives state and remaining seconds from the
 * device's clock, and only after that draws labels and buttons from them. The buttons merely send
 * requests, so a slot changes when the reply arrives, not on the press. Until the first info reply
 * sets has_info_, the slots hold placeholders, and the clock and the start, claim and refresh
 * requests are held back.
 */
#include "scenes/chess/scene_chess_on_hook.h"

#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "lib/clock.h"
#include "scenes/chess/chess_boxes.h"
#include "state/back_item.h"
#include "state/player.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kTips = 301;
constexpr int kBack = 302;
constexpr int kRefresh = 303;
constexpr int kProgress = 400;
constexpr int kBonus = 401;
constexpr int kRefreshPills = 601;
constexpr int kRefreshIcon = 999;
// Plus the slot's index; the first three are in the menu.
constexpr int kStart = 321;
constexpr int kRunningButton = 331;
constexpr int kClaim = 341;
constexpr int kMultiple = 411;
constexpr int kReward = 421;
constexpr int kCost = 431;
constexpr int kGathered = 441;
constexpr int kHint = 451;
constexpr int kTimer = 461;
constexpr int kFinishedMark = 701;
constexpr int kRunningMark = 711;
constexpr int kBar = 801;
}  // namespace tag

constexpr int kPillsShort = 123;  // The user data of that box.

// Indexed by the active slot, so the order must match the slots: index 1 names the 12-hour run.
constexpr std::string_view kAlreadyChosen[] = {
    "已经选择了6小时挂机，无法多选",
    "已经选择了12小时挂机，无法多选",
    "已经选择了24小时挂机，无法多选",
};

// Slots count from 0 but the table's ids from 1, so slot 2 reads row 3. A missing row yields a
// default one, which spares the callers a null check.
VQData::IdleChessRow RowOf(int index) {
    const VQData::IdleChessRow* row = CVQPublic::GetData().idle_chess->GetData(index + 1);
    return row ? *row : VQData::IdleChessRow{};
}

int ProgressBonus() {
    return CVQPublic::GetData().chess_levels->IdleBonusPercent(CVQPublic::GetUserInfo().chess_progress);
}

}  // namespace

int CSceneChessOnHook::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    root_ = AddLayout("chessAiLayer");
    has_info_ = false;
    SetLabelNumber(root_, tag::kProgress, GetUserInfo().chess_progress);
    SetLabelStringEx(root_, tag::kBonus, "%d%%", ProgressBonus());

    engine::Node* menu = Child(root_, tag::kMenu);
    InitMenuItemEx(menu, tag::kTips, [this] { VQBox::Open(VQBox::CVQBoxChessOnHookTips::Create(), root_); });
    InitMenuItemEx(menu, tag::kBack, EnterSceneChessMain);
    InitMenuItemEx(menu, tag::kRefresh, [this] { OnRefresh(); });
    // Gives the first drawing defined values; the info reply replaces them.
    ResetSlots(kPlainPercent);
    for (int index = 0; index < kIdleChessSlots; ++index) {
        // Start and claim share one handler, which tells them apart by the slot's state.
        for (const int button : {tag::kStart, tag::kClaim}) {
            InitMenuItemEx(menu, button + index, [this, index] { OnSlotButton(index); });
        }
        // This button only shows that the slot is running: it is disabled once here, and later
        // code changes nothing but its visibility.
        EnableMenuItem(menu, tag::kRunningButton + index, false);
        InitProgressBar(InitSprite(root_, tag::kBar + index));
        ShowSlot(index);
    }
    UpdateBtnState();
    SendData(MSG_C2S_GET_GUAJI_INFO{});
    return 1;
}

int CSceneChessOnHook::Update() {
    if (!CSceneBase::Update()) return 0;
    if (!has_info_) return 1;
    for (int index = 0; index < kIdleChessSlots; ++index) {
        // The clock goes first, so that the slot and the buttons are drawn from this moment's
        // state rather than the previous one.
        FollowClock(index);
        ShowSlot(index);
    }
    UpdateBtnState();
    return 1;
}

int CSceneChessOnHook::OnKeyBack() {
    EnterSceneChessMain();
    return 1;
}

void CSceneChessOnHook::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    // The user data singles out the box opened by OnRefresh; an OK from another box goes on to the
    // base class.
    if (code == VQBox::BoxCode::kOk && box.userData() == kPillsShort)
        return EnterShopGoods(enter::ShopGoods::kSupplies);
    CSceneBase::OnBoxData(box, code, data);
}

// --- The server's word ---

int CSceneChessOnHook::OnGameData(Frame frame) {
    switch (frame.Id()) {
        case MsgId::kRepGetGuajiInfo:
            return frame.PassTo(this, &CSceneChessOnHook::OnRecvGuaJiInfo);
        case MsgId::kRepStartGuaji:
            return frame.PassTo(this, &CSceneChessOnHook::OnRecvStartGuaJi);
        case MsgId::kRepGetGuajiRewards:
            return frame.PassTo(this, &CSceneChessOnHook::OnRecvGuaJiRewards);
        case MsgId::kRepRefreshGuajiMultiple:
            return frame.PassTo(this, &CSceneChessOnHook::OnRecvRefreshMultiple);
        default:
            return CSceneBase::OnGameData(frame);
    }
}

int CSceneChessOnHook::OnRecvGuaJiInfo(const MSG_S2C_REP_GET_GUAJI_INFO& msg) {
    has_info_ = true;
    // Clears the slots before the reply is applied, so a run that the server no longer reports
    // does not linger.
    ResetSlots(msg.bonus);
    for (int index = 0; index < kIdleChessSlots; ++index) {
        slots_[index].multiple = msg.multiples[index];
        if (index != msg.active_slot) continue;
        StartSlot(index, msg.start_time);
        // StartSlot has already applied the clock, so an idle slot here means that both the run
        // and its claim window are over. FollowClock keeps the multiple on expiry, hence the
        // explicit return to 100 percent.
        if (slots_[index].state != GuaJiInfo::kIdle) continue;
        slots_[index].multiple = kPlainPercent;
        MessageBox("超过领取时间，该奖励无法领取");
    }
    return 1;
}

int CSceneChessOnHook::OnRecvStartGuaJi(const MSG_S2C_REP_START_GUAJI& msg) {
    // The slot number is checked before it indexes the array; a failed or out-of-range reply
    // leaves the slots as they were.
    if (msg.result == kSuccess && msg.slot >= 0 && msg.slot < kIdleChessSlots) StartSlot(msg.slot, msg.start_time);
    return 1;
}

int CSceneChessOnHook::OnRecvGuaJiRewards(const MSG_S2C_REP_GET_GUAJI_REWARDS& msg) {
    // Clears the start times as well, so FollowClock cannot revive the claimed run. This reply's
    // bonus is not used; it is worked out again from the player's progress.
    if (msg.result == kSuccess) ResetSlots(ProgressBonus());
    return 1;
}

int CSceneChessOnHook::OnRecvRefreshMultiple(const MSG_S2C_REP_REFRESH_GUAJI_MULTIPLE& msg) {
    if (msg.result != kSuccess) return 1;
    for (int index = 0; index < kIdleChessSlots; ++index) slots_[index].multiple = msg.multiples[index];
    return 1;
}

// --- The slots ---

void CSceneChessOnHook::ResetSlots(int bonus) {
    // Fields not named here take their defaults: idle, a multiple of 100 percent and no start
    // time.
    slots_.fill({.bonus = bonus});
}

void CSceneChessOnHook::StartSlot(int index, int server_time) {
    // Shifts the server's time onto the device's clock, so that later checks need only Now(). With
    // the device at 1000, the server at 940 and a start at 900, the result is 960: 40 seconds have
    // passed by either clock.
    slots_[index].start = server_time + (VQLib::Now() - GetPlayer().GetServerTime());
    FollowClock(index);
}

// Recomputes the slot from its start time instead of counting down, so skipped updates cause no
// drift. Take a run of 21600 seconds with a claim window of 3600: after 21500 seconds it is
// running with 100 left; after 22000 the remainder is -400, so it is finished with 3200 left to
// claim; after 25200 nothing is left and it turns idle.
void CSceneChessOnHook::FollowClock(int index) {
    GuaJiInfo& slot = slots_[index];
    if (!slot.start) return;
    const VQData::IdleChessRow row = RowOf(index);
    slot.seconds_left = row.duration_seconds - (VQLib::Now() - *slot.start);
    slot.state = slot.seconds_left >= 1 ? GuaJiInfo::kRunning : GuaJiInfo::kFinished;
    if (slot.state == GuaJiInfo::kFinished) slot.seconds_left += row.claim_window_seconds;
    // Dropping the start time ends the run for good, as the check at the top then returns early.
    // Bonus and multiple survive, so the offered reward stays on show.
    if (slot.seconds_left < 1) slot = {.bonus = slot.bonus, .multiple = slot.multiple};
}

// Searches from the last slot down, so the highest index wins if several are not idle. Empty means
// that all are idle.
std::optional<int> CSceneChessOnHook::ActiveSlot() const {
    for (int index = kIdleChessSlots - 1; index >= 0; --index) {
        if (slots_[index].state != GuaJiInfo::kIdle) return index;
    }
    return std::nullopt;
}

bool CSceneChessOnHook::HaveEnoughChess(int index) {
    int64_t owned = 0;
    // The different kinds of piece count alike: only their sum is compared with the cost.
    for (const int piece : item_id::kChessPieces) owned += GetBackItem().GetItemNun(piece);
    return owned >= RowOf(index).piece_cost;
}

void CSceneChessOnHook::OnSlotButton(int index) {
    if (!has_info_) return;
    if (slots_[index].state == GuaJiInfo::kIdle) SendData(MSG_C2S_START_GUAJI{.slot = index});
    // The claim request names no slot. A running slot matches neither condition, so a press on it
    // sends nothing.
    if (slots_[index].state == GuaJiInfo::kFinished) SendData(MSG_C2S_GET_GUAJI_REWARDS{});
}

void CSceneChessOnHook::OnRefresh() {
    // One refresh renews the multiples of all slots, and its price is read from the first slot's
    // row. The shortage box can appear even before the info reply has come.
    if (GetBackItem().GetItemNun(item_id::kRefreshPill) < RowOf(0).refresh_cost) {
        MessageBox("聚气丹不足,是否前往商城购买?", Message::kOk | Message::kClose, kPillsShort);
    } else if (has_info_) {
        SendData(MSG_C2S_REFRESH_GUAJI_MULTIPLE{});
    }
}

// --- Showing ---

void CSceneChessOnHook::ShowSlot(int index) {
    const GuaJiInfo& slot = slots_[index];
    const VQData::IdleChessRow row = RowOf(index);
    const int reward = row.Reward(slot.bonus, slot.multiple);
    SetLabelStringEx(root_, tag::kMultiple + index, "%d%%", slot.multiple);
    SetLabelNumber(root_, tag::kReward + index, reward);
    SetLabelNumber(root_, tag::kCost + index, row.piece_cost);

    double share = slot.state == GuaJiInfo::kFinished ? 1 : 0;
    if (slot.state == GuaJiInfo::kRunning && row.duration_seconds > 0) {
        // If the device's clock is set back, more seconds can be left than the run lasts, and the
        // share would fall below 0; the maximum stops that. Normally, 16200 of 21600 seconds left
        // gives 0.25, so a reward of 200 shows 50 gathered and the bar stands at 25. The duration
        // check above avoids dividing by zero.
        share = std::max(0.0, 1 - static_cast<double>(slot.seconds_left) / row.duration_seconds);
    }
    SetLabelNumber(root_, tag::kGathered + index, static_cast<int>(share * reward));
    if (auto* bar = Child<engine::ProgressTimer>(root_, tag::kBar + index)) bar->setPercentage(share * 100);

    const int64_t left = slot.seconds_left;
    // For example, 3725 seconds show as 01:02:05. In a finished slot this counts down the claim
    // window instead of the run.
    SetLabelStringEx(root_, tag::kTimer + index, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    VisableNode(root_, tag::kTimer + index, slot.state != GuaJiInfo::kIdle);
    VisableNode(root_, tag::kRunningMark + index, slot.state == GuaJiInfo::kRunning);
    VisableNode(root_, tag::kFinishedMark + index, slot.state == GuaJiInfo::kFinished);
}

void CSceneChessOnHook::UpdateBtnState() {
    const std::optional<int> active = ActiveSlot();
    engine::Node* menu = Child(root_, tag::kMenu);
    // Multiples can be rerolled only while no slot is active, so the reward of a run under way
    // stays fixed.
    EnableMenuItem(menu, tag::kRefresh, !active);
    SetNodeGray(Child(root_, tag::kRefreshIcon), active.has_value());
    SetButtonStringEx(root_, tag::kRefreshPills, std::to_string(GetBackItem().GetItemNun(item_id::kRefreshPill)));

    for (int index = 0; index < kIdleChessSlots; ++index) {
        const GuaJiInfo::State state = slots_[index].state;
        VisableNode(menu, tag::kStart + index, state == GuaJiInfo::kIdle);
        // One active slot blocks starting in all of them, however many pieces are owned.
        EnableMenuItem(menu, tag::kStart + index, !active && HaveEnoughChess(index));
        VisableNode(menu, tag::kRunningButton + index, state == GuaJiInfo::kRunning);
        VisableNode(menu, tag::kClaim + index, state == GuaJiInfo::kFinished);
        EnableMenuItem(menu, tag::kClaim + index, active && slots_[*active].state == GuaJiInfo::kFinished);

        // True for the slots that are held up by another one. It also guarantees that `active` has
        // a value where the next line uses it as an index.
        const bool waits = active && *active != index;
        SetLabelString(root_, tag::kHint + index, waits ? kAlreadyChosen[*active] : "棋子不足，无法挂机");
        // A waiting slot shows which run was chosen. Otherwise the hint is about missing pieces
        // and appears only on an idle slot that cannot be paid for.
        VisableNode(root_, tag::kHint + index,
                    waits ? state != GuaJiInfo::kRunning : state == GuaJiInfo::kIdle && !HaveEnoughChess(index));
    }
}

}  // namespace VQScene
