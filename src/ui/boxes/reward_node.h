// One line of the reward reveal: an icon and a text that pop in with a sparkle, then float up and fade.
#pragma once

#include <functional>
#include <vector>

#include "core/vq_public.h"
#include "engine/particles.h"
#include "state/reward_or_drop.h"
#include "ui/ui_helper.h"

namespace VQBox {

class VQShowRewardNode : public engine::Node, public CVQPublic, public VQUi::CUiHelper {
public:
    // The first two get the index of the line whose turn it is, the last this line's own.
    struct Handlers {
        std::function<void(int)> appear_next;
        std::function<void(int)> disappear_next;
        std::function<void(int)> finish;
    };

    // Null when its layout is missing.
    static VQShowRewardNode* createNode();
    static engine::Size GetContenSize() { return {100, 100}; }

    void SetShowRewardNode(int index, Handlers handlers);
    void ShowReward(const RewardOrDrop& reward);

    void ShowAppearAnimation();
    void ShowDisappearAnimation();
    // Both halves in one go, without passing the turn on.
    void ShowRewordAnimition();

private:
    bool init();
    void AddSparkle(engine::Node& root);
    void Reset();
    void BeginAppearing();
    void AnimateParts(const std::function<engine::ActionPtr()>& make_action);
    engine::ActionPtr Notify(const std::function<void(int)>& handler, int index) const;
    engine::ActionPtr Burst();
    engine::ActionPtr End();

    engine::Ref<engine::Node> panel_;
    engine::Point icon_point_;
    engine::Weak<engine::Sprite> sparkle_;
    engine::ActionPtr sparkle_action_;
    engine::Weak<engine::ParticleSystem> particles_;
    std::vector<std::pair<engine::Weak<engine::Node>, engine::Point>> saved_positions_;
    Handlers handlers_;
    int index_ = 0;
};

}  // namespace VQBox
