// The settings screen: the sound switches, gift codes, feedback, and the account page with the log-out.
#pragma once

#include "engine/edit_box.h"
#include "scenes/core/scene_main_base.h"

namespace VQScene {

class CSceneOther : public CSceneMainBase, public engine::EditBoxDelegate {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;
    void editingEnded(engine::EditBox& box) override;

private:
    void ShowSet();
    void ShowAccount();
    void ShowFeedBack();
    engine::Node* TurnToPage(std::string_view layout, int tab);
    void SendFeedBack();
    static void LogOut();

    int OnRecvFeedbackR(const VQMSG::MSG_FEEDBACK_R& msg);
    int OnRecvCdkeyExchange(const VQMSG::MSG_REP_CDKEY_EXCHANGE& msg);

    engine::Weak<engine::Node> root_;
    engine::Weak<engine::Node> page_;  // The settings or the account.
    engine::Weak<engine::Node> feedback_page_;
    engine::Weak<engine::EditBox> feedback_box_;
};

}  // namespace VQScene
