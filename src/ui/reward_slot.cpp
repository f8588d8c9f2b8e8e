/*
 * Turns a reward into a name and quality, an icon, or a whole filled slot. `DescribeReward`
 * decides whether a reward is known, and the other two rely on it: without a look `SetRewardIcon`
 * draws nothing, and `FillRewardSlot` blanks the label and hides the frames. A slot can be filled
 * again, since each call clears or overwrites what the last one left.
 */
#include "ui/reward_slot.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text_id.h"
#include "core/vq_public.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/item_tables.h"
#include "ui/ui_helper.h"

namespace VQUi {

using engine::Node;
using engine::Sprite;

namespace {

namespace tag {
constexpr int kFirstFrame = 300;
constexpr int kSixthFrame = 305;
constexpr int kText = 400;
constexpr int kIcon = 600;
constexpr int kCrack = 1000;  // In the icon.
}  // namespace tag

Sprite* SetCardIcon(Node* parent, int tag, int card_id, bool cracked) {
    const auto* card = CVQPublic::GetData().cards->GetData(card_id);
    Sprite* head = card ? CUiHelper::SetCardIcon_L(parent, tag, card->picture) : nullptr;
    // The whole of `head && cracked` is the condition. As a child of the head, the crack takes on
    // any scale that the caller gives the head.
    if (Sprite* crack = head && cracked ? Sprite::fromFile(kCrackPicture) : nullptr) {
        crack->setPosition(head->contentSize().center());
        head->addChild(crack, 1, tag::kCrack);
    }
    return head;
}

}  // namespace

std::optional<RewardLook> DescribeReward(const RewardOrDrop& reward) {
    const VQData::CDataManager& data = CVQPublic::GetData();
    switch (reward.type) {
        case RewardOrDrop::kSilver:
            return RewardLook{CVQPublic::GetLString(Text::kSilver), 1};
        case RewardOrDrop::kGold:
            return RewardLook{CVQPublic::GetLString(Text::kGold), 1};
        case RewardOrDrop::kAmount:
            return RewardLook{CVQPublic::GetLString(Text::kExperience), 1};
        case RewardOrDrop::kItem:
            if (const auto* item = data.items->GetData(reward.id)) return RewardLook{item->name, 0};
            break;
        case RewardOrDrop::kPatch:
        case RewardOrDrop::kCard:
            // A fragment has the name and stars of its whole card; the crack on the icon tells
            // them apart.
            if (const auto* card = data.cards->GetData(reward.id)) return RewardLook{card->name, card->star};
            break;
        case RewardOrDrop::kBook:
            if (const auto* book = data.books->GetData(reward.id)) return RewardLook{book->name, book->quality};
            break;
    }
    // An id that its table lacks ends here, as does a type without a case above.
    return std::nullopt;
}

Sprite* SetRewardIcon(Node* parent, int tag, const RewardOrDrop& reward, const IconScales& scales) {
    // Cleared first, so that an unknown reward or a plain amount does not keep the icon of an
    // earlier one.
    CUiHelper::SetSprite(parent, tag, nullptr);
    if (!DescribeReward(reward)) return nullptr;
    const auto scaled = [](Sprite* icon, float scale) {
        if (icon) icon->setScale(scale);
        return icon;
    };
    switch (reward.type) {
        case RewardOrDrop::kSilver:
            return scaled(CUiHelper::SetImageHelper(parent, tag, "data/scene/images/produce/yinliang.png"),
                          scales.money);
        case RewardOrDrop::kGold:
            return scaled(CUiHelper::SetImageHelper(parent, tag, "data/scene/images/produce/yuanbao.png"),
                          scales.money);
        case RewardOrDrop::kItem:
            return scaled(CUiHelper::SetItemIcon_S(parent, tag, reward.id), scales.item);
        case RewardOrDrop::kPatch:
        case RewardOrDrop::kCard:
            return scaled(SetCardIcon(parent, tag, reward.id, reward.type == RewardOrDrop::kPatch), scales.card);
        case RewardOrDrop::kBook:
            return scaled(CUiHelper::SetBookImage_S(parent, tag, reward.id), scales.book);
        case RewardOrDrop::kAmount:
            break;
    }
    return nullptr;
}

void SetGoodsShine(Node* parent, int tag, std::string_view animation) {
    Node* holder = CUiHelper::Child(parent, tag);
    if (!holder) return;
    // The placeholder loses all its children, so it must hold nothing but the shine. The same name
    // again starts the animation afresh.
    holder->removeAllChildren();
    if (animation.empty()) return;
    CUiHelper::InitFrameAnim(holder, fmt::format("data/scene/images/skills/{}.plist", animation), {.repeat = true});
}

bool FillRewardSlot(Node* slot, const RewardOrDrop& reward, const IconScales& scales) {
    if (!slot) return false;
    const std::optional<RewardLook> look = DescribeReward(reward);
    // Frame 305 tells the two kinds of slot apart.
    const int frames = slot->childByTag(tag::kSixthFrame) ? 6 : 5;
    SetRewardIcon(slot, tag::kIcon, reward, scales);
    // Frames count from 1: quality 3 shows 302. With five frames, quality 6 is cut to 5 and shows
    // 304; quality 0 or an unknown reward shows none.
    CUiHelper::SetColor(slot, tag::kFirstFrame, tag::kFirstFrame + frames - 1,
                        look ? std::min(look->quality, frames) : 0);
    CUiHelper::SetLabelString(slot, tag::kText,
                              look ? CVQPublic::GetLString(Text::kNameTimesCount, look->name, reward.count) : "");
    return look.has_value();
}

}  // namespace VQUi
