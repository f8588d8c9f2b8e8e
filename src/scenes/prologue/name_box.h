// The player chooses the hero's sex and a name, typed or drawn by the server. The box ends once the server has found
// the name free; the choices are then in the login information.
#pragma once

#include "engine/edit_box.h"
#include "net/account_messages.h"
#include "scenes/prologue/story_box.h"

namespace VQScene {

class CSceneLogin_Guide_SelName : public StoryBox, public engine::EditBoxDelegate {
public:
    CSceneLogin_Guide_SelName() : StoryBox("guideLayerCreateRole") {}

    int OnGameData(VQMSG::Frame frame) override;

private:
    void OnLoaded() override;
    void initPriority() override;
    void InitNameField();

    void editingBegan(engine::EditBox& field) override;
    void editingEnded(engine::EditBox& field) override;
    void editingReturned(engine::EditBox& field) override;

    void ShowSex(bool woman);
    void OnClickSex(bool woman);
    void OnClickRandom();
    void OnClickOK();
    int OnRecvRoleNameR(const VQMSG::MSG_GET_ROLE_NAME_R& msg);
    int OnRecvNickExistR(const VQMSG::MSG_IS_NICK_EXIST_R& msg);

    void RequestName();
    void EnableRequests(bool enabled);
    void ShowError(std::string_view text);
    void HideError();

    engine::Ref<engine::Label> name_ = engine::make<engine::Label>();
    engine::Weak<engine::EditBox> field_;
    std::string name_taken_text_;  // The error line as the layout has it.
};

}  // namespace VQScene
