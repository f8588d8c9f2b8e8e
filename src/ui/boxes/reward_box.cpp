/*
 * Runs the reward lines as a relay. Show builds a node for each reward and starts the first; the
 * nodes call back with the next index, and an index past the last line turns the round from
 * appearing to disappearing. When the last line has finished, OnExit opens another box if the
 * player has more rewards queued, or else reports according to the mode.
 */
#include "ui/boxes/reward_box.h"

#include "state/player.h"
#include "ui/boxes/reward_node.h"

namespace VQScene {

using VQBox::BoxCode;
using VQBox::VQShowRewardNode;

namespace {

constexpr engine::Color kShadeColor{26, 26, 26};
constexpr uint8_t kShadeOpacity = 128;

}  // namespace

bool CVQShowRewardBox::initLayer() {
    addChild(engine::make<engine::ColorLayer>(kShadeColor, kShadeOpacity));
    column_ = engine::make<engine::Layer>();
    addChild(column_);
    return true;
}

void CVQShowRewardBox::SetMode(Mode mode, int parameter) {
    mode_ = mode;
    parameter_ = parameter;
}

void CVQShowRewardBox::ShowPlayerRewardListFisrt() {
    rewards_ = GetPlayer().GetAndPopReward().value_or(RewardList{});
    Show();
}

void CVQShowRewardBox::Show() {
    if (!column_) return;
    column_->removeAllChildren();
    nodes_.clear();
    for (const RewardOrDrop& reward : rewards_) {
        VQShowRewardNode* node = VQShowRewardNode::createNode();
        if (!node) break;
        const int index = static_cast<int>(nodes_.size());
        node->SetShowRewardNode(index, {.appear_next = [this](int next) { OnAppearNext(next); },
                                        .disappear_next = [this](int next) { OnDisappearNext(next); },
                                        .finish = [this](int finished) { OnNodeAnimitionFinish(finished); }});
        node->ShowReward(reward);
        // Lines hang down from the column's origin: the first at y 0, the next at -100, then -200.
        node->setPosition({0, -index * VQShowRewardNode::GetContenSize().height});
        column_->addChild(node);
        nodes_.push_back(node);
    }
    if (nodes_.empty()) return OnExit();
    CenterColumn();
    OnAppearNext(0);
}

// A column that is taller than the screen shrinks to fit.
void CVQShowRewardBox::CenterColumn() {
    const float height = VQShowRewardNode::GetContenSize().height * static_cast<float>(nodes_.size());
    const float scale = std::min(1.f, contentSize().height / height);
    column_->setScale(scale);
    // Raising the column by half its scaled height centres the lines on the origin. Three lines
    // are 300 high; in a box 240 high the scale is 0.8 and the offset 120. Show leaves earlier
    // when there are no lines, so the height is not 0.
    column_->setPosition({0, height * scale / 2});
}

void CVQShowRewardBox::OnAppearNext(int index) {
    if (index < std::ssize(nodes_)) {
        nodes_[index]->ShowAppearAnimation();
    } else {
        OnDisappearNext(0);
    }
}

void CVQShowRewardBox::OnDisappearNext(int index) {
    // Past the last line there is nothing to start; the end comes through the finish callback
    // instead.
    if (index < std::ssize(nodes_)) nodes_[index]->ShowDisappearAnimation();
}

void CVQShowRewardBox::OnNodeAnimitionFinish(int index) {
    // The lines leave in order and take equally long, so the last one to start is also the last to
    // finish.
    if (index + 1 == std::ssize(nodes_)) OnExit();
}

void CVQShowRewardBox::OnExit() {
    if (GetPlayer().IsHaveReward()) {
        // The next box takes over this one's parent, delegate and z-order, so they are read before
        // exit().
        CVQShowRewardBox* next = VQBox::Open(Create(), parent(), GetDelegate(), zOrder());
        exit();
        next->ShowPlayerRewardListFisrt();
        return;
    }
    exit();
    switch (mode_) {
        case Mode::kPlain:
            return Report(BoxCode::kRewardsShown);
        case Mode::kEnergy:
            return Report(BoxCode::kEnergyRewardShown, parameter_);
        case Mode::kArena:
            return Report(BoxCode::kArenaRewardShown);
        case Mode::kSilent:
            return;
    }
}

}  // namespace VQScene
