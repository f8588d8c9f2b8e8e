/*
 * Holds a fixed set of notices and sends them one message at a time through whatever sender the
 * caller passes in.
 */
#include "server/notices.h"

#include "net/account_messages.h"

namespace server {
namespace {

struct Notice {
    std::uint32_t id;  // a device shows an id before login only once
    std::string_view title;
    std::string_view content;
};

// Changed text under an old id stays unseen before login on devices that have already shown that
// id.
constexpr Notice kNotices[] = {
    {1, "墨锋出鞘，江湖有请",
     "少侠，一纸江湖已为你铺开。\n"
     "结交五派侠客，参悟上乘武功；闲时摆一局五色棋，积攒真气，打通经脉。\n"
     "每日十二时、十八时、二十一时，客栈备有热饭，可恢复体力。"},
    {2, "初入江湖的盘缠",
     "在“设置”中输入礼包码 INKBLADE，可领取元宝、银两与真气。\n"
     "再输入 WUSEQIJU，可领取五色棋子。每位少侠各限一次。"},
    {3, "关于充值", "这片江湖就在你的电脑上：商城中的充值即点即到，不收取任何费用。"},
};

}  // namespace

void SendNotices(const std::function<void(VQMSG::Frame)>& send) {
    // The empty reply opens the answer, and the notices follow in array order.
    send(VQMSG::MSG_NOTICE_SELECT_R{});
    for (const Notice& notice : kNotices) {
        send(VQMSG::MSG_NOTICE_ADD_R{.id = notice.id, .title = notice.title, .content = notice.content});
    }
}

}  // namespace server
