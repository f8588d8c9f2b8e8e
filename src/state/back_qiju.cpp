/*
 * Follows the chess board through the server's messages and counts the gains made on it. Selecting
 * a board, or receiving one in progress, opens the count; saving sends the gains so far and leaves
 * it open; the final report closes it. The timestamp that comes with the board goes into both
 * outgoing messages, so it must be set before either is sent.
 */
#include "state/back_qiju.h"

#include "data/saturate.h"
#include "net/chess_seal.h"
#include "net/records.h"

namespace VQBack {

int CBackQiJu::OnRecvQJInfo(const VQMSG::MSG_CHESS_SELECT_R& msg) {
    if (msg.result != VQMSG::kSuccess) return 0;
    board_ = msg.board;
    timestamp_ = msg.timestamp;
    SetQJActivityData(msg.multiplier, msg.window_start, msg.window_end);
    ResetCurrentGet();
    return 1;
}

int CBackQiJu::OnRecvQJInfo(const VQMSG::MSG_CHESS_WIN_R& msg) {
    if (msg.result == VQMSG::kSuccess) GetUserInfo().chess_progress = msg.chess_progress;
    return 1;
}

int CBackQiJu::OnRecvQJInfo(const VQMSG::MSG_CHESS_INFO_R& msg) {
    board_ = msg.board;
    // Only a level id above 0 resumes the count, from the points on the board and the energy sent
    // beside it.
    if (board_.level_id > 0) {
        timestamp_ = msg.timestamp;
        gains_ = Gains{.points = board_.points, .energy = msg.energy};
    }
    return 1;
}

int CBackQiJu::OnRecvQJGKInfo(const VQMSG::MSG_CHESS_GKINFO_R& msg) {
    for (const VQMSG::_QJGK& level : msg.list) cleared_levels_[level.level_id] = level;
    return 1;
}

void CBackQiJu::AddGetJF(int points) {
    if (gains_) gains_->points = VQData::Sum(gains_->points, points);
}

void CBackQiJu::AddGetZQ(int energy) {
    if (gains_) gains_->energy = VQData::Sum(gains_->energy, energy);
}

void CBackQiJu::SendSaveCurrenQJ(const VQMSG::_QJ& board) {
    VQMSG::SavedBoard saved{.board = board, .energy = GetCurrentGetZQ()};
    // The copy that is sent carries the counted points in place of those in the argument.
    saved.board.points = GetCurrentJF();
    SendData(VQMSG::SealBoard(saved, timestamp_, GetUserInfo().id));
    board_ = board;
}

void CBackQiJu::SendCurrentGetZQ() {
    const VQMSG::_DBINFO& info = GetUserInfo();
    // The key and the energy are read before the count and the timestamp are cleared below.
    const VQMSG::ChessKey key{.timestamp = timestamp_, .role_id = info.id, .chess_progress = info.chess_progress};
    SendData(VQMSG::MSG_CHESS_GETDATA{.energy = VQMSG::Seal(GetCurrentGetZQ(), key)});
    gains_.reset();
    timestamp_ = 0;
}

}  // namespace VQBack
