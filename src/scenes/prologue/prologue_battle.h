// The night of the ink rain: a scripted battle that a new player watches and plays along with. It needs no server.
// The members below stand in the order of the script.
#pragma once

#include "scenes/battle/font_show.h"
#include "scenes/prologue/story_box.h"

namespace VQScene {

class CSceneLogin_Guide_2nd : public StoryBox {
public:
    CSceneLogin_Guide_2nd() : StoryBox("guideLayer4_1") {}

private:
    // One blow, between two children of the layout.
    struct Exchange {
        int attacker;
        int job;
        int target;
        int hp_change;
        EATTACKEFFE word = EATTACKEFFE::kNone;
    };

    void OnLoaded() override;
    void OnKeyframe(std::string_view name) override;
    void OnChatClosed(int chat_id) override;

    void AddLightFrame();
    void ShowDialog();
    void onEnemyUpAnimationFinishCallback();
    void OnMenuItemEastUpCallBack();
    void onEastUpAnimationFinishCallback();
    void OnMenuItemOtherUpCallBack();
    void onOtherUpAnimationFinishCallback();
    void ShowBigSkills();
    void ShowSkillEffect();
    void OnShowBigSkillDamage();
    void OnFinishSkills();
    void NextScene();

    void PointAt(const engine::Node* target);
    void OnHpChange(float percent);
    engine::ActionPtr ActionExchange(const Exchange& exchange);
    engine::ActionPtr GetActionAttack(const Exchange& exchange, engine::Node& attacker, engine::Node& target);
    engine::ActionPtr GetActionAttacked(const Exchange& exchange, engine::Node& target);
    engine::ActionPtr ActionMoveFont(int tag, int number, EATTACKEFFE word = EATTACKEFFE::kNone);

    int glow_count_ = 0;
};

}  // namespace VQScene
