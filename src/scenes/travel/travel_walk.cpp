/*
 * Walks a token round the travel board as the server names places. A click sends a move request;
 * replies come in through Take, and the places and gains they carry wait in two queues while the
 * token is on its way. HandleMsg decides what follows: the next queued place, the next move still
 * owed, or the end of the run. Each walk ends in OnSpriteMoveFinish, which hands over gains and
 * goes back to HandleMsg. Enter has to come first, and after Leave new places and gains are no
 * longer queued.
 */
#include "scenes/travel/travel_walk.h"

#include "data/data_manager.h"
#include "data/saturate.h"
#include "data/travel_tables.h"
#include "scenes/core/gain_rewards.h"
#include "scenes/core/scene_base.h"
#include "scenes/travel/travel_boxes.h"

namespace VQScene {

using namespace VQMSG;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kToken = 1000;
// Enter wires each tag from kToken up to this one as a button that opens the place panel.
constexpr int kLastPlaceButton = 1005;
constexpr int kMove = 1100;
constexpr int kTenMoves = 1101;
constexpr int kHelp = 1102;
constexpr int kGoldMark = 200;
constexpr int kSilverMark = 201;
constexpr int kMovePrice = 401;
constexpr int kTenMovesPrice = 402;
constexpr int kSilverMovesLeft = 403;
constexpr int kFirstPlace = 601;
}  // namespace tag

constexpr std::string_view kRestingSheet = "data/scene/images/skills/energystop.plist";
constexpr std::string_view kWalkingSheet = "data/scene/images/skills/energyrun.plist";
constexpr float kStepSeconds = 0.5f;
constexpr int kLongRun = 10;

// At least 1, so that OnRing never divides by zero when the table is empty.
int RingSize() {
    return std::max(1, CVQPublic::GetData().travel_places->GetSize());
}

// Wraps negative places too, for which % alone gives a negative result: on a ring of 20, -1
// becomes (-1 + 20) % 20 = 19, and 23 becomes 3.
int OnRing(int place) {
    return (place % RingSize() + RingSize()) % RingSize();
}

// The first slot with no amount ends the list: amounts of 3, 0, 5 add only the first stack.
void AddFilledStacks(RewardList& rewards, RewardOrDrop::Type type, const GainStacks& stacks) {
    for (size_t slot = 0; slot < kGainSlots && stacks.amounts[slot] > 0; ++slot)
        rewards.push_back({type, stacks.ids[slot], stacks.amounts[slot]});
}

RewardList GainsOfPlace(const MSG_GET_DATA_R& gain) {
    RewardList rewards;
    AddAmount(rewards, RewardOrDrop::kAmount, gain.exp);
    AddAmount(rewards, RewardOrDrop::kSilver, gain.silver);
    AddEach(rewards, RewardOrDrop::kCard, gain.cards);
    AddFilledStacks(rewards, RewardOrDrop::kItem, gain.items);
    AddFilledStacks(rewards, RewardOrDrop::kPatch, gain.patches);
    AddEach(rewards, RewardOrDrop::kBook, gain.books);
    return rewards;
}

const VQData::TravelSettings& Settings() {
    return CVQPublic::GetData().travel->GetData();
}

// With 5 silver moves a day, the fifth move (4 made so far) still costs silver and the sixth costs
// gold.
bool HasSilverMove() {
    return CVQPublic::GetUserInfo().travels_today < Settings().silver_moves_per_day;
}

// Multiplied in 64 bits, since a high price times ten could overflow an int before Saturate sees
// it.
int TenMovesPrice() {
    return VQData::Saturate(int64_t{kLongRun} * Settings().gold_price);
}

}  // namespace

void TravelWalk::Enter(engine::Node* board, Hooks hooks, engine::Node* box_parent) {
    board_ = board;
    box_parent_ = box_parent ? box_parent : board;
    hooks_ = std::move(hooks);

    InitMenuItemEx(Menu(), tag::kMove, [this] { OnClickedMove(); });
    InitMenuItemEx(Menu(), tag::kTenMoves, [this] { OnClickedTenMoves(); });
    InitMenuItemEx(Menu(), tag::kHelp, [this] { screen_.MessageBox(Text::kTravelHelp); });
    // All these buttons open the same panel, but only the token's own is shown.
    for (int button = tag::kToken; button <= tag::kLastPlaceButton; ++button) {
        InitMenuItemEx(Menu(), button, [this] { ShowPlace(); });
        VisableNode(Menu(), button, button == tag::kToken);
    }
    resting_figure_ = InitFrameAnim(board, kRestingSheet, {.repeat = true});
    walking_figure_ = InitFrameAnim(board, kWalkingSheet, {.repeat = true});
    ShowFares();
    // Comes after both figures are made, because SetToken places neither while one is missing.
    StopAt(GetUserInfo().travel_cell);
}

void TravelWalk::Leave() {
    // The moves of a long run normally go out one by one as the token arrives. Without a board no
    // arrival will send them, so a run left after its third request sends the other 7 here.
    for (; moves_to_send_ > 0; --moves_to_send_) CSceneBase::SendData(MSG_TRAVEL_GOLD{});
    places_ahead_.clear();
    gains_ahead_.clear();
    running_ = moving_ = false;
    board_ = nullptr;
    hooks_ = {};
}

// While a silver move is left, gold is not offered, even if the player is short of silver. A run
// starts only when the price check returns false.
void TravelWalk::OnClickedMove() {
    const std::string name = GetLString(Text::kTravelOnce);
    if (HasSilverMove()) {
        if (!screen_.LessMoneyBuyGoods(Settings().silver_price, 0, name)) Start(Trip::kOneForSilver);
    } else if (!screen_.LessGoldBuyGoods(Settings().gold_price, 1, name)) {
        Start(Trip::kOneForGold);
    }
}

// The price of all ten is checked at once, though the moves are then requested singly.
void TravelWalk::OnClickedTenMoves() {
    if (!screen_.LessGoldBuyGoods(TenMovesPrice(), 1, GetLString(Text::kTravelTenTimes))) Start(Trip::kTenForGold);
}

void TravelWalk::Start(Trip trip) {
    // A second start would overwrite the count of moves that the current run still owes.
    if (running_) return;
    SetRunning(true);
    if (hooks_.on_start) hooks_.on_start();
    // The first of the ten goes out below, which leaves 9.
    moves_to_send_ = trip == Trip::kTenForGold ? kLongRun - 1 : 0;
    if (trip == Trip::kOneForSilver) {
        CSceneBase::SendData(MSG_TRAVEL_MONEY{});
    } else {
        CSceneBase::SendData(MSG_TRAVEL_GOLD{});
    }
}

bool TravelWalk::Take(Frame frame) {
    if (const auto place = frame.As<MSG_TRAVEL_UPDATE_R>()) {
        OnPlace(*place);
    } else if (const auto silver_reply = frame.As<MSG_TRAVEL_MONEY_R>()) {
        OnRecvTravelMoneyR(*silver_reply);
    } else if (const auto gold_reply = frame.As<MSG_TRAVEL_GOLD_R>()) {
        // Gains of another kind fall through to the end and return false, so the caller can still
        // handle them.
        OnRecvTravelGoldR(*gold_reply);
    } else if (const auto gain = frame.As<MSG_GET_DATA_R>(); gain && gain->kind == GainKind::kTravel) {
        if (board_) gains_ahead_.push_back(GainsOfPlace(*gain));
    } else if (const auto record = frame.As<MSG_USERINFO_R>()) {
        screen_.OnRecvDBInfoR(*record);
        ShowFares();
    } else {
        return false;
    }
    return true;
}

void TravelWalk::OnPlace(const MSG_TRAVEL_UPDATE_R& msg) {
    screen_.OnRecvTravelUpdateR(msg);
    if (!board_) return;
    places_ahead_.push_back(OnRing(msg.cell));
    ShowFares();
    // During a walk the place only waits in the queue, as OnSpriteMoveFinish will fetch it;
    // starting it here would run two walks at once.
    if (!moving_) HandleMsg();
}

// Success needs no action here: the walk begins with the place, which comes in a message of its
// own.
void TravelWalk::OnRecvTravelMoneyR(const MSG_TRAVEL_MONEY_R& msg) {
    if (msg.result != kSuccess) OnRefused();
}

void TravelWalk::OnRecvTravelGoldR(const MSG_TRAVEL_GOLD_R& msg) {
    if (msg.result != kSuccess) OnRefused();
}

void TravelWalk::OnRefused() {
    if (!running_) return;
    moves_to_send_ = 0;
    // A walk under way is allowed to finish; HandleMsg then finds nothing owed and ends the run.
    if (!moving_) EndRun();
}

// Queued places go before owed moves, so the next request leaves only when the token has caught
// up. While its reply is awaited moving_ is false, which lets OnPlace start the walk.
void TravelWalk::HandleMsg() {
    moving_ = !places_ahead_.empty();
    if (moving_) {
        RunTo(places_ahead_.front());
        places_ahead_.pop_front();
    } else if (moves_to_send_ > 0) {
        --moves_to_send_;
        CSceneBase::SendData(MSG_TRAVEL_GOLD{});
    } else {
        EndRun();
    }
}

void TravelWalk::RunTo(int target) {
    // From the last place the walk restarts at 0: on a ring of 20, going from 19 to 2 passes 1 and
    // 2. A target of 0 then takes the branch that turns back.
    if (place_ == RingSize() - 1) place_ = 0;
    SetToken(PositionOf(place_), true);

    std::vector<engine::Point> way;
    if (target > place_) {
        for (int place = place_ + 1; place <= target; ++place) way.push_back(PositionOf(place));
    } else {
        // The traveller sets out, thinks better of it and turns back.
        way.push_back((PositionOf(place_) + PositionOf(OnRing(place_ + 1))) * 0.5f);
        // Begins with the place it left, as the token is half a step past it: from 7 to 5 the
        // stops are halfway to 8, then 7, 6 and 5, which takes 2 seconds.
        for (int place = place_; place >= target; --place) way.push_back(PositionOf(place));
    }
    place_ = target;

    engine::Actions steps;
    for (const engine::Point stop : way) {
        // The figure and the token's button move together, so the button is under the figure when
        // the walk ends.
        steps.push_back(act::spawn({act::on(walking_figure_, act::moveTo(kStepSeconds, stop)),
                                    act::on(Child(Menu(), tag::kToken), act::moveTo(kStepSeconds, stop))}));
    }
    steps.push_back(act::call([this] { OnSpriteMoveFinish(); }));
    board_->runAction(act::sequence(std::move(steps)));
}

void TravelWalk::OnSpriteMoveFinish() {
    if (!gains_ahead_.empty()) {
        const RewardList gains = std::move(gains_ahead_.front());
        // Taken off the queue before the hook runs, one set for each walk.
        gains_ahead_.pop_front();
        if (hooks_.on_gains) hooks_.on_gains(gains);
    }
    HandleMsg();
}

void TravelWalk::StopAt(int place) {
    place_ = OnRing(place);
    SetToken(PositionOf(place_), false);
    SetUserData(Menu(), tag::kToken, place_);
}

void TravelWalk::EndRun() {
    // Kept because SetRunning clears the flag. A walk that no click began ends without on_end.
    const bool was_running = running_;
    StopAt(place_);
    SetRunning(false);
    if (was_running && hooks_.on_end) hooks_.on_end();
}

void TravelWalk::ShowFares() const {
    const int allowed = Settings().silver_moves_per_day;
    // Never below zero: 7 moves made out of 5 allowed show as 0/5.
    const int64_t left = std::max<int64_t>(0, int64_t{allowed} - GetUserInfo().travels_today);
    SetLabelStringEx(board_, tag::kSilverMovesLeft, "%d/%d", VQData::Saturate(left), allowed);
    VisableNode(board_, tag::kSilverMark, HasSilverMove());
    VisableNode(board_, tag::kGoldMark, !HasSilverMove());
    SetLabelNumber(board_, tag::kMovePrice, HasSilverMove() ? Settings().silver_price : Settings().gold_price);
    SetLabelNumber(board_, tag::kTenMovesPrice, TenMovesPrice());
}

// Closed during a run, when place_ already names the target and not where the token is seen.
void TravelWalk::ShowPlace() const {
    if (!running_) VQBox::Open(VQBox::CVQBoxTravelReward::Create(place_), box_parent_);
}

void TravelWalk::SetRunning(bool running) {
    running_ = running;
    EnableMenuItem(Menu(), tag::kMove, !running);
    EnableMenuItem(Menu(), tag::kTenMoves, !running);
}

void TravelWalk::SetToken(engine::Point position, bool walking) const {
    SetNodePosition(Menu(), tag::kToken, position);
    EnableMenuItem(Menu(), tag::kToken, !walking);
    if (!resting_figure_ || !walking_figure_) return;
    resting_figure_->setPosition(position);
    resting_figure_->setVisible(!walking);
    walking_figure_->setPosition(position);
    walking_figure_->setVisible(walking);
}

// The layout needs a node for each place of the ring: place 3 is the node tagged 604.
engine::Point TravelWalk::PositionOf(int place) const {
    return GetNodePosition(board_, tag::kFirstPlace + place);
}

engine::Node* TravelWalk::Menu() const {
    return Child(board_, tag::kMenu);
}

}  // namespace VQScene
