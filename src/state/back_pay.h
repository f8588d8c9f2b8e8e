// The road of a payment: out to the store channel, and from its answer on to the game server.
#pragma once

#include "net/shop_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackPay : public CBackBase {
public:
    // Opens the channel's pay view for a recharge product. False for an unknown one, or without a selected server.
    bool pay(int recharge_id);
    // The channel has taken the payment: tells the game server of the order.
    void OnSDKPayReCall();

    // The gold and the month cards arrive in messages of their own.
    int OnRecvRepPayOderR(const VQMSG::MSG_S2C_REP_PAY_ORDER&) { return 1; }
    int OnRecvPayOrderStatusR(const VQMSG::MSG_S2C_PAY_ORDER_STATUS&) { return 1; }
};

}  // namespace VQBack
