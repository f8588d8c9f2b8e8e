// The training's bar of experience: two bars on top of each other, of which the front one shows the share. They change
// places at each level gained, so that every level fills in the other colour.
#pragma once

#include "engine/sprite.h"

namespace VQScene {

class ExperienceBar {
public:
    void Attach(engine::ProgressTimer* front, engine::ProgressTimer* back);
    void Swap() { std::swap(front_, back_); }
    void SetPb(float percentage);
    float GetPb() const { return percentage_; }

private:
    engine::Weak<engine::ProgressTimer> front_;
    engine::Weak<engine::ProgressTimer> back_;
    float percentage_ = 0;
};

}  // namespace VQScene
