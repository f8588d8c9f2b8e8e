// The morning after the prologue's battle: a narration, and the arrival of the player's first companion.
#pragma once

#include "scenes/prologue/story_box.h"

namespace VQScene {

class CSceneLogin_Guide_5_1nd : public StoryBox {
public:
    CSceneLogin_Guide_5_1nd() : StoryBox("guideLayer2_1") {}

    using StoryBox::ShowCentreHandGuide;

private:
    void OnLoaded() override;
    void OnBoxData(CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    void ShowCompanionComing();
    void RevealCompanion();
    void Stand(engine::Sprite* companion, int tag);
};

}  // namespace VQScene
