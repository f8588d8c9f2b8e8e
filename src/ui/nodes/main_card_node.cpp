/*
 * Draws the big card, with its numbers as digit pictures and its name either in labels or as a
 * painted picture. `ShowNameOf` sends cards of the table to the painted name, while a plain text,
 * such as the hero's name, goes to the labels.
 */
#include "ui/nodes/main_card_node.h"

#include <fmt/format.h>

#include "data/card_tables.h"

namespace VQScene {

namespace {

namespace tag {
constexpr int kNameHolder = 704;
constexpr int kNamePicture = 12345;
}  // namespace tag

constexpr std::string_view kDigitSheet = "data/scene/images/font/battleBigNum.plist";
constexpr VQUi::DigitFont kBigDigits{kDigitSheet, "cardB-%d.png"};
constexpr VQUi::DigitFont kSmallDigits{kDigitSheet, "cardS-%d.png"};

}  // namespace

CMainCardNode::CMainCardNode() {
    LoadLayout("cardItemLayerNew");
}

void CMainCardNode::SetName(std::string_view name) {
    CardNode::SetName(name);
    SetSprite(GetNode(), tag::kNameHolder, nullptr);
}

void CMainCardNode::SetName(int card_id) {
    auto* picture = engine::Sprite::fromFile(fmt::format("data/scene/images/cardBigName/{}.png", card_id));
    // Checked before anything changes: where an id has no painted name, the name that stood there
    // stays.
    if (!picture) return;
    picture->setTag(tag::kNamePicture);
    SetSprite(GetNode(), tag::kNameHolder, picture);
    ShowNameLabels(false);
}

void CMainCardNode::ShowNameOf(const VQData::CardRow& row) {
    // The id selects the `int` overload, hence the painted name.
    SetName(row.id);
}

void CMainCardNode::SetAttack(int attack) {
    ShowNumber({kAttackTag, {465, 52}}, kBigDigits, attack);
}

void CMainCardNode::SetHp(int hp) {
    ShowNumber({kHpTag, {93, 52}}, kBigDigits, hp);
}

void CMainCardNode::SetLv(int level) {
    ShowNumber({kLevelTag, {485, 635}}, kBigDigits, level);
}

void CMainCardNode::SetLeader(int leadership) {
    ShowNumber({.tag = kLeadershipTag, .position = {310, 40}, .centred = false}, kSmallDigits, leadership);
}

}  // namespace VQScene
