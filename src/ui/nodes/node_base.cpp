/*
 * Loads a layout, keeps it as the root, and builds numbers and colour actions on it. The colour
 * actions are made one for each part that carries a colour and are bound to it, so any node may
 * run the result; parts added after the action was made are not reached.
 */
#include "ui/nodes/node_base.h"

namespace VQScene {

using engine::ActionPtr;
using engine::Actions;
namespace act = engine::act;

namespace {

Actions OnEveryPart(engine::Node* node, const std::function<ActionPtr()>& make_action) {
    Actions actions;
    for (engine::Node* part : VQUi::CUiHelper::ColorCarriers(node)) actions.push_back(act::on(part, make_action()));
    return actions;
}

}  // namespace

void CNodeBase::LoadLayout(std::string_view name) {
    // Set before `addChild`, since an override may place the child by the root, as the battle card
    // does.
    root_ = GetLYOINode(name);
    if (!root_) return;
    setContentSize(root_->contentSize());
    addChild(root_);
}

void CNodeBase::SetPosition(engine::Point position) {
    if (root_) root_->setPosition(position);
}

void CNodeBase::SetScale(float scale) {
    if (root_) root_->setScale(scale);
}

void CNodeBase::ShowNumber(const NumberPlace& place, const VQUi::DigitFont& font, int number) {
    Node* holder = Child(root_, place.tag);
    if (!holder) return;
    holder->removeAllChildren();
    const float width = AddDigits(holder, font, std::to_string(std::max(number, 0)));
    // The position is the middle of a centred number: a width of 60 at x = 93 puts the holder at
    // 63. Otherwise the holder stands at the position itself, whatever the width.
    holder->setPosition(place.position - engine::Point{place.centred ? width / 2 : 0, 0});
}

ActionPtr CNodeBase::ActionTintTo(float seconds, engine::Color color) const {
    return act::spawn(ActionNodeTint(root_, seconds, color));
}

ActionPtr CNodeBase::ActionFadeOut(float seconds) const {
    return act::spawn(FadeOut(root_, seconds));
}

ActionPtr CNodeBase::ActionFadeIn(float seconds) const {
    return act::spawn(FadeIn(root_, seconds));
}

Actions CNodeBase::ActionNodeTint(Node* node, float seconds, engine::Color color) {
    return OnEveryPart(node, [=] { return act::tintTo(seconds, color); });
}

Actions CNodeBase::FadeOut(Node* node, float seconds) {
    return OnEveryPart(node, [=] { return act::fadeOut(seconds); });
}

Actions CNodeBase::FadeIn(Node* node, float seconds) {
    return OnEveryPart(node, [=] { return act::fadeIn(seconds); });
}

}  // namespace VQScene
