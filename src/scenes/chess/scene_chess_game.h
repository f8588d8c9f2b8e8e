// Plays one level of the chess puzzle. This is the one game that runs on the client: the server hears of its saves, its
// outcome and the inner energy that it earned.
#pragma once

#include "scenes/chess/chess_board_view.h"
#include "scenes/core/scene_base.h"

namespace VQScene {

class CChessGameResultDialog;

class CSceneChessGame : public CSceneBase {
public:
    using ChessType = ChessBoard::ChessType;
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int Update() override;
    int OnKeyBack() override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    const ChessBoard& Board() const { return board_; }

private:
    enum class Phase { kWatching, kPlaying, kFinished, kReported };

    void InitTutorial();
    void LeaveBoard(bool keep);
    void StartGame();
    void UpdataMoveStatus(POINT piece);
    void MoveChess(POINT target);
    void DropChess();
    void ShowNextDropped();
    bool EraseAroundChess(POINT cell);
    void UpdateReward(int combo, int erased);
    // Judges the board. If that ends it, the result follows after `delay` seconds.
    ChessBoard::State UpdateGame(float delay);

    void GameWin();
    void GameFail();
    void ShowResult(bool won, int win_energy);
    void SaveChessData();
    void ClearBoard();

    void Draw();
    void CountUp();
    void SetGossip(std::string_view text);
    engine::Node* BeginFloating(int holder_tag);

    VQMSG::_QJ entered_with_;
    ChessBoard board_;
    Phase phase_ = Phase::kWatching;
    std::optional<ChessSelection> selection_;
    std::vector<POINT> waiting_;  // Dropped and not shown yet; the last comes first.
    bool dropping_ = false;
    engine::Weak<VQBox::CVQBox> leave_box_;
    int first_points_ = 0;  // What the board had earned when it was entered.
    int first_energy_ = 0;
    int shown_points_ = 0;
    int shown_energy_ = 0;
    int points_ = 0;  // The totals, which outlast the model's count.
    int energy_ = 0;

    engine::Weak<engine::Node> root_;
    engine::Weak<ChessBoardView> view_;
    engine::Weak<CChessGameResultDialog> result_box_;
};

}  // namespace VQScene
