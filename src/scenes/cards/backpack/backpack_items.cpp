#include "scenes/cards/backpack/backpack_items.h"

#include "state/back_item.h"

namespace VQScene {

using namespace VQMSG;
using VQBack::OwnedItem;

namespace {

namespace tag {
constexpr int kUse = 100;
constexpr int kBuy = 101;
constexpr int kCount = 102;
constexpr int kSilverSign = 200;
constexpr int kGoldSign = 201;
constexpr int kName = 400;
constexpr int kDescription = 401;
constexpr int kPrice = 402;
constexpr int kPicture = 600;
}  // namespace tag

bool BelongsInBackpack(const OwnedItem* item) {
    return item && item->row->kind == VQData::ItemRow::kBackpackKind && item->count > 0;
}

}  // namespace

int CSceneBackpackItem::Enter(const EnterData& data) {
    CSceneBackpackBase::Enter(data);
    InitFilterButton(nullptr);
    std::vector<int> ids;
    for (const auto& [id, item] : GetBackItem().GetMapData()) {
        if (BelongsInBackpack(&item)) ids.push_back(id);
    }
    SetList(std::move(ids));
    return 1;
}

bool CSceneBackpackItem::FillRow(engine::Node* row, int item_id) {
    const OwnedItem* item = GetBackItem().GetData(item_id);
    if (!item) return false;
    const VQData::ItemRow& goods = *item->row;
    SetItemIcon_S(row, tag::kPicture, item_id);
    SetLabelString(row, tag::kName, goods.name);
    SetLabelString(row, tag::kDescription, goods.description);
    SetButtonStringEx(row, tag::kCount, std::to_string(item->count));
    VisableButton(row, tag::kCount, item->count > 0);

    const bool for_gold = goods.gold_price > 0;
    VisableNode(row, tag::kGoldSign, for_gold);
    VisableNode(row, tag::kSilverSign, !for_gold);
    SetLabelNumber(row, tag::kPrice, for_gold ? goods.gold_price : goods.silver_price);

    InitButtonEx(row, tag::kBuy, [this, item_id] { Buy(item_id); });
    InitButtonEx(row, tag::kUse, [item_id] {
        if (GetBackItem().GetData(item_id)) SendData(MSG_ITEM_USE{.item_id = item_id});
    });
    EnableButton(row, tag::kUse, goods.usable);
    return true;
}

// The frame leads from a shortage to the offer that ends it.
void CSceneBackpackItem::Buy(int item_id) {
    const OwnedItem* item = GetBackItem().GetData(item_id);
    if (!item) return;
    const VQData::ItemRow& goods = *item->row;
    if (LessGoldBuyGoods(goods.gold_price, 1, goods.name) || LessMoneyBuyGoods(goods.silver_price, 1, goods.name))
        return;
    SendData(MSG_ITEM_BUY{.item_id = item_id});
}

int CSceneBackpackItem::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kItemUseR) return frame.PassTo(this, &CSceneBackpackItem::OnRecvItemUseR);
    return CSceneMainBase::OnGameData(frame);
}

int CSceneBackpackItem::OnRecvItemUseR(const MSG_ITEM_USE_R& msg) {
    if (msg.result == kSuccess) FollowCount(msg.item_id);
    return 1;
}

int CSceneBackpackItem::OnRecvItemUpdateR(const MSG_ITEM_UPDATE_R& msg) {
    CSceneMainBase::OnRecvItemUpdateR(msg);
    FollowCount(msg.item.id);
    return 1;
}

void CSceneBackpackItem::FollowCount(int item_id) {
    if (!BelongsInBackpack(GetBackItem().GetData(item_id))) return RemoveRow(item_id);
    AppendRow(item_id);
    RefreshRows();
}

}  // namespace VQScene
