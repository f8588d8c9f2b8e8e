// The visitor of a page of the world map, who hands over the page's reward once it is earned.
#pragma once

#include "ui/boxes/box.h"

namespace VQScene {

class ScenePveRoleDialog : public VQBox::CVQBox {
public:
    // Pages count from 1. Null for a page without a visitor.
    static ScenePveRoleDialog* Create(int page) { return Make<ScenePveRoleDialog>(page); }
    explicit ScenePveRoleDialog(int page) : page_(page) {}

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kPveRole; }

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    void OnClickedClaim(int reward_id);

    int page_;
};

}  // namespace VQScene
