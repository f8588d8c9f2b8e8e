/*
 * Decides on each call whether the next crossing is due, and if so replaces the previous line with
 * a new label that an action moves over the screen. The remaining count lives in the caller's
 * record, the time of the last start in this object.
 */
#include "scenes/core/broadcast_line.h"

#include "engine/director.h"
#include "engine/label.h"
#include "lib/clock.h"
#include "net/player_messages.h"

namespace VQScene {
namespace {

using VQMSG::MSG_BROADCAST_R;

constexpr int kCrossingSeconds = 5;
constexpr float kFontSize = 44;

// Any kind other than orange and green comes out red.
engine::Color ColorOf(int kind) {
    if (kind == MSG_BROADCAST_R::kOrange) return {255, 175, 37};
    if (kind == MSG_BROADCAST_R::kGreen) return {105, 247, 19};
    return {255, 0, 0};
}

}  // namespace

void BroadcastLine::Update(MSG_BROADCAST_R& broadcast, engine::Node& layer) {
    if (broadcast.repeats <= 0 || broadcast.interval <= 0 || broadcast.text.View().empty()) return;
    const std::time_t now = VQLib::Now();
    // A clock that was set back holds nothing up.
    if (now >= last_shown_ && now - last_shown_ < std::time_t{broadcast.interval} + kCrossingSeconds) return;
    --broadcast.repeats;
    last_shown_ = now;

    auto* label = engine::make<engine::Label>(broadcast.text.View(), "Arial", kFontSize);
    label->setColor(ColorOf(broadcast.colour));
    label->setOutline(engine::kBlack);
    label->setAnchor({0, 0.5});

    if (holder_) holder_->removeFromParent();
    holder_ = engine::make<engine::Node>();
    holder_->addChild(label);
    layer.addChild(holder_);

    const engine::Size screen = engine::director().designSize();
    holder_->setPosition({screen.width, screen.height / 2});
    // Adding the label's width carries its tail off screen: 1000 of screen and 400 of text make a
    // move of 1400. Longer texts therefore move faster.
    holder_->runAction(engine::act::moveBy(kCrossingSeconds, {-(screen.width + label->contentSize().width), 0}));
}

}  // namespace VQScene
