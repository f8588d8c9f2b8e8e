/*
 * Takes a recharge product to the channel's pay view and, on one platform, reports the paid order
 * to the game server. The share SDK object carries the amount from the first step to the second.
 */
#include "state/back_pay.h"

#include "data/data_manager.h"
#include "data/saturate.h"
#include "data/shop_tables.h"
#include "lib/log.h"
#include "sdk/share_sdk.h"

namespace VQBack {

bool CBackPay::pay(int recharge_id) {
    const VQData::RechargeRow* product = Tables().recharges->GetData(recharge_id);
    if (!product) return false;
    // Set before the view opens, because OnSDKPayReCall reads the amount back from here.
    GetShareSDK().pay_amount = static_cast<float>(product->price);
    VQLib::Log("playc,kkkkk::::::{}", product->price);
    return GetShareSDK().CallPlatformPayView();
}

void CBackPay::OnSDKPayReCall() {
    VQLib::Log("CSceneShopGoods::OnSDKPayReCall ........");
    if (static_cast<VQMSG::EPLAT>(GetLoginPlat()) != VQMSG::EPLAT::kZv) return;
    const VQObj::CVQShareSDK& channel = GetShareSDK();
    SendData(
        VQMSG::MSG_C2S_PAY_CALLBACK{.order_id = channel.pay_order_id, .amount = VQData::Truncate(channel.pay_amount)});
}

}  // namespace VQBack
