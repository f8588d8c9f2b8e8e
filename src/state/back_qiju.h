// The chess puzzle: the board in progress and the points (JF) and inner energy (ZQ) gained on it, which the client
// counts and reports under check words. Its `GetQJMultiple` is the one that knows the chess activity.
#pragma once

#include <optional>

#include "net/chess_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackQiJu : public CBackBase {
public:
    int OnRecvQJInfo(const VQMSG::MSG_CHESS_SELECT_R& msg);
    int OnRecvQJInfo(const VQMSG::MSG_CHESS_WIN_R& msg);
    int OnRecvQJInfo(const VQMSG::MSG_CHESS_INFO_R& msg);
    int OnRecvQJGKInfo(const VQMSG::MSG_CHESS_GKINFO_R& msg);

    VQMSG::_QJ& GetQiJuData() { return board_; }
    int GetCurrentTimeStamp() const { return timestamp_; }
    void SetCurrenTimeStamp(int timestamp) { timestamp_ = timestamp; }

    // Gains count only while a board is open.
    int GetCurrentJF() const { return gains_ ? gains_->points : 0; }
    int GetCurrentGetZQ() const { return gains_ ? gains_->energy : 0; }
    void AddGetJF(int points);
    void AddGetZQ(int energy);
    // Opens the count afresh.
    void ResetCurrentGet() { gains_ = Gains{}; }
    // Whether there is inner energy being counted, and a sum that a board can yield.
    bool IsNormalCurrentGetZQ() const { return gains_ && gains_->energy >= 0; }

    // Saves the board with the gains so far, and keeps it as the current one.
    void SendSaveCurrenQJ(const VQMSG::_QJ& board);
    // Reports the inner energy and closes the count.
    void SendCurrentGetZQ();

private:
    struct Gains {
        int points = 0;
        int energy = 0;
    };

    VQMSG::_QJ board_;
    std::map<int, VQMSG::_QJGK> cleared_levels_;
    int timestamp_ = 0;  // the server's, from when the board was opened
    std::optional<Gains> gains_;
};

}  // namespace VQBack
