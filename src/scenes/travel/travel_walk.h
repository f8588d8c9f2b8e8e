// The ring of the travel board and the token that walks it: the fares, the requests of a run, the walk to each place
// that the server names, and the gains that wait for the token. It drives any layout with a <travel-board>. A screen
// keeps one as a member and calls it from its own operations:
//
//     Enter        walk_.Enter(root_, {.on_gains = ...});
//     OnGameData   if (walk_.Take(frame)) return 1;
//     Leave        walk_.Leave();
#pragma once

#include <deque>
#include <functional>

#include "core/vq_public.h"
#include "net/frame.h"
#include "state/reward_or_drop.h"
#include "ui/ui_helper.h"

namespace VQMSG {
struct MSG_TRAVEL_GOLD_R;
struct MSG_TRAVEL_MONEY_R;
struct MSG_TRAVEL_UPDATE_R;
}  // namespace VQMSG

namespace VQScene {

class CSceneBase;

class TravelWalk : VQUi::CUiHelper, CVQPublic {
public:
    // Each may be left empty.
    struct Hooks {
        engine::Handler on_start;                         // The player can afford the run, and it begins.
        std::function<void(const RewardList&)> on_gains;  // The token has reached a place that gave these.
        engine::Handler on_end;                           // The run is over, or was refused.
    };

    explicit TravelWalk(CSceneBase& screen) : screen_(screen) {}

    // Wires the board's menu, shows the fares and stands the token on the player's place. The place panel opens in
    // `box_parent`, or else in the board.
    void Enter(engine::Node* board, Hooks hooks, engine::Node* box_parent = nullptr);
    // Sends at once the moves that the run still owes.
    void Leave();

    bool IsRunning() const { return running_; }
    // Handles the frame if it is a move's reply, place or gains, or the player record with a new day's fares, and says
    // whether it did. It needs no board.
    bool Take(VQMSG::Frame frame);

private:
    enum class Trip { kOneForSilver, kOneForGold, kTenForGold };

    void OnClickedMove();
    void OnClickedTenMoves();
    // Sends the first move and disables the two buttons until the run ends.
    void Start(Trip trip);
    void OnPlace(const VQMSG::MSG_TRAVEL_UPDATE_R& msg);
    void OnRecvTravelMoneyR(const VQMSG::MSG_TRAVEL_MONEY_R& msg);
    void OnRecvTravelGoldR(const VQMSG::MSG_TRAVEL_GOLD_R& msg);
    void OnRefused();
    void HandleMsg();
    void RunTo(int target);
    void OnSpriteMoveFinish();
    void StopAt(int place);
    void EndRun();

    void ShowFares() const;
    void ShowPlace() const;
    void SetRunning(bool running);
    void SetToken(engine::Point position, bool walking) const;
    engine::Point PositionOf(int place) const;
    engine::Node* Menu() const;

    CSceneBase& screen_;
    Hooks hooks_;
    engine::Weak<engine::Node> board_;
    engine::Weak<engine::Node> box_parent_;
    engine::Weak<engine::Sprite> resting_figure_;
    engine::Weak<engine::Sprite> walking_figure_;
    std::deque<int> places_ahead_;
    std::deque<RewardList> gains_ahead_;
    int place_ = 0;
    int moves_to_send_ = 0;
    bool running_ = false;
    bool moving_ = false;
};

}  // namespace VQScene
