// What the screens in front of the title's landscape share.
#pragma once

#include "ui/ui_helper.h"

namespace VQScene {

inline void AddDriftingMist(engine::Node* root) {
    if (root) root->addChild(VQUi::CUiHelper::GetLYOINode("loginMoveyz"));
}

}  // namespace VQScene
