/*
 * Runs the two opponent lists of the ranking match, one to challenge and one for revenge. The
 * shared class handles fights, purchases, the daily gift and the standing; each screen supplies
 * through InitPwsFight its list, the id of the answer that refills it and the text for when no
 * fight is left. A fight goes from the button through fight_, which sees each incoming frame
 * first, until its box closes and the list and standing are requested again. Questions to the
 * player come back through OnBoxData, told apart by the box's user data.
 */
#include "scenes/arena/fight_lists.h"

#include <climits>

#include "core/game_app.h"
#include "data/arena_tables.h"
#include "data/data_manager.h"
#include "lib/log.h"
#include "scenes/arena/gift_box.h"
#include "scenes/core/gain_rewards.h"
#include "state/back_vip.h"
#include "state/player.h"

namespace VQScene {

using namespace VQMSG;
using VQBox::BoxCode;

namespace {

namespace tag {
constexpr int kNoFoes = 700;

// In the standing.
constexpr int kGift = 103;
constexpr int kBuy = 104;
constexpr int kResting = 105;
constexpr int kRankList = 106;
constexpr int kFightsLeft = 401;
constexpr int kCooldown = 402;
constexpr int kDailyPoints = 403;

// In a row.
constexpr int kFight = 100;
constexpr int kRevengeCaption = 200;
constexpr int kChallengeCaption = 201;
}  // namespace tag

// The user data of the two boxes that ask.
constexpr int kBuyQuestion = static_cast<int>(Text::kArenaBuyFight);
constexpr int kGiftQuestion = static_cast<int>(Text::kArenaGiftAlreadyTaken);

const ArenaCounters& Counters() {
    return CVQPublic::GetUserInfo().arena;
}

const VQData::ArenaSettings& Settings() {
    return CVQPublic::GetData().arena->GetData();
}

int NotBelowZero(int64_t number) {
    // Clamped before narrowing: -3 becomes 0, and a number beyond INT_MAX becomes INT_MAX instead
    // of wrapping.
    return static_cast<int>(std::clamp<int64_t>(number, 0, INT_MAX));
}

int64_t FightsLeft() {
    // With 5 free fights, 2 bought and 6 fought, 1 is left. The first term is widened so that the
    // sum is done in 64 bits.
    return int64_t{CVQPublic::GetBackVIP().GetPWSFreeTimes()} + Counters().bought_today - Counters().fights_today;
}

bool IsGiftWaiting() {
    return Counters().gift_taken < 1;
}

}  // namespace

int CSceneAthleticsJhpwPwsFight::GetPvpFreeNum() {
    return NotBelowZero(FightsLeft());
}

int CSceneAthleticsJhpwPwsFight::GetPvpByNum() {
    return NotBelowZero(int64_t{GetBackVIP().GetPWSPayTimes()} - Counters().bought_today);
}

int CSceneAthleticsJhpwPwsFight::GetPvpCDTime() {
    // With a cooldown of 600, a last fight at 1000 and the server at 1300, 300 seconds remain; at
    // 2000 the sum is -400 and gives 0. The fight time is unsigned, so without the wider type the
    // sum could wrap instead of going below zero.
    return NotBelowZero(int64_t{Settings().cooldown_seconds} + Counters().last_fight_time -
                        GetPlayer().GetServerTime());
}

int CSceneAthleticsJhpwPwsFight::Enter(const EnterData& data) {
    // InitPwsFight needs the root that the base sets up, so until then the screen holds an empty
    // list and not an earlier one.
    list_ = {};
    CSceneAthleticsJhpwBase::Enter(data);
    fight_.Enter(Root(), {.on_begin = [this] { VisableNode(Root(), arena_tag::kGuide, false); }});

    engine::Node* standing = Child(Root(), arena_tag::kStanding);
    InitButton(standing, tag::kGift, [this] { OnClickedBtnGift(); });
    InitButton(standing, tag::kBuy, [this] { OnClickedBtnBuy(); });
    InitButton(standing, tag::kRankList, EnterAthleticsPaihangPws);
    ShowStanding();

    list_ = InitPwsFight();
    // Shows the opponents held so far; the answer to the next call sorts and draws them again in
    // UpdateFightListR.
    ReloadTable();
    GetListR();
    return 1;
}

int CSceneAthleticsJhpwPwsFight::Leave() {
    // fight_ works on the root it was given in Enter, so it ends before the base leaves.
    fight_.Leave();
    return CSceneAthleticsJhpwBase::Leave();
}

int CSceneAthleticsJhpwPwsFight::Update() {
    if (!CSceneAthleticsJhpwBase::Update()) return 0;
    // The cooldown runs by the clock and not by messages, so the standing is drawn at each update.
    ShowStanding();
    fight_.Update();
    return 1;
}

void CSceneAthleticsJhpwPwsFight::ShowStanding() const {
    engine::Node* standing = Child(Root(), arena_tag::kStanding);
    const int rank = GetFightAddPvpR().rank;
    const int cooldown = GetPvpCDTime();
    EnableButton(standing, tag::kBuy, GetPvpByNum() > 0);
    EnableButton(standing, tag::kResting, cooldown > 0);
    SetLabelNumber(standing, arena_tag::kOwnRank, rank);
    SetLabelNumber(standing, tag::kFightsLeft, FightsLeft());
    // Minutes and seconds: 125 gives 2 and 5.
    SetLabelString(standing, tag::kCooldown, GetLString(Text::kArenaCooldown, cooldown / 60, cooldown % 60));
    SetLabelString(standing, tag::kDailyPoints, GetLString(Text::kArenaOwnPoints, PointsOfRank(rank)));
}

// --- The list ---

engine::TableCell* CSceneAthleticsJhpwPwsFight::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout("athleticsNewItemLayer");
    // The caption is the same for each row of a screen, so a reused cell keeps it; the button and
    // the opponent depend on the index and are set every time.
    if (cell->IsNew()) ShowPKLabel(cell->Root());
    InitButton(cell->Root(), tag::kFight, [this, index] { OnClickedBtnFight(index); });
    ShowOpponent(cell->Root(), Shown()[index]);
    return cell;
}

void CSceneAthleticsJhpwPwsFight::UpdateFightListR() {
    // Sorts the list that the buttons index as well, so it must come before the reload for row and
    // target to agree.
    SortOpponents(Shown());
    ReloadTable();
    VisableNode(Root(), tag::kNoFoes, Shown().empty() && GetStatus() == ES_ATHLETICS_JHPW_CHOUJIA);
}

// --- The buttons ---

void CSceneAthleticsJhpwPwsFight::OnClickedBtnFight(int index) {
    if (GetPvpFreeNum() < 1) {
        MessageBox(list_.no_fight_left);
    } else if (index < 0 || index >= std::ssize(Shown())) {
        // A button carries the index from when its row was drawn, and the list may have become
        // shorter since.
        VQLib::LogProblem("Button UserData large than NUM_PKLIST  NULL!!!");
    } else {
        fight_.ShowCloseDoor();
        SendData(MSG_FIGHT_PVP{.target_id = Shown()[index].id});
    }
}

void CSceneAthleticsJhpwPwsFight::OnClickedBtnBuy() {
    const int gold = GetUserInfo().gold;
    const int price = Settings().fight_gold_price;
    // The daily limit is checked before the gold, so a player who lacks both hears of the limit.
    // Gold equal to the price is enough.
    if (GetPvpByNum() < 1) {
        MessageBox(GetLString(Text::kArenaPurchasesUsedUp, Counters().bought_today.Get()));
    } else if (gold < price) {
        MessageBox(GetLString(Text::kArenaGoldShort, gold, price));
    } else {
        // Nothing is bought yet: the request goes out when OnBoxData gets OK with this same
        // number.
        MessageBoxOKCancel(GetLString(Text::kArenaBuyFight, price), kBuyQuestion);
    }
}

void CSceneAthleticsJhpwPwsFight::OnClickedBtnGift() {
    auto* box = VQBox::Open(CVQBoxLibao::Create(IsGiftWaiting()), ManagerLayer(), this);
    if (box) box->setUserData(kGiftQuestion);
}

void CSceneAthleticsJhpwPwsFight::TakeGift() {
    // Checked again because the box also opens when the gift has been taken, and its OK leads here
    // too.
    if (IsGiftWaiting()) return SendData(MSG_FIGHT_PVP_GET_REWARD{});
    MessageBox(Text::kArenaGiftAlreadyTaken);
}

// --- Results and messages ---

void CSceneAthleticsJhpwPwsFight::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    // The end of a fight is tested first; it may have changed both the opponents and the player's
    // rank, so both are requested.
    if (fight_.HasClosed(box, code)) {
        GetListR();
        SendData(MSG_FIGHT_ADD_PVP{});
    } else if (code == BoxCode::kOk && data.Int() == kBuyQuestion) {
        SendData(MSG_FIGHT_PVP_BUY{});
    } else if (code == BoxCode::kOk && data.Int() == kGiftQuestion) {
        TakeGift();
    } else if (code == BoxCode::kArenaRewardShown) {
        MessageBox(Text::kArenaGiftTaken);
    }
    CSceneAthleticsJhpwBase::OnBoxData(box, code, data);
}

int CSceneAthleticsJhpwPwsFight::OnGameData(Frame frame) {
    if (fight_.Take(frame)) return 1;
    if (frame.Id() == MsgId::kFightPvpGetRewardR) {
        return frame.PassTo(this, &CSceneAthleticsJhpwPwsFight::OnRecvPvpGetRewardR);
    }
    // The rows are read from the list the game keeps, not from the frame, so they are drawn after
    // the base has handled it.
    const bool is_list = frame.Id() == list_.reply;
    const int result = CSceneAthleticsJhpwBase::OnGameData(frame);
    if (is_list) UpdateFightListR();
    return result;
}

int CSceneAthleticsJhpwPwsFight::OnRecvAddPvpR(const MSG_FIGHT_ADD_PVP_R& msg) {
    // The base takes in the new standing before fight_ shows the result.
    const int kept = CSceneAthleticsJhpwBase::OnRecvAddPvpR(msg);
    fight_.ShowPvpResult();
    return kept;
}

int CSceneAthleticsJhpwPwsFight::OnRecvPvpGetRewardR(const MSG_FIGHT_PVP_GET_REWARD_R& msg) {
    // Success needs no message here: the gift itself arrives in OnRecvGetDataR.
    if (msg.result != kSuccess) MessageBox(Text::kArenaGiftRefused);
    return 1;
}

int CSceneAthleticsJhpwPwsFight::OnRecvGetDataR(const MSG_GET_DATA_R& gain) {
    if (gain.kind != GainKind::kArenaGift) return 1;
    RewardList rewards = OpenObtainedBoxes(gain);
    // Silver and gold are fields of their own in the message, so they are added to what the boxes
    // gave.
    AddAmount(rewards, RewardOrDrop::kSilver, gain.silver);
    AddAmount(rewards, RewardOrDrop::kGold, gain.gold);
    ShowRewards(rewards, CVQShowRewardBox::Mode::kArena);
    return 1;
}

// --- The two screens ---

CSceneAthleticsJhpwPws::List CSceneAthleticsJhpwPws::InitPwsFight() {
    EnableButton(Root(), arena_tag::kMatchTab, false);
    // The reply id must belong to this list, since OnGameData redraws the rows on that id.
    return {g_pGame->GetFightListR().opponents, MsgId::kFightGetListR, Text::kArenaNoFightsLeft};
}

void CSceneAthleticsJhpwPws::ShowPKLabel(engine::Node* row) {
    // The row layout has both captions; hiding one leaves the one that fits this screen.
    VisableNode(row, tag::kRevengeCaption, false);
}

CSceneAthleticsJhpwChouJia::List CSceneAthleticsJhpwChouJia::InitPwsFight() {
    EnableButton(Root(), arena_tag::kFoesTab, false);
    return {g_pGame->GetFightChouRenR().opponents, MsgId::kFightGetChourenR, Text::kArenaNoRevengeLeft};
}

void CSceneAthleticsJhpwChouJia::ShowPKLabel(engine::Node* row) {
    VisableNode(row, tag::kChallengeCaption, false);
}

}  // namespace VQScene
