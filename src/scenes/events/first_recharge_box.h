// What a box of the daily first recharge holds. Its OK closes it and reports `kClaimRechargeReward` with the box's kind
// and number, or `kGoRecharge` for a box that is not reached yet. A tap on a card or a book shows its details.
#pragma once

#include <optional>

#include "net/event_messages.h"
#include "state/reward_or_drop.h"
#include "ui/boxes/box.h"

namespace VQBox {

class CVQBoxMrscReward : public CVQBox {
public:
    static CVQBoxMrscReward* Create(bool reached, VQMSG::MrscBoxKind kind, int times) {
        return Make<CVQBoxMrscReward>(reached, kind, times);
    }
    CVQBoxMrscReward(bool reached, VQMSG::MrscBoxKind kind, int times)
        : reached_(reached), kind_(kind), times_(times) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kMrscReward; }

private:
    bool initLayer() override;
    void initPriority() override;
    void touchEnded(const engine::Touch&) override { CloseDetail(); }

    void OnOk();
    void OnCancel();
    void OnIcon();
    void ShowBookDetail(int book_id);
    // False when none was open.
    bool CloseDetail();

    bool reached_;
    VQMSG::MrscBoxKind kind_;
    int times_;
    std::optional<RewardOrDrop> reward_;
};

}  // namespace VQBox
