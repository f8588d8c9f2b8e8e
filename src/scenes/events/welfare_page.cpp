/*
 * Draws two halves, one for each card, from a table of tags and from the month card in the user
 * data. While no card runs, both halves sell; once one runs, neither does, and only its own half
 * can pay out gold. Refresh derives the whole look from the card and today's date, so it is called
 * whenever one of them may have changed: on showing the page, after a claim, when a card arrives
 * and at the daily reset.
 */
#include "scenes/events/welfare_page.h"

#include "data/data_manager.h"
#include "data/shop_tables.h"
#include "lib/clock.h"
#include "net/month_card.h"
#include "scenes/events/help_boxes.h"
#include "scenes/events/scene_activity.h"
#include "scenes/shop/card_gold.h"
#include "state/back_item.h"
#include "state/back_pay.h"
#include "state/player.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kHelp = 507;
constexpr int kPrice = 400;  // In an offer.
}  // namespace tag

// A card, and the tags of its half of the page.
struct Half {
    MonthCardType type;
    int product_id;
    // Shown during the sale only. A running card puts its daily gold in the same label.
    int gold_at_once;
    int button;
    int gold_label;
    int days_label;
    int offer;  // The captions while the cards are for sale,
    int claim;  // and while one runs.
};

constexpr Half kHalves[] = {
    {MonthCardType::kMonth, VQData::RechargeRow::kMonthCardId, 420, 501, 503, 504, 601, 603},
    {MonthCardType::kSeason, VQData::RechargeRow::kSeasonCardId, 820, 502, 505, 506, 602, 604},
};

int Today() {
    return VQLib::LocalDate(VQLib::Now());
}

// Sends nothing if the last claim bears today's date, so a second tap on the same day costs no
// request.
void ClaimGold() {
    if (CVQPublic::GetUserInfo().month_card.claim_date < Today()) CSceneBase::SendData(MSG_C2S_MONTH_CARD_GET_GOLD{});
}

}  // namespace

SceneActivityOfWelfare::SceneActivityOfWelfare(CSceneActivity& hub) : ActivityPage(hub, "activityFuli") {
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kHelp,
                   [this] { VQBox::Open(VQBox::CVQBoxFuliTips::Create(), Hub().BoxLayer()); });
    for (const Half& half : kHalves) {
        // Prices are set once, here, as Refresh only shows or hides the offers. A product missing
        // from the table keeps the layout's text.
        if (const VQData::RechargeRow* product = GetData().recharges->GetData(half.product_id))
            SetLabelStringEx(Child(Root(), half.offer), tag::kPrice, "￥%d", product->price);
    }
}

int SceneActivityOfWelfare::GetResidueDay() {
    return DaysLeft(GetUserInfo().month_card, Today());
}

void SceneActivityOfWelfare::Refresh() {
    const MonthCard& card = GetUserInfo().month_card;
    const bool for_sale = !IsRunning(card, Today());
    engine::Node* menu = Child(Root(), tag::kMenu);
    for (const Half& half : kHalves) {
        // At most one half runs, since the user data holds a single card. With the month card
        // running, its half shows the daily gold and the days left, and the season half shows 0
        // and 0 with its button off.
        const bool runs = !for_sale && card.type == half.type;
        VisableNode(Root(), half.offer, for_sale);
        VisableNode(Root(), half.claim, !for_sale);
        SetLabelNumber(Root(), half.gold_label, for_sale ? half.gold_at_once : runs ? DailyGoldOf(half.type) : 0);
        SetLabelNumber(Root(), half.days_label, runs ? GetResidueDay() : 0);

        const engine::Handler buy = [id = half.product_id] { GetPlayer().GetBackPay().pay(id); };
        // One button serves both uses, so its handler is replaced at each refresh. The purchase
        // keeps a copy of the product id.
        InitMenuItemEx(menu, half.button, for_sale ? buy : ClaimGold);
        EnableMenuItem(menu, half.button, for_sale || (runs && GetPlayer().IsCanGetMonthOrSeasonCard()));
    }
}

bool SceneActivityOfWelfare::GetGameData(Frame frame) {
    switch (frame.Id()) {
        case MsgId::kRepMonthCardGetGold:
            frame.PassTo(this, &SceneActivityOfWelfare::OnRecvGetMonthCard);
            return true;
        case MsgId::kItemUpdateR:
            frame.PassTo(this, &SceneActivityOfWelfare::OnRecvItemUpdateR);
            // False, though the page has used the frame, because the item model has yet to receive
            // it.
            return false;
        case MsgId::kResetUserInfo:  // A new day.
            Refresh();
            return false;
        default:
            return false;
    }
}

int SceneActivityOfWelfare::OnRecvGetMonthCard(const MSG_S2C_REP_MONTH_CARD_GET_GOLD& msg) {
    if (TakeCardGold(msg, Hub().BoxLayer())) Refresh();
    return 1;
}

// The page hears of a card before the item model does.
int SceneActivityOfWelfare::OnRecvItemUpdateR(const MSG_ITEM_UPDATE_R& msg) {
    // The card has to be started before Refresh, which would otherwise still draw the offers.
    // Other items leave the page as it is.
    if (VQBack::CBackItem::StartMonthOrSeasonCard(msg.item.id)) Refresh();
    return 1;
}

}  // namespace VQScene
