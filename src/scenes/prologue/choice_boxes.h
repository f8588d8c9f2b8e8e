// Ready-made steps for a longer prologue, which today's queues leave out: two choices, each stored in the login
// information when the player confirms it.
#pragma once

#include <optional>

#include "scenes/prologue/story_box.h"

namespace VQScene {

class CSceneLogin_Guide_SelSex : public StoryBox {
public:
    CSceneLogin_Guide_SelSex() : StoryBox("guideLayerSex") {}

private:
    void OnLoaded() override;
    void OnClickMan() { SelMan(); }
    void OnClickWomen() { SelWomen(); }
    void SelMan() { Select(false); }
    void SelWomen() { Select(true); }
    void Select(std::optional<bool> woman);
    void OnClickOK();

    bool woman_ = false;
};

class CSceneLogin_Guide_SelPartner : public StoryBox {
public:
    CSceneLogin_Guide_SelPartner() : StoryBox("selPartnerLayer") {}

    // Takes the choice back.
    void SelNull();

private:
    // The tags of a partner's parts count on from those of the first, in this order.
    enum Partner { kQimen, kKnife, kSword, kPartnerCount };

    void OnLoaded() override;
    void OnClickQimen() { SelQimen(); }
    void OnClickKnife() { SelKnife(); }
    void OnClickSword() { SelSword(); }
    void SelQimen() { Select(kQimen); }
    void SelKnife() { Select(kKnife); }
    void SelSword() { Select(kSword); }
    void Select(Partner partner);
    void OnClickGet();

    void RunMoveEffcet(Partner partner);
    void OnRunMoveEffcetEnd(Partner partner);
    static void RunScaleEffect(engine::Node& name);
    void RunSelectBoxEffcet(Partner partner);

    int job_ = 0;
    engine::ActionPtr entrance_;
    engine::Point figure_place_;
    engine::Weak<engine::Node> selection_frame_;
};

}  // namespace VQScene
