// Finding players by name, and applying for their friendship.
#pragma once

#include "engine/edit_box.h"
#include "engine/scroll_view.h"
#include "scenes/core/scene_main_base.h"

namespace VQScene {

class CSceneSocialAdd : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int OnKeyBack() override;
    int OnGameData(VQMSG::Frame frame) override;

private:
    void Search() const;
    // OnGameData picks this reply out by its id, so it does not reach the base's handler.
    int OnRecvFindFriendR(const VQMSG::MSG_FIND_FRIEND_R& msg);

    // Weak, since these nodes belong to the scene's tree; Search and the reply handler test theirs
    // before use.
    engine::Weak<engine::Node> root_;
    engine::Weak<engine::EditBox> name_;
    engine::Weak<engine::ScrollView> results_;
};

}  // namespace VQScene
