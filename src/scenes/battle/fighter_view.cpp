/*
 * Draws one side of the battle into a layout that both sides share, finding its nodes by tag.
 * Cards lie in two scroll zones, ready and fight, and each zone has a member list that must keep
 * the same order as its nodes, so both are changed together. InitView measures the slots and must
 * come before the zones are created, and the zones must exist before cards move. The fighter
 * changes its lists before it calls in here, which the counts and the place of a played card
 * depend on.
 */
#include "scenes/battle/fighter_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "scenes/battle/scene_fight.h"

namespace VQScene {

using engine::ActionPtr;
using engine::Node;
using engine::Point;
using engine::Size;
namespace act = engine::act;

namespace {

// Of the player's side; the enemy's lie `kEnemyOffset` higher.
namespace tag {
constexpr int kLeaderPreviewBar = 200;
constexpr int kLeaderBar = 201;
constexpr int kHpBar = 202;
constexpr int kHpTrailBar = 203;
constexpr int kLiveCount = 400;
constexpr int kDeathCount = 401;
constexpr int kHp = 402;
constexpr int kLeader = 403;
constexpr int kName = 404;
constexpr int kLevel = 405;
constexpr int kPortrait = 600;
constexpr int kReadyContainer = 601;
constexpr int kFightContainer = 603;
constexpr int kEffectLayer = 2000;
constexpr int kEnemyOffset = 100;

// For both sides: these lie one fight slot apart.
constexpr int kFirstSlot = 602;
constexpr int kSecondSlot = 900;
}  // namespace tag

constexpr int kEffectZOrder = 200;
constexpr float kNameScale = 0.8;
constexpr float kReadyGap = 20;
constexpr float kZoneClipMargin = 15;
constexpr float kLeaderPerTurn = 8;
constexpr float kDrawSeconds = 0.2;

float Percent(float value, int max) {
    // 30 of 120 gives 25. Values below zero or above the maximum stop at 0 and 100, and a maximum
    // of 0 gives an empty bar.
    return max > 0 ? std::clamp(value * 100 / max, 0.f, 100.f) : 0;
}

void Drop(std::vector<CSceneFight_Member*>& members, const Indices& indices) {
    for (int index : indices) {
        // Entries are blanked first and erased together, so earlier removals do not shift later
        // indices. An index outside the list, such as -1, is skipped.
        if (index >= 0 && index < std::ssize(members)) members[index] = nullptr;
    }
    std::erase(members, nullptr);
}

}  // namespace

Node* CSceneFight_Fighter_View::Part(int own_tag) const {
    // The enemy's health bar, for example, is looked up as 202 + 100 = 302.
    return Child(layout_, own_tag + (own_side_ ? 0 : tag::kEnemyOffset));
}

void CSceneFight_Fighter_View::SetText(int own_tag, std::string_view text) {
    SetLabelString(layout_, own_tag + (own_side_ ? 0 : tag::kEnemyOffset), text);
}

engine::ProgressTimer* CSceneFight_Fighter_View::InitBar(int own_tag) const {
    auto* sprite = dynamic_cast<engine::Sprite*>(Part(own_tag));
    if (own_side_) return InitProgressBar(sprite);
    return InitProgressBarEx(sprite, engine::ProgressTimer::Type::kBar, {1, 1}, {1, 0});
}

void CSceneFight_Fighter_View::InitView(Node* layout) {
    layout_ = layout;
    leader_preview_bar_ = InitBar(tag::kLeaderPreviewBar);
    leader_bar_ = InitBar(tag::kLeaderBar);
    hp_bar_ = InitBar(tag::kHpBar);
    hp_trail_bar_ = InitBar(tag::kHpTrailBar);
    portrait_ = Part(tag::kPortrait);
    effect_layer_ = Part(tag::kEffectLayer);
    // A layout without this layer gets a loose node instead, so the next line has something to act
    // on; it is not added to the layout here.
    if (!effect_layer_) effect_layer_ = engine::make<Node>();
    effect_layer_->setZOrder(kEffectZOrder);

    const auto height_of = [](const Node* node) { return node ? node->contentSize().height : 0; };
    const float ready_height = height_of(Part(tag::kReadyContainer));
    card_size_ = CBattleCardNode::create()->contentSize();
    // Cards are shrunk or enlarged to the height of the ready row. If either height is 0 the scale
    // stays as it was. With a row 100 high and a card of 160 by 200, the scale is 0.5 and the slot
    // 0.5 * 160 + 20 = 100 wide.
    if (ready_height > 0 && card_size_.height > 0) ready_scale_ = ready_height / card_size_.height;
    ready_slot_ = {ready_scale_ * card_size_.width + kReadyGap, ready_height};
    // These tags take no enemy offset, so both sides get the same slot width: slots at x 90 and
    // 250 make it 160.
    fight_slot_ = {GetNodePosition(layout, tag::kSecondSlot).x - GetNodePosition(layout, tag::kFirstSlot).x,
                   height_of(Part(tag::kFightContainer))};
    SetDeathNum(0);
}

void CSceneFight_Fighter_View::SetFighter(CSceneFight_Fighter& fighter, bool refresh) {
    fighter_ = &fighter;
    if (!refresh) return;
    SetName(fighter.GetName());
    SetLv(fighter.GetLevel());
    SetImage(fighter.GetImage());
    // A change of 0 redraws the bar without the flying number.
    SetLd(fighter.GetLeader(), 0, fighter.GetMaxLeader());
    SetHp(fighter.GetCurrentHp(), fighter.GetMaxHp());
    ShowCounts();
}

engine::Ref<VQUi::CVQScrollViewEx> CSceneFight_Fighter_View::CreateZone(int own_container_tag, Size slot) {
    Node* container = Part(own_container_tag);
    // Without a container the zone has no size and no parent, but callers still get an object to
    // work with.
    auto* zone = VQUi::CVQScrollViewEx::create(container ? container->contentSize() : Size{});
    zone->setNodeFixedSize(slot);
    zone->enabledNodeFixedSize(true);
    zone->setNodeTouchDelegate(this);
    zone->setClipsOneAxis(true);  // Cards lunge out of their row.
    zone->setClipMargin(kZoneClipMargin);
    if (container) container->addChild(zone);
    box_.SetScrollViewTouchPriority(zone);
    return zone;
}

void CSceneFight_Fighter_View::CreareReadyZone() {
    if (!ready_zone_) ready_zone_ = CreateZone(tag::kReadyContainer, ready_slot_);
}

void CSceneFight_Fighter_View::CreateFightZone() {
    if (!fight_zone_) fight_zone_ = CreateZone(tag::kFightContainer, fight_slot_);
    fight_zone_->setMoveEnable(false);
}

CBattleCardNode* CSceneFight_Fighter_View::GetCardInReady(int ready_index) const {
    return dynamic_cast<CBattleCardNode*>(ready_zone_->getNode(ready_index));
}

CBattleCardNode* CSceneFight_Fighter_View::GetCardInFight(int index) const {
    return dynamic_cast<CBattleCardNode*>(fight_zone_->getNode(index));
}

Point CSceneFight_Fighter_View::Middle(const Node* node) {
    // The result is in world space; a missing node gives the origin.
    return node ? node->toWorld(node->contentSize().center()) : Point{};
}

Point CSceneFight_Fighter_View::CounterPlace(VQMSG::EBATTLE_AREA area) const {
    return Middle(Part(area == VQMSG::EBATTLE_AREA::kDie ? tag::kDeathCount : tag::kLiveCount));
}

// --- The side's own numbers ---

void CSceneFight_Fighter_View::SetName(std::string_view name) {
    SetText(tag::kName, name);
    if (Node* label = Part(tag::kName)) label->setScale(kNameScale);
}

void CSceneFight_Fighter_View::SetLv(int level) {
    SetText(tag::kLevel, std::to_string(level));
}

void CSceneFight_Fighter_View::SetImage(int picture) {
    engine::Sprite* head = portrait_ && picture > 0 ? GetDownloadableSprite("hero", picture) : nullptr;
    // Leaving before the children are removed keeps the old portrait when there is no new one to
    // show.
    if (!head) return;
    portrait_->removeAllChildren();
    portrait_->setContentSize(head->contentSize());
    portrait_->addChild(head);
    // The portrait has just taken the picture's size, so the picture's centre is also the
    // portrait's.
    head->setPosition(head->contentSize().center());
}

void CSceneFight_Fighter_View::SetHp(int hp, int max_hp) {
    SetText(tag::kHp, fmt::format("{}/{}", std::max(hp, 0), max_hp));
    if (hp_bar_) hp_bar_->setPercentage(Percent(hp, max_hp));
    // The main bar jumps to the new value at once, while the trail bar gets there by an action.
    RunActionImmediately(ActionProgress(hp_trail_bar_, Percent(hp, max_hp)));
}

void CSceneFight_Fighter_View::SetLd(int points, int change, int max) {
    SetText(tag::kLeader, fmt::format("{}/{}", points, max));
    if (leader_bar_) leader_bar_->setPercentage(Percent(points, max));
    // Shows where the points would stand after one more turn's gain: at 40 of 100 the preview
    // reaches 48, and from 92 up it is full.
    if (leader_preview_bar_) leader_preview_bar_->setPercentage(Percent(points + kLeaderPerTurn, max));
    LeaderCheck();
    if (change != 0) RunActionImmediately(ActionLeader(change));
}

void CSceneFight_Fighter_View::SetLiveNum(int count) {
    SetText(tag::kLiveCount, std::to_string(count));
}

void CSceneFight_Fighter_View::SetDeathNum(int count) {
    SetText(tag::kDeathCount, std::to_string(count));
}

void CSceneFight_Fighter_View::ShowCounts() {
    // Announced deaths are shown before the lists change. With 10 alive, 2 dead and 3 announced,
    // the counters read 7 and 5. A fighter must have been set.
    SetDeathNum(fighter_->GetDieSize() + fighter_->GetHuiheDieCount());
    SetLiveNum(fighter_->GetLiveSize() - fighter_->GetHuiheDieCount());
}

// --- The zones ---

void CSceneFight_Fighter_View::AddIdleToReady(Member& member) {
    CBattleCardNode* card = CBattleCardNode::create();
    card->setScale(ready_scale_);
    member.SetRenderNode(card);
    // Must follow SetRenderNode, which hands over the node but none of the member's values.
    member.UpdateToNode();
    ready_members_.push_back(&member);
    ready_zone_->addNode(card);
    LeaderCheck();
    if (own_side_) box_.OnAddIdleToReady();
    RunOpAction(ready_zone_->moveNodeInView(ready_zone_->nodeCount() - 1));
}

void CSceneFight_Fighter_View::AddFightCard(Member& member, int index) {
    CBattleCardNode* card = CBattleCardNode::create();
    card->SetPosition(fight_slot_.center());
    // From here on the member's changes go to this card and no longer to the one in the ready row.
    member.SetRenderNode(card);
    member.UpdateToNode();
    // `index` must lie between 0 and the present size, since it becomes an insert position.
    fight_members_.insert(fight_members_.begin() + index, &member);
    fight_zone_->insertNode(card, index);
}

// The card takes the place that the side gives it, ahead of other picks, whatever the player had picked first.
void CSceneFight_Fighter_View::AddReadyToFight(int ready_index) {
    if (!IsReadyExist(ready_index)) return;
    // The fighter has already moved the member, so its count includes this card and the last place
    // is the card's own.
    const int place = fighter_->GetFightSize() - 1;
    // A pick already in its place is left alone. Otherwise it is taken out and put in again: with
    // two settled cards and picks A, B at 2 and 3, playing B gives place 2, and A slides to 3.
    if (const int picked = PickedIndex(ready_index); picked != place) {
        Drop(fight_members_, {picked});
        fight_zone_->removeNodeAtIndex(picked, true);
        AddFightCard(*ready_members_[ready_index], place);
    }
    // Only now, since the lines above still look the member up by its ready index.
    Drop(ready_members_, {ready_index});
    ready_zone_->removeNodeAtIndex(ready_index, false);
}

void CSceneFight_Fighter_View::AddReadyToDie(const Indices& ready_indices) {
    for (int ready_index : ready_indices) {
        // Looked up afresh for each card, because every removal shifts the picks behind it. The
        // ready list stays whole until the loop ends, so the ready indices remain valid.
        const int picked = PickedIndex(ready_index);
        Drop(fight_members_, {picked});
        fight_zone_->removeNodeAtIndex(picked, true);
    }
    Drop(ready_members_, ready_indices);
    ready_zone_->removeNode(ready_indices, true);
}

void CSceneFight_Fighter_View::AddFightToIdle(const Indices& indices) {
    Drop(fight_members_, indices);
    fight_zone_->removeNode(indices, true);
}

void CSceneFight_Fighter_View::AddFightToDie(const Indices& indices) {
    Drop(fight_members_, indices);
    fight_zone_->removeNode(indices, false);
}

ActionPtr CSceneFight_Fighter_View::ActionRemoveReady(const Indices& ready_indices) const {
    // Only hands out the zone's action; the member list keeps its entries until AddReadyToDie
    // drops them.
    return ready_zone_->removeNodeAction(ready_indices);
}

ActionPtr CSceneFight_Fighter_View::ActionRemoveFight(const Indices& indices) const {
    return fight_zone_->removeNodeAction(indices);
}

ActionPtr CSceneFight_Fighter_View::ActionMoveIdleToReady() const {
    // Moves nothing itself: it holds a sequence for 0.2 seconds, while AddIdleToReady does the
    // drawing.
    return act::wait(kDrawSeconds);
}

// --- The fighting cards ---

void CSceneFight_Fighter_View::SetAddHp(int index, int hp) {
    // `hp` is the number to show, not an amount to add.
    if (CBattleCardNode* card = GetCardInFight(index)) card->SetHp(hp);
}

void CSceneFight_Fighter_View::SetAddAttact(int index, int attack) {
    if (CBattleCardNode* card = GetCardInFight(index)) card->SetAttack(attack);
}

void CSceneFight_Fighter_View::AddBuff(int index, int buff_id) {
    if (CBattleCardNode* card = GetCardInFight(index)) card->AddBuff(buff_id);
}

void CSceneFight_Fighter_View::RemoveBuff(int index, int buff_id) {
    if (CBattleCardNode* card = GetCardInFight(index)) card->RemoveBuff(buff_id);
}

void CSceneFight_Fighter_View::UpdateBuff() {
    // Ends at the first index without a card.
    for (int index = 0; CBattleCardNode* card = GetCardInFight(index); ++index) card->UpdateBuff();
}

void CSceneFight_Fighter_View::SetOneCardZOrderUp(int index) {
    if (!GetCardInFight(index)) return;
    for (int other = 0; other < fight_zone_->nodeCount(); ++other) {
        // Every other card is put back behind, so one call also undoes the one before.
        GetCardInFight(other)->setZOrder(other == index ? kInFrontZOrder : kBehindZOrder);
    }
}

void CSceneFight_Fighter_View::SetFightZOrder(int z_order) {
    // Orders the whole fight row among the layout's nodes, whereas SetOneCardZOrderUp orders cards
    // within the row.
    if (Node* container = Part(tag::kFightContainer)) container->setZOrder(z_order);
}

}  // namespace VQScene
