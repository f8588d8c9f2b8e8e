/*
 * Draws the small card's numbers as digit pictures and keeps a looping animation, with a badge,
 * for each buff. The fighter chooses the colours of the HP and attack digits at the moment a
 * number is set, so `SetMember` goes before them: it redraws nothing. `buffs_` ties a buff's id to
 * its picture and the rounds left; adding and removing both change it and then line the badges up
 * anew, while `UpdateBuff` counts it down.
 */
#include "ui/nodes/battle_card_node.h"

#include <fmt/format.h>

#include "data/book_tables.h"
#include "data/data_manager.h"

namespace VQScene {

namespace act = engine::act;

namespace {

constexpr std::string_view kDigitSheet = "data/scene/images/font/battleSmallNum.plist";
constexpr std::string_view kPlainDigits = BattleCardMember::kPlainDigits;
constexpr std::string_view kLeadershipDigits = "cardsS-%d.png";
constexpr engine::Point kCentre{0.5, 0.5};

constexpr std::string_view kBadgeSheet = "data/scene/images/effect/badges.plist";
constexpr engine::Point kFirstBadge{52, 38};  // From the middle of the card.
constexpr float kBadgeSize = 28;
constexpr int kBadgesPerColumn = 3;

}  // namespace

CBattleCardNode::CBattleCardNode() {
    LoadLayout("cardItemLayerNewBattle");
}

void CBattleCardNode::addChild(Node* child, int z_order, int tag) {
    if (!child) return;
    child->setIgnoresAnchor(false);
    // Set before the root's anchor point is read below, because `LoadLayout` adds the root itself:
    // at 138 by 176 it then stands at {69, 88}.
    child->setAnchor(kCentre);
    if (GetNode()) child->setPosition(GetNode()->anchorInPoints());
    CardNode::addChild(child, z_order, tag);
}

void CBattleCardNode::SetHp(int hp) {
    ShowNumber({kHpTag, {22.5, 13}}, {kDigitSheet, member_ ? member_->GetHPNumIMGName() : kPlainDigits}, hp);
}

void CBattleCardNode::SetAttack(int attack) {
    ShowNumber({kAttackTag, {115, 13}}, {kDigitSheet, member_ ? member_->GetAPNumIMGName(attack) : kPlainDigits},
               attack);
}

void CBattleCardNode::SetLeader(int leadership) {
    ShowNumber({.tag = kLeadershipTag, .position = {77.6, 10}, .centred = false}, {kDigitSheet, kLeadershipDigits},
               leadership);
}

void CBattleCardNode::SetLv(int level) {
    ShowNumber({kLevelTag, {120.5, 158}}, {kDigitSheet, kPlainDigits}, level);
}

void CBattleCardNode::AddBuff(int buff_id, float delay) {
    const auto* row = GetData().effects->GetData(buff_id);
    if (!row || !GetNode()) return;
    // The map holds its pictures weakly, so overwriting the entry would leave the old animation
    // playing on the card.
    RemoveBuff(buff_id);
    const std::string sheet = fmt::format("data/scene/images/effect/buff-{}.plist", row->animation);
    Node* picture = InitFrameAnim(GetNode(), sheet, {.delay = 0.05f, .repeat = true});
    buffs_[buff_id] = {picture, row->rounds};
    if (!picture) return;

    picture->setPosition(GetNode()->contentSize().center());
    // As a child of the picture, the badge is hidden and removed along with it.
    picture->addChild(GetSpriteByPlist(kBadgeSheet, fmt::format("badge-{}.png", row->animation)));
    LineUpBadges();
    if (delay > 0) {
        picture->setVisible(false);
        picture->runAction(act::sequence({act::wait(delay), act::show()}));
    }
}

void CBattleCardNode::RemoveBuff(int buff_id) {
    const auto buff = buffs_.extract(buff_id);
    if (buff && buff.mapped().picture) buff.mapped().picture->removeFromParent();
    LineUpBadges();
}

// In columns down the right edge, between the level and the weapon.
void CBattleCardNode::LineUpBadges() {
    int place = 0;
    for (const auto& [buff_id, buff] : buffs_) {
        if (!buff.picture) continue;
        // Three to a column, the next column to the left: place 4 is offset {1, 1}, which puts the
        // badge at {52 - 28, 38 - 28} = {24, 10} from the middle.
        const engine::Point offset{place / kBadgesPerColumn, place % kBadgesPerColumn};
        for (Node* badge : buff.picture->children()) {
            badge->setPosition(buff.picture->contentSize().center() + kFirstBadge - offset * kBadgeSize);
        }
        ++place;
    }
}

void CBattleCardNode::UpdateBuff() {
    std::vector<int> spent;
    for (auto& [buff_id, buff] : buffs_) {
        // With 3 rounds a buff is counted to 2, then to 1, and goes at the third call.
        if (buff.rounds_left <= 1) {
            spent.push_back(buff_id);
        } else {
            --buff.rounds_left;
        }
    }
    // `RemoveBuff` erases from the map, which must not happen while the loop above walks it.
    for (int buff_id : spent) RemoveBuff(buff_id);
}

}  // namespace VQScene
