// The hub's sign-in page: the rewards of this month's sign-ins, of which one more can be taken each day.
#pragma once

#include "scenes/events/activity_page.h"
#include "ui/views/table_view.h"

namespace VQScene {

class SignInPage : public ActivityPage, public VQUi::CVQTableViewDataSource {
public:
    explicit SignInPage(CSceneActivity& hub);

    bool GetGameData(VQMSG::Frame frame) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return row_size_; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    void InitDaySignIn();
    void Redraw();

    engine::Size row_size_;
    int month_ = 0;  // The one that the rows show.
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQScene
