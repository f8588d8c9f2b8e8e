/*
 * Prepares one reward line from a layout and animates the parts of its panel. Creation records
 * where the parts rest, ShowReward resets them and fills in icon, text and frame colour, and the
 * animations then run one kind of action on the visible parts. Timers on the panel itself pass the
 * turn to the next line and end this one. ShowReward has to come before an animation, since parts
 * that are hidden at its start are skipped.
 */
#include "ui/boxes/reward_node.h"

#include "core/text_id.h"
#include "ui/reward_slot.h"

namespace VQBox {

using engine::ActionPtr;
using engine::Sprite;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kPanel = 6000;
constexpr int kSparkle = 1000;
// In the panel.
constexpr int kAmountMark = 200;
constexpr int kOtherMarks[] = {201, 401, 402};
constexpr int kFirstFrame = 300;
constexpr int kLastFrame = 305;
constexpr int kText = 400;
constexpr int kIconPlace = 600;
constexpr int kIcon = 601;
constexpr int kCrack = 602;
}  // namespace tag

// Seconds.
constexpr float kPopIn = 0.16f;
constexpr float kPulse = 0.08f;
constexpr float kHold = 0.25f;
constexpr float kUntilNextAppears = 0.39f;
constexpr float kUntilBurst = 0.49f;
constexpr float kFloatAway = 0.63f;
constexpr float kUntilNextDisappears = 0.13f;

ActionPtr PopIn() {
    constexpr float kStartScale = 3;
    constexpr float kPulseScale = 1.2f;
    // The scale steps are relative and cancel out, 3 * 1/3 * 1.2 * 1/1.2 = 1, so a part ends at
    // the scale it began with. The whole takes 0.16 + 0.08 + 0.08 + 0.25 = 0.57 seconds.
    return act::sequence({act::fadeTo(0, 80), act::scaleBy(0, kStartScale),
                          act::spawn({act::fadeTo(kPopIn, 255), act::scaleBy(kPopIn, 1 / kStartScale)}),
                          act::scaleBy(kPulse, kPulseScale), act::scaleBy(kPulse, 1 / kPulseScale), act::wait(kHold)});
}

ActionPtr FloatAway() {
    // The part rises for all of the 0.63 seconds but begins to fade after 0.25, over the remaining
    // 0.38. It ends 150 higher, which is why Reset restores the positions.
    return act::spawn(
        {act::sequence({act::wait(kHold), act::fadeTo(kFloatAway - kHold, 25)}), act::moveBy(kFloatAway, {0, 150})});
}

}  // namespace

VQShowRewardNode* VQShowRewardNode::createNode() {
    auto* node = engine::make<VQShowRewardNode>();
    return node->init() ? node : nullptr;
}

bool VQShowRewardNode::init() {
    Node* root = GetLYOINode("ShowRewardLayer");
    panel_ = Child(root, tag::kPanel);
    if (!panel_) return false;
    addChild(root);
    // Hidden until BeginAppearing, so that a line does not show before its turn.
    panel_->setVisible(false);
    icon_point_ = GetNodePosition(panel_, tag::kIconPlace);
    AddSparkle(*root);

    particles_ = engine::ParticleSystem::fromFile("data/scene/images/effect/Plist/NewParticle_1.plist");
    if (particles_) {
        particles_->setPosition(icon_point_);
        particles_->stop();
        panel_->addChild(particles_, 2);
    }
    // Taken after the particles have joined the panel, so their place is saved too. Icons and
    // cracks come later and are not in the list; Reset removes them instead.
    for (Node* part : panel_->children()) saved_positions_.emplace_back(part, part->position());
    return true;
}

void VQShowRewardNode::AddSparkle(Node& root) {
    const auto [sprite, action] = GetFrameAnimAction("data/scene/images/effect/reward.plist", {.delay = 0.05f});
    if (!sprite) return;
    sparkle_ = sprite;
    sparkle_action_ = act::sequence({act::show(), action, act::hide()});
    sprite->setVisible(false);
    // The sprite hangs on the root, outside the panel, so that AnimateParts does not touch it. Its
    // position therefore has to be converted from the panel's space to the root's.
    sprite->setPosition(root.toLocal(panel_->toWorld(icon_point_)));
    root.addChild(sprite, 1, tag::kSparkle);
}

void VQShowRewardNode::SetShowRewardNode(int index, Handlers handlers) {
    index_ = index;
    handlers_ = std::move(handlers);
}

void VQShowRewardNode::Reset() {
    for (const auto& [part, position] : saved_positions_) {
        if (part) part->setPosition(position);
    }
    for (int mark : tag::kOtherMarks) VisableNode(panel_, mark, false);
    for (int part : {tag::kAmountMark, tag::kText, tag::kIconPlace}) VisableNode(panel_, part, false);
    SetColor(panel_, tag::kFirstFrame, tag::kLastFrame, 0);
    panel_->removeChildByTag(tag::kIcon);
    panel_->removeChildByTag(tag::kCrack);
}

void VQShowRewardNode::ShowReward(const RewardOrDrop& reward) {
    Reset();
    const std::optional<VQUi::RewardLook> look = VQUi::DescribeReward(reward);
    // An unknown reward leaves the line as Reset made it. Its panel timers still run when it is
    // animated, so the turn is passed on.
    if (!look) return;

    const bool is_amount = reward.type == RewardOrDrop::kAmount;
    const bool is_bare_number = is_amount || reward.type == RewardOrDrop::kSilver || reward.type == RewardOrDrop::kGold;
    SetLabelString(
        panel_, tag::kText,
        is_bare_number ? std::to_string(reward.count) : GetLString(Text::kNameTimesCount, look->name, reward.count));
    VisableNode(panel_, tag::kText, true);
    VisableNode(panel_, tag::kAmountMark, is_amount);
    SetColor(panel_, tag::kFirstFrame, tag::kLastFrame, look->quality);

    // The icon and a fragment's crack become parts of the panel, to be animated like the others.
    const auto add_part = [this](Sprite* sprite, int part_tag) {
        if (!sprite) return;
        sprite->setPosition(icon_point_);
        panel_->addChild(sprite, 0, part_tag);
    };
    const bool is_patch = reward.type == RewardOrDrop::kPatch;
    // A fragment borrows the icon of the card with the same id, and the crack is added after it to
    // lie on top.
    const RewardOrDrop whole{is_patch ? RewardOrDrop::kCard : reward.type, reward.id};
    add_part(VQUi::SetRewardIcon(panel_, tag::kIconPlace, whole), tag::kIcon);
    if (is_patch) add_part(Sprite::fromFile(VQUi::kCrackPicture), tag::kCrack);
}

void VQShowRewardNode::ShowAppearAnimation() {
    BeginAppearing();
    AnimateParts(PopIn);
    // The next line starts after 0.39 seconds, while this one is still in the final wait of PopIn.
    panel_->runAction(act::sequence({act::wait(kUntilNextAppears), Notify(handlers_.appear_next, index_ + 1)}));
    panel_->runAction(act::sequence({act::wait(kUntilBurst), Burst()}));
}

void VQShowRewardNode::ShowDisappearAnimation() {
    // A single line gets here 0.39 seconds after it began to appear. Stopping PopIn then cuts only
    // its wait, as the scaling is over after 0.32. The panel's own actions are not stopped, so the
    // burst due at 0.49 still comes.
    AnimateParts(FloatAway);
    panel_->runAction(act::sequence({act::wait(kUntilNextDisappears), Notify(handlers_.disappear_next, index_ + 1),
                                     act::wait(kFloatAway - kUntilNextDisappears), End()}));
}

void VQShowRewardNode::ShowRewordAnimition() {
    BeginAppearing();
    AnimateParts([] { return act::sequence({PopIn(), FloatAway()}); });
    panel_->runAction(act::sequence({act::wait(kPopIn + 2 * kPulse + kHold), Burst(), act::wait(kFloatAway), End()}));
}

void VQShowRewardNode::BeginAppearing() {
    panel_->setVisible(true);
    // Drops the timers of an earlier run, and so must come before the callers add new ones to the
    // panel.
    panel_->stopAllActions();
    if (!sparkle_) return;
    sparkle_->stopAllActions();
    sparkle_->runAction(sparkle_action_);
}

void VQShowRewardNode::AnimateParts(const std::function<ActionPtr()>& make_action) {
    for (Node* part : panel_->children()) {
        if (!part->isVisible()) continue;
        part->stopAllActions();
        // The factory is called anew for each part, so that no two parts share one action.
        part->runAction(make_action());
    }
}

ActionPtr VQShowRewardNode::Notify(const std::function<void(int)>& handler, int index) const {
    // Handler and index are copied when the action is built, so SetShowRewardNode must be called
    // before the animation starts. Without a handler the step is null, which act::sequence has to
    // accept.
    return handler ? act::call([handler, index] { handler(index); }) : nullptr;
}

ActionPtr VQShowRewardNode::Burst() {
    return act::call([this] {
        if (particles_) particles_->restart();
    });
}

ActionPtr VQShowRewardNode::End() {
    const auto stop_particles = [this] {
        if (particles_) particles_->stop();
    };
    // The finish handler comes last because it may close the box that holds this node.
    return act::sequence({act::hide(), act::call(stop_particles), Notify(handlers_.finish, index_)});
}

}  // namespace VQBox
