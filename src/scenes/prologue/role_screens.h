// The two screens that an account without a role passes through. Each shows a queue of story boxes, one after another:
// the first the prologue's battle, the second the epilogue and the name box, after which it asks for the role.
#pragma once

#include <deque>
#include <functional>

#include "scenes/core/scene_base.h"

namespace VQScene {

class PrologueScreen : public CSceneBase {
public:
    using CSceneBase::CSceneBase;

    int Leave() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

protected:
    using Queue = std::deque<std::function<VQBox::CVQBox*()>>;

    void Play(Queue queue);
    bool IsPlaying() const { return current_.get() != nullptr; }
    virtual void OnQueueEnded() = 0;

private:
    void RunGuide();

    Queue queue_;
    engine::Weak<VQBox::CVQBox> current_;
};

class CSceneLoginRoleJob : public PrologueScreen {
public:
    using PrologueScreen::PrologueScreen;

    int Enter(const EnterData& data) override;
    int OnKeyBack() override;

private:
    void OnQueueEnded() override { EnterLoginRoleCreate(); }
};

class CSceneLoginRoleCreate : public PrologueScreen {
public:
    using PrologueScreen::PrologueScreen;

    int Enter(const EnterData& data) override;
    int OnKeyBack() override;
    int OnGameData(VQMSG::Frame frame) override;

private:
    void OnQueueEnded() override;
    int OnRecvCreateRoleR(const VQMSG::MSG_CREATE_ROLE_R& msg);
};

}  // namespace VQScene
