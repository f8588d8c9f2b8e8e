// The mailbox. A tap on a mail opens it; the server says when it counts as read.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneMail : public CSceneMainBase, public VQUi::CVQTableViewDelegate, public VQUi::CVQTableViewDataSource {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return cell_size_; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override;

    // Opens the mail whose id is the item's user data.
    void OnClickedMenuItem(const engine::Node& item);

private:
    void OpenMail(const VQMSG::Mail& mail);
    void ReloadTable();
    void OnMenuItemBack();
    void ClickBack();

    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> table_;
    engine::Size cell_size_;
    bool leaving_ = false;
};

}  // namespace VQScene
