// A view of one owned card and its books, pushed over the screen that opens it. No menu leads here.
#pragma once

#include "scenes/core/scene_main_base.h"

namespace VQScene {

class CSceneCardShow : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
};

}  // namespace VQScene
