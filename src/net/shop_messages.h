// Buying goods, paying for gold, the month cards and VIP.
#pragma once

#include "net/codes.h"
#include "net/frame.h"

namespace VQMSG {

// The arena exchange sends this too, to buy goods with points. No price goes along, just the id of
// the goods.
struct MSG_ITEM_BUY {
    Header<MsgId::kItemBuy, 23> header;
    I32 item_id;
};

// item_id comes back so that a screen can tell which goods the answer is for. The declared length
// is the 19 bytes of the header plus 4 for each field: 19 + 3 * 4 = 31.
struct MSG_ITEM_BUY_R {
    Header<MsgId::kItemBuyR, 31> header;
    I32 result;
    I32 item_id;
    I32 purchases_today;
};

// The channel has taken a payment.
struct MSG_C2S_PAY_CALLBACK {
    Header<MsgId::kPayCallback, 48> header;
    FixedText<25> order_id;
    I32 amount;
};

// Names neither the order nor the amount, so this answer alone cannot tell which payment it is
// about.
struct MSG_S2C_REP_PAY_ORDER {
    Header<MsgId::kRepPayOrder, 23, 15> header;
    I32 result;
};

struct MSG_S2C_PAY_ORDER_STATUS {
    Header<MsgId::kPayOrderStatus, 23, 15> header;
    I32 result;
};

struct MSG_C2S_MONTH_CARD_GET_GOLD {
    Header<MsgId::kMonthCardGetGold, 19> header;
};

struct MSG_S2C_REP_MONTH_CARD_GET_GOLD {
    Header<MsgId::kRepMonthCardGetGold, 23> header;
    I32 result;
};

// --- VIP ---

inline constexpr int kMaxVipLevel = 20;

// Indexed by the VIP level less one.
using VipGiftStates = std::array<GiftState, kMaxVipLevel + 1>;

enum class VipGiftKind : std::int32_t { kPrivilege = 6, kDaily = 7 };
enum class VipGoodsKind : std::int32_t { kStamina = 1, kSilver = 2 };

// A gift state takes one byte and each array holds 21, one more than there are levels: 19 + 2 * 4
// + 2 * 21 + 2 * 4 = 77. Level 1 is entry 0 and level 20 is entry 19.
struct MSG_S2C_VIP_INFO {
    Header<MsgId::kVipInfo, 77> header;
    I32 recharge_total;
    I32 vip_level;
    VipGiftStates daily_gifts{};
    VipGiftStates privilege_gifts{};
    I32 stamina_bought_today;
    I32 silver_bought_today;
};

struct MSG_C2S_GET_VIP_GIFT {
    Header<MsgId::kGetVipGift, 27> header;
    Packed<VipGiftKind> kind;
    I32 vip_level;
};

// Brings all 21 states of one kind, not just that of the claimed level; kind tells the daily gifts
// from the privilege gifts.
struct MSG_S2C_REP_GET_VIP_GIFT {
    Header<MsgId::kRepGetVipGift, 52> header;
    I32 result;
    Packed<VipGiftKind> kind;
    Unused<4> unused_27;
    VipGiftStates gifts{};
};

struct MSG_C2S_VIP_BUY_GOODS {
    Header<MsgId::kVipBuyGoods, 23> header;
    Packed<VipGoodsKind> kind;
};

struct MSG_S2C_REP_VIP_BUY_GOODS {
    Header<MsgId::kRepVipBuyGoods, 31> header;
    I32 result;
    Packed<VipGoodsKind> kind;
    I32 bought_today;
};

static_assert(
    kLengthsAddUp<MSG_ITEM_BUY, MSG_ITEM_BUY_R, MSG_C2S_PAY_CALLBACK, MSG_S2C_REP_PAY_ORDER, MSG_S2C_PAY_ORDER_STATUS,
                  MSG_C2S_MONTH_CARD_GET_GOLD, MSG_S2C_REP_MONTH_CARD_GET_GOLD, MSG_S2C_VIP_INFO, MSG_C2S_GET_VIP_GIFT,
                  MSG_S2C_REP_GET_VIP_GIFT, MSG_C2S_VIP_BUY_GOODS, MSG_S2C_REP_VIP_BUY_GOODS>);
PIN_OFFSET(MSG_C2S_PAY_CALLBACK, amount, 44);
PIN_OFFSET(MSG_S2C_VIP_INFO, privilege_gifts, 48);
PIN_OFFSET(MSG_S2C_REP_GET_VIP_GIFT, gifts, 31);

}  // namespace VQMSG
