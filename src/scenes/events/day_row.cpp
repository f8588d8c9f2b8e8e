/*
 * Fills a layout with one day of a reward list. `ShowIn` puts in the number, shows the mark that
 * fits the state, sets up the claim button and then goes through the slots, drawing each as a
 * plain reward, as a treasure box or not at all. The helpers find a slot's parts by adding its
 * index to the first tag of each kind.
 */
#include "scenes/events/day_row.h"

#include <fmt/format.h>

#include "core/text_id.h"
#include "core/vq_public.h"
#include "engine/director.h"
#include "engine/files.h"
#include "scenes/events/reward_display.h"
#include "ui/reward_slot.h"
#include "ui/ui_helper.h"

namespace VQScene {

using engine::Node;
using VQMSG::GiftState;
using Ui = VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kClaim = 1002;
constexpr int kDay = 200;
constexpr int kClaimable = 210;
constexpr int kClaimed = 211;
constexpr int kWaiting = 212;

// The four kinds of parts lie a hundred tags apart, so the slots never run into each other: slot 2
// has its icon at 203, count at 303, name at 403 and socket at 503.
constexpr int kFirstIcon = 201;
constexpr int kFirstCount = 301;
constexpr int kFirstName = 401;
constexpr int kFirstSocket = 501;
constexpr int kCountGround = 1;  // in a count
constexpr int kCountLabel = 2;
}  // namespace tag

constexpr int kSlots = 5;
constexpr float kCountPadding = 12;
constexpr VQUi::DigitFont kDayDigits{"data/scene/lyoResources/activityNew.plist", "activitySpNum_%d.png", -10};

// The digits and the word for "day", centred on their own origin.
Node* GetTimesSprite(int day) {
    Node* line = engine::make<Node>();
    // The digits end where the word begins, so they have to be laid out first.
    const float digits_end = Ui::AddDigits(line, kDayDigits, std::to_string(day));
    if (engine::Sprite* word = Ui::GetSpriteByPlist(kDayDigits.sheet, "dayCanGet.png")) {
        const engine::Size size = word->contentSize();
        word->setAnchor({0, 0.5f});
        word->setPosition({digits_end, size.height / 2});
        line->addChild(word);
        // The anchor is a share of the content size, so the size has to span both parts. With
        // digits up to 40 and a word 60 wide, the line is 100 wide and is centred on 50.
        line->setContentSize({digits_end + size.width, size.height});
    }
    line->setAnchor({0.5f, 0.5f});
    return line;
}

void ShowCount(Node* holder, int count) {
    // The number goes in before the width is read, because the ground is fitted to the new text: a
    // label 30 wide gets a ground of 42.
    Ui::SetLabelNumber(holder, tag::kCountLabel, count);
    const Node* label = Ui::Child(holder, tag::kCountLabel);
    Node* ground = Ui::Child(holder, tag::kCountGround);
    if (label && ground)
        ground->setContentSize({label->contentSize().width + kCountPadding, ground->contentSize().height});
}

void ShowReward(Node* root, int slot, const RewardOrDrop& reward) {
    SetFramedRewardIcon(root, tag::kFirstIcon + slot, reward, kDayRowScales);
    ShowCount(Ui::Child(root, tag::kFirstCount + slot), reward.count);
    // A reward that cannot be described takes the name of a default look, so the row is still
    // filled.
    Ui::SetLabelString(root, tag::kFirstName + slot, VQUi::DescribeReward(reward).value_or(VQUi::RewardLook()).name);
}

// A box goes by that plain name, and has a picture of its own.
void ShowBox(Node* root, int slot, int box_id) {
    // The icon is set up with a reward that has nothing but a type; the box's own picture is then
    // added to it as a child.
    SetFramedRewardIcon(root, tag::kFirstIcon + slot, {RewardOrDrop::kAmount}, kDayRowScales);
    std::string picture = fmt::format("data/scene/images/box/{}.png", box_id);
    // Not each box id needs a picture file: one without it falls back to a shared picture.
    if (!engine::director().files().exists(picture)) picture = "data/scene/images/produce/30001.png";
    Node* icon = Ui::Child(root, tag::kFirstIcon + slot);
    if (engine::Sprite* box = icon ? engine::Sprite::fromFile(picture) : nullptr) {
        box->setScale(kDayRowScales.icon.money);
        icon->addChild(box);
    }
    // The count is fixed because `ShowIn` sends only entries with a count of 1 here.
    ShowCount(Ui::Child(root, tag::kFirstCount + slot), 1);
    Ui::SetLabelString(root, tag::kFirstName + slot, CVQPublic::GetLString(Text::kTreasureBox));
}

}  // namespace

void DayRow::ShowIn(Node* root) const {
    if (Node* number = Ui::Child(root, tag::kDay)) {
        number->removeAllChildren();
        number->addChild(GetTimesSprite(day));
    }

    const bool claimable = state == GiftState::kClaimable;
    const bool claimed = state == GiftState::kClaimed;
    Ui::VisableNode(root, tag::kClaimable, claimable);
    Ui::VisableNode(root, tag::kClaimed, claimed);
    // Waiting stands for whatever is neither claimable nor claimed, so that exactly one of the
    // three marks is switched on.
    Ui::VisableNode(root, tag::kWaiting, !claimable && !claimed);
    Ui::InitMenuItemEx(Ui::Child(root, tag::kMenu), tag::kClaim, on_claim);
    Ui::EnableMenuItem(Ui::Child(root, tag::kMenu), tag::kClaim, claimable);

    const RewardList list = ListRewards(rewards);
    // Runs over all the slots and not just the rewards, so that the rest are hidden: three rewards
    // leave slots 3 and 4 empty. Rewards past the fifth are not drawn.
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool filled = slot < std::ssize(list);
        for (int first : {tag::kFirstIcon, tag::kFirstCount, tag::kFirstName, tag::kFirstSocket})
            Ui::VisableNode(root, first + slot, filled);
        if (!filled) continue;
        // The box is recognised in the list by type, id and count together. The same id with a
        // count of 2 is drawn as an ordinary item.
        if (list[slot] == RewardOrDrop{RewardOrDrop::kItem, rewards.box_id, 1}) {
            ShowBox(root, slot, rewards.box_id);
        } else {
            ShowReward(root, slot, list[slot]);
        }
    }
}

}  // namespace VQScene
