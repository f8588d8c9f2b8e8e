// The boxes of the chess mode.
#pragma once

#include "ui/boxes/box.h"

namespace VQScene {

// Names the pieces that a level takes. It reports `kOk` or `kCancel` with the level's id, and closes.
class CEntryChessGameDialog : public VQBox::CVQBox {
public:
    static CEntryChessGameDialog* Create(int level_id) { return Make<CEntryChessGameDialog>(level_id); }
    explicit CEntryChessGameDialog(int level_id) : level_id_(level_id) {}

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    int level_id_;
};

struct ChessResult {
    int collected_energy = 0;
    int won_energy = 0;
    int next_target = 0;  // 0 after the last level.
    bool won = false;
};

// Reports `kChessWon`, `kChessRetry` or `kChessBack`, and stays open.
class CChessGameResultDialog : public VQBox::CVQBox {
public:
    static CChessGameResultDialog* Create(const ChessResult& result) { return Make<CChessGameResultDialog>(result); }
    explicit CChessGameResultDialog(const ChessResult& result) : result_(result) {}

    void InitXSGuide();

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    ChessResult result_;
};

}  // namespace VQScene

namespace VQBox {

// Explains idle chess.
class CVQBoxChessOnHookTips : public CVQBox {
public:
    static CVQBoxChessOnHookTips* Create() { return Make<CVQBoxChessOnHookTips>(); }
    EBOX_TYPE GetType() const override { return EBOX_TYPE::kChessOnHookTips; }

protected:
    bool initLayer() override;
    void initPriority() override;
};

}  // namespace VQBox
