// Touches on a side's zones: picking the cards that are to fight, and looking at a card.
#include <algorithm>

#include "data/saturate.h"
#include "scenes/battle/battle_effects.h"
#include "scenes/battle/fighter_view.h"
#include "scenes/battle/scene_fight.h"
#include "ui/boxes/card_info_box.h"

namespace VQScene {

using engine::ActionPtr;
using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kGlow = 5000;  // In a ready card.
}  // namespace tag

constexpr std::string_view kGlowSheet = "data/scene/images/skills/handcard.plist";
// Lies below every valid index, so it cannot be mistaken for a position in fight_members_.
constexpr int kNotPicked = -1;
constexpr float kHopPauseSeconds = 0.075;
constexpr float kHopSeconds = 0.035;
// Distance per second: a flight over 900 units takes 900 / 4500 = 0.2 seconds.
constexpr float kFlightSpeed = 4500;

ActionPtr Hop(float seconds, Point position, float scale) {
    return act::spawn({act::moveTo(seconds, position), act::scaleTo(seconds, scale)});
}

}  // namespace

// A drag, a running operation or a forbidden side swallows the touch. A card in the fight zone, on
// the other side or outside the player's turn is only looked at; otherwise the touch picks a ready
// card or takes the pick back. A card that costs exactly the points left can still be picked, and
// one that costs more gets no reaction.
void CSceneFight_Fighter_View::OnNodeTouch(VQUi::CVQScrollViewEx& zone, int index) {
    if (zone.WasDragged() || busy_ || forbidden_) return;
    if (&zone == fight_zone_) return ShowFightCardInfo(index);
    if (!own_side_ || !box_.AwaitsPlayer()) return ShowReadyCardInfo(index);

    if (IsReadyInFight(index)) {
        // ActionDown looks up the fight card and takes its face away, so it has to come before
        // Down removes that card.
        RunOpAction(ActionDown(index));
        Down(index);
    } else if (IsReadyExist(index) && ready_members_[index]->GetLeader() <= fighter_->GetLeader()) {
        // Here the order is the reverse: ActionUp animates a fight card that exists only once Up
        // has added it.
        Up(index);
        RunOpAction(ActionUp(index));
    }
}

// Lets the cards glow that the player can afford.
void CSceneFight_Fighter_View::LeaderCheck() {
    if (!own_side_) return;
    for (int index = 0; index < std::ssize(ready_members_); ++index) {
        CBattleCardNode* card = GetCardInReady(index);
        const bool affordable = ready_members_[index]->GetLeader() <= fighter_->GetLeader();
        Node* glow = card->childByTag(tag::kGlow);
        if (!glow && affordable) {
            // Made the first time the card is affordable, then kept under its tag and only shown
            // or hidden.
            glow = InitFrameAnim(card, kGlowSheet, {.delay = kEffectFrameSeconds, .repeat = true});
            if (!glow) return;
            glow->setTag(tag::kGlow);
            // Offsets the scale of ready cards: with a ready_scale_ of 0.5 the glow is scaled by
            // 2.
            glow->setScale(1 / ready_scale_);
        }
        if (glow) glow->setVisible(affordable && !IsReadyInFight(index));
    }
}

// Compares member pointers, so two cards with equal values stay distinct. The result indexes
// fight_members_ and fight_zone_ alike, which is why both must change together.
int CSceneFight_Fighter_View::PickedIndex(int ready_index) const {
    if (!IsReadyExist(ready_index)) return kNotPicked;
    const auto picked = std::ranges::find(fight_members_, ready_members_[ready_index]);
    return picked == fight_members_.end() ? kNotPicked : static_cast<int>(picked - fight_members_.begin());
}

bool CSceneFight_Fighter_View::IsReadyInFight(int ready_index) const {
    return PickedIndex(ready_index) != kNotPicked;
}

// Does nothing for a bad index or a card already picked, so a card is never paid for twice. It
// does not test whether the points suffice; OnNodeTouch does that first.
void CSceneFight_Fighter_View::Up(int ready_index) {
    if (!IsReadyExist(ready_index) || IsReadyInFight(ready_index)) return;
    Member& member = *ready_members_[ready_index];
    AddFightCard(member, std::ssize(fight_members_));
    const int64_t cost = member.GetLeader();
    // SetLeader takes the new total and the signed change: with 7 points and a cost of 3 it gets 4
    // and -3. The 64-bit cost keeps the subtraction from overflowing before it is saturated.
    fighter_->SetLeader(std::max(0, VQData::Saturate(fighter_->GetLeader() - cost)), VQData::Saturate(-cost));
}

void CSceneFight_Fighter_View::Down(int ready_index) {
    const int picked = PickedIndex(ready_index);
    if (picked == kNotPicked) return;
    Member& member = *ready_members_[ready_index];
    fight_members_.erase(fight_members_.begin() + picked);
    // Same index as the erase above, so the list and the zone stay in step.
    fight_zone_->removeNodeAtIndex(picked, true);
    // The fight card is gone, so the member goes back to being drawn by its ready card.
    member.SetRenderNode(GetCardInReady(ready_index));
    const int refunded = VQData::Saturate(int64_t{fighter_->GetLeader()} + member.GetLeader());
    // The total stops at the maximum while the change is passed in full: 9 of 10 points plus a
    // refund of 3 gives 10 and 3.
    fighter_->SetLeader(std::min(fighter_->GetMaxLeader(), refunded), member.GetLeader());
}

// Walks the ready cards rather than the fight list, because Down erases from the latter. Fighting
// cards that are not in the ready zone stay where they are.
void CSceneFight_Fighter_View::CancelPicks() {
    for (int index = 0; index < std::ssize(ready_members_); ++index) {
        if (!IsReadyInFight(index)) continue;
        RunActionImmediately(ActionColor(index, false));
        Down(index);
    }
}

// Sends positions in the ready zone, in the order of the fight list, and leaves out fighters that
// are not ready cards. With A, B, C ready and X, C, A fighting, the request holds 2, 0.
VQMSG::MSG_FIGHT_READY_WAIT CSceneFight_Fighter_View::SendOpResult() const {
    VQMSG::MSG_FIGHT_READY_WAIT request;
    for (const Member* member : fight_members_) {
        const auto ready = std::ranges::find(ready_members_, member);
        if (ready != ready_members_.end()) request.ready_indices.Add(static_cast<int>(ready - ready_members_.begin()));
    }
    return request;
}

// --- The animations of a pick ---

ActionPtr CSceneFight_Fighter_View::ActionUp(int ready_index) {
    // The card must already be in the fight zone. Without a face the result is null, and
    // RunOpAction then leaves touches open.
    const int picked = PickedIndex(ready_index);
    Node* face = Face(GetCardInFight(picked));
    if (!face) return nullptr;
    Point shift;
    const ActionPtr scroll = fight_zone_->moveNodeInView(picked, &shift);
    const Point rest = face->position();
    // The face starts over the ready card, set off by the distance the zone is about to scroll, so
    // that it lies exactly there when the hop begins.
    face->setPosition(face->parent()->toLocal(Middle(Face(GetCardInReady(ready_index))) - shift));
    face->setScale(ready_scale_);
    face->setVisible(false);  // While the zone scrolls, it would drift across the ready cards.
    const ActionPtr hop = act::sequence(
        {act::show(), act::wait(kHopPauseSeconds), Hop(kHopSeconds, rest, kFightScale), act::wait(kHopPauseSeconds)});
    return act::sequence({scroll, act::spawn({ActionColor(ready_index, true), act::on(face, hop)})});
}

// The face hops back on the effect layer, so its card can leave the zone at once and the indices stay true.
ActionPtr CSceneFight_Fighter_View::ActionDown(int ready_index) {
    const int picked = PickedIndex(ready_index);
    Node* face = Face(GetCardInFight(picked));
    if (!face) return ActionColor(ready_index, false);
    // Worked out while the face still has its old parent; after addChild its middle would be
    // measured from the effect layer.
    face->setPosition(effect_layer_->toLocal(Middle(face)));
    effect_layer_->addChild(face);
    const Point home = effect_layer_->toLocal(Middle(Face(GetCardInReady(ready_index))));
    const ActionPtr hop =
        act::sequence({act::wait(kHopPauseSeconds), Hop(kHopSeconds, home, ready_scale_), act::removeSelf()});
    return act::spawn({ActionColor(ready_index, false), act::on(face, hop), ActionCloseUpBehind(picked)});
}

// The zone puts the cards behind the leaving one in their new places at once, so each slides there from its old one.
ActionPtr CSceneFight_Fighter_View::ActionCloseUpBehind(int index) const {
    engine::Actions from_old_places;
    for (int behind = index + 1; Node* card = fight_zone_->getNode(behind); ++behind) {
        // Records each position while the leaving card still holds its index. The move of zero
        // seconds puts the card back there after the removal, before the slide starts.
        from_old_places.push_back(act::on(card, act::moveTo(0, card->position())));
    }
    return act::sequence({act::spawn(std::move(from_old_places)), fight_zone_->moveBehindNodeAction(index)});
}

// Moves a card without touching the points, and returns the action for the caller to run. A card
// the player has already picked is not added again; its existing fight card flies instead.
ActionPtr CSceneFight_Fighter_View::ActionMoveReadyToFight(int ready_index) {
    Node* ready_face = Face(GetCardInReady(ready_index));
    if (!ready_face) return nullptr;
    if (!IsReadyInFight(ready_index)) AddFightCard(*ready_members_[ready_index], std::ssize(fight_members_));
    Node* face = Face(GetCardInFight(PickedIndex(ready_index)));
    const Point rest = face->position();
    face->setPosition(face->parent()->toLocal(Middle(ready_face)));
    face->setScale(ready_scale_);
    // Greyed at once, not after the delay that ActionColor has.
    OnColorCallback(*GetCardInReady(ready_index), true);
    const float seconds = (rest - face->position()).length() / kFlightSpeed;
    return act::on(face, act::sequence({Hop(seconds, rest, kFightScale), act::wait(0.1)}));
}

ActionPtr CSceneFight_Fighter_View::ActionColor(int ready_index, bool grey) {
    // The card may be removed before the delay is over, hence the weak reference.
    const auto recolour = [this, card = engine::Weak(GetCardInReady(ready_index)), grey] {
        if (card) OnColorCallback(*card, grey);
    };
    return act::sequence({act::wait(0.1), act::call(recolour), act::wait(0.2)});
}

void CSceneFight_Fighter_View::OnColorCallback(CBattleCardNode& card, bool grey) {
    SetNodeGray(&card, saved_shaders_, grey);
    // Up or Down has changed the points and the picks by now, so the glow of all ready cards is
    // worked out anew.
    LeaderCheck();
}

void CSceneFight_Fighter_View::RunOpAction(ActionPtr action) {
    // Returns before busy_ is set, since without an action no callback would follow.
    if (!action) return;
    busy_ = true;
    RunActionImmediately(act::sequence({std::move(action), act::call([this] { OnOpActionCallback(); })}));
}

void CSceneFight_Fighter_View::RunActionImmediately(ActionPtr action) {
    if (action) effect_layer_->runAction(std::move(action));
}

// --- Card info ---

void CSceneFight_Fighter_View::ShowReadyCardInfo(int ready_index) {
    if (IsReadyExist(ready_index)) ShowCard(*ready_members_[ready_index]);
}

void CSceneFight_Fighter_View::ShowFightCardInfo(int index) {
    // A fallen card keeps its place, unseen, until the next turn.
    const CBattleCardNode* card = GetCardInFight(index);
    // The null test also guards the index into fight_members_, which runs parallel to the zone.
    if (card && card->isVisible()) ShowCard(*fight_members_[index]);
}

void CSceneFight_Fighter_View::ShowCard(const Member& member) {
    auto* info = VQBox::Open(VQBox::CVQBoxCardInfo::Create([this] { OnCloseCardInfo(); }), &box_);
    // Nothing is locked until the box is open; otherwise no closing callback would come to resume
    // the playback and the touches.
    if (!info) return;
    box_.SetIsStopHandleMsg(true);
    busy_ = true;
    info->SetViewDelegate(this);
    info->SetOwned(true);
    info->SetName(member.GetName());
    info->SetImage(member.GetImageId());
    info->SetAttack(member.GetAp());
    info->SetHp(member.GetMaxHp());
    info->SetExp(0);
    info->SetLeader(member.GetLeader());
    info->SetLv(member.GetLv());
    info->SetCardStar(member.GetStar());
    info->SetWeapon(member.GetJob());
    for (const VQMSG::_FBOOK& book : member.GetBooks()) {
        // An ordinary card's books are shown one level lower, so level 3 appears as 2. A hero's
        // keep their level, but those that IsKezhiSkill accepts are left out.
        if (!member.IsHero()) {
            info->AddBook({.level = book.level - 1, .book_id = book.book_id});
        } else if (!IsKezhiSkill(book.book_id)) {
            info->AddBook(book);
        }
    }
}

void CSceneFight_Fighter_View::OnCloseCardInfo() {
    box_.SetIsStopHandleMsg(false);
    busy_ = false;
}

}  // namespace VQScene
