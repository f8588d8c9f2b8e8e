// Ready-made steps for a longer prologue, which today's queues leave out: the prologue's battle as three short scenes.
#pragma once

#include "scenes/prologue/story_box.h"

namespace VQScene {

// Waits for a tap on the card that the hand points at.
class CSceneLogin_Guide_3rd : public StoryBox {
public:
    CSceneLogin_Guide_3rd() : StoryBox("guideLayer4_2") {}

private:
    void OnLoaded() override;
    void OnKeyframe(std::string_view name) override;
    void OnMenuItemCallBack() { Finish(); }
};

// The two sides face each other for one chat.
class CSceneLogin_Guide_4th : public StoryBox {
public:
    CSceneLogin_Guide_4th() : StoryBox("guideLayer4_3") {}

private:
    void OnLoaded() override;
    void OnKeyframe(std::string_view name) override;
    void OnChatClosed(int) override { Finish(); }
};

// Two chats, the ink storm that ends the battle, and a last chat.
class CSceneLogin_Guide_5th : public StoryBox {
public:
    CSceneLogin_Guide_5th() : StoryBox("guideLayer4_4") {}

private:
    void OnLoaded() override;
    void OnKeyframe(std::string_view name) override;
    void OnChatClosed(int chat_id) override;

    void ShowSkills();
    void ShowEffect();
    void OnFinishSkills();
    void ShowNpcDialog();
};

}  // namespace VQScene
