// What flies over a side: numbers, words, and the tokens of fallen cards.
#include "scenes/battle/battle_effects.h"
#include "scenes/battle/fighter_view.h"

namespace VQScene {

using engine::ActionPtr;
using engine::Node;
using engine::Point;
using engine::Rect;
namespace act = engine::act;

namespace {

constexpr int kEffectOnCardZOrder = 10;
constexpr int kNumberZOrder = 999;
constexpr float kBarSeconds = 0.2;
constexpr float kDeathFrameSeconds = 1.0f / 72;
constexpr float kTokenSeconds = 0.3;
// From a portrait, towards the middle of the screen.
constexpr Point kOwnHeroNumberOffset{50, 50};
constexpr Point kEnemyHeroNumberOffset{-100, -50};
// How large a number grows in its flight (the layout's "RunNumber"), and the room left between two at that size.
constexpr float kFlightLargestScale = 1.5;
constexpr float kNumberGap = 4;

// How a number flies when the layout of its flight is missing.
ActionPtr PlainFlight(Node* parent, Node* number, Point position) {
    // The number joins the layer as soon as the flight is built and stays hidden until the action
    // runs. It then rises 150 over 0.7 seconds in all, pauses included, and removes itself.
    parent->addChild(number, kNumberZOrder);
    number->setPosition(position);
    number->setVisible(false);
    return act::on(number, act::sequence({act::show(), act::wait(0.15), act::moveBy(0.4, {0, 150}), act::wait(0.15),
                                          act::removeSelf()}));
}

}  // namespace

// Null for a null node, so callers may pass the face of a card that is not there. The effect is
// placed in the node's own coordinates and moves along with it.
ActionPtr CSceneFight_Fighter_View::ActionEffectOn(Node* node, const VQUi::FrameAnim& effect) {
    return node ? PlayEffect(effect, node, node->contentSize().center(), kEffectOnCardZOrder) : nullptr;
}

ActionPtr CSceneFight_Fighter_View::ActionProgress(engine::ProgressTimer* bar, float percent) {
    return act::on(bar, act::progressTo(kBarSeconds, percent));
}

ActionPtr CSceneFight_Fighter_View::ActionMoveFont(Point world, int number) {
    return ActionFlyNumber(world, CSceneFight_FontShow::CreateWithNormal(number));
}

ActionPtr CSceneFight_Fighter_View::ActionFlyNumber(Point world, Node* number) {
    // The place is fixed when the action is built. If the card will scroll before the number
    // shows, the caller has to add that shift to `world`.
    const Point position = effect_layer_->toLocal(world);
    const ActionPtr flight = ActionRunNumber(effect_layer_, number, position, kNumberZOrder);
    // `PlainFlight` adds the number to the layer itself, so this relies on a null flight having
    // left the number without a parent.
    return flight ? flight : PlainFlight(effect_layer_, number, position);
}

ActionPtr CSceneFight_Fighter_View::ActionLeader(int change) {
    if (!leader_bar_) return nullptr;
    Node* number = CSceneFight_FontShow::CreateWithNormal(change);
    // The number must exist before its place is known, because the widths of its glyphs decide the
    // shift.
    return ActionFlyNumber(Middle(leader_bar_) + Point{LeaderNumberShift(*number), 0}, number);
}

// The first change flies from the bar's middle. One that comes while others are still in the air, as a loss and a gain
// of the same moment, flies beside them, on the side where it need go less far, so that each can be read.
float CSceneFight_Fighter_View::LeaderNumberShift(Node& number) {
    // A number counts as in the air while it exists and is running. `ActionLeader` therefore sends
    // each one off before the next asks for its shift; one not yet on the layer would be dropped
    // here.
    std::erase_if(leader_numbers_,
                  [](const LeaderNumber& flying) { return !flying.number || !flying.number->isRunning(); });
    float left = 0;
    float right = 0;
    // The edges are measured from the number's origin at its largest size: glyphs from -20 to 20
    // take up -30 to 30. Starting from 0 keeps the origin inside the span even if all glyphs lie
    // on one side.
    for (const Node* glyph : number.children()) {
        const Rect box = glyph->boundingBox();
        left = std::min(left, box.left() * kFlightLargestScale);
        right = std::max(right, box.right() * kFlightLargestScale);
    }
    float shift = 0;
    if (!leader_numbers_.empty()) {
        float row_left = leader_numbers_.front().left;
        float row_right = leader_numbers_.front().right;
        for (const LeaderNumber& flying : leader_numbers_) {
            row_left = std::min(row_left, flying.left);
            row_right = std::max(row_right, flying.right);
        }
        // Both shifts clear the whole row. With -30 to 30 in the air and a new number as wide,
        // they are 64 and -64, and the tie goes right, to 34 to 94. A third such number would need
        // 128 to the right but only 64 to the left, so it takes -64.
        const float to_right = row_right + kNumberGap - left;
        const float to_left = row_left - kNumberGap - right;
        shift = to_right <= -to_left ? to_right : to_left;
    }
    // The edges are stored with the shift included, so the next number can compare them directly,
    // all from the bar's middle.
    leader_numbers_.push_back({&number, shift + left, shift + right});
    return shift;
}

// Does not filter a change of 0; callers that want no number for it test it first. The number
// starts a third of the card's width left of its middle.
ActionPtr CSceneFight_Fighter_View::ActionShowBeDamage(int index, int hp_change, Point shift) {
    const Node* face = Face(GetCardInFight(index));
    return face ? ActionMoveFont(Middle(face) + shift - Point{card_size_.width / 3, 0}, hp_change) : nullptr;
}

ActionPtr CSceneFight_Fighter_View::ActionShowHeroBeDamage(int hp_change) {
    return ActionMoveFont(Middle(portrait_) + (own_side_ ? kOwnHeroNumberOffset : kEnemyHeroNumberOffset), hp_change);
}

ActionPtr CSceneFight_Fighter_View::ActionFlyCharThenFlyNum(int index, EATTACKEFFE kind, int number) {
    const Node* face = Face(GetCardInFight(index));
    if (!face) return nullptr;
    // A word goes as soon as it has faded, and its number follows.
    const ActionPtr word = ActionRunNumber(effect_layer_, CSceneFight_FontShow::CreateWord(kind, number),
                                           effect_layer_->toLocal(Middle(face)), kNumberZOrder, 0);
    // For a restraint the number is a job and has already gone into the word, so it must not fly
    // as a change of hp.
    const bool has_number = kind != EATTACKEFFE::kRestraint && number != 0;
    return act::sequence({word, has_number ? ActionShowBeDamage(index, number) : nullptr});
}

ActionPtr CSceneFight_Fighter_View::ActionThenFlyNum(int index, int effect, int hp_change) {
    // The number follows once the effect has ended. Its place is taken now and without a shift, so
    // the fight zone must not scroll between building and running this.
    return act::sequence({ActionEffectOn(Face(GetCardInFight(index)), ActionSkill(effect)),
                          hp_change != 0 ? ActionShowBeDamage(index, hp_change) : nullptr});
}

ActionPtr CSceneFight_Fighter_View::ActionThenFlyNum(std::span<const Hit> hits, int effect) {
    engine::Actions each;
    for (const Hit& hit : hits) each.push_back(ActionThenFlyNum(hit.index, effect, hit.hp_change));
    return act::spawn(std::move(each));
}

ActionPtr CSceneFight_Fighter_View::ActionThenFlyNumEx(View& source_view, int source_index, int index, int effect,
                                                       int hp_change) {
    return act::sequence({ActionEffectOn(Face(source_view.GetCardInFight(source_index)), ActionSkill(effect)),
                          ActionShowBeDamage(index, hp_change)});
}

// Shows the deaths without touching the members or the zone's list: a card is only hidden, so the
// indices of the others stay valid. An index without a card is skipped and the rest go on.
ActionPtr CSceneFight_Fighter_View::ActionCardDie(const Indices& indices, VQMSG::EBATTLE_AREA to) {
    const Point counter = effect_layer_->toLocal(CounterPlace(to));
    engine::Actions deaths;
    for (int index : indices) {
        CBattleCardNode* card = GetCardInFight(index);
        if (!card) continue;
        const Point place = effect_layer_->toLocal(Middle(Face(card)));
        // Without the token's layout the sequence still hides the card, plays the death and
        // updates the counters; only the flight is left out.
        Node* token = GetLYOINode("battleEffectLayer");
        if (token) {
            token->setPosition(place);
            // Hidden until the death effect has played at the same place; the sequence below then
            // shows it and sends it to the counter.
            token->setVisible(false);
            effect_layer_->addChild(token);
        }
        deaths.push_back(act::sequence({
            act::on(card, act::hide()),
            PlayEffect(ActionSkill(battle_effect::kDeath, kDeathFrameSeconds), effect_layer_, place),
            act::on(token, act::sequence({act::show(), act::moveTo(kTokenSeconds, counter)})),
            act::call([this, token] { OnDieFinish(token); }),
        }));
    }
    return act::spawn(std::move(deaths));
}

void CSceneFight_Fighter_View::OnDieFinish(Node* token) {
    if (token) token->removeFromParent();
    // Runs once for each fallen card, as its token lands, and shows the side's counts as they are
    // at that moment rather than adding one.
    ShowCounts();
}

}  // namespace VQScene
