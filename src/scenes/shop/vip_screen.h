// What the three VIP screens share: the ways back and to the recharge list, the player's standing, and a list below.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

class VipScreen : public CSceneMainBase, public VQUi::CVQTableViewDataSource, public VQUi::CVQTableViewDelegate {
public:
    using CSceneMainBase::CSceneMainBase;

    int OnRecevGetVIPInfo(const VQMSG::MSG_S2C_VIP_INFO& msg) override;

protected:
    // Adds the layout and fills it. The rows must be known by then.
    void ShowLayout(std::string_view name);
    engine::Node* TitlePanel() const;
    void RefreshRows();

private:
    void ShowStanding();

    engine::Weak<engine::Node> root_;
    engine::Weak<engine::ProgressTimer> progress_bar_;
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQScene
