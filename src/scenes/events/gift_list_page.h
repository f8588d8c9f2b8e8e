// What the grow-up gifts and the seven-day login share: one layout, with a poster for each above a list.
#pragma once

#include "scenes/events/activity_page.h"
#include "ui/views/table_view.h"

namespace VQScene {

class GiftListPage : public ActivityPage, public VQUi::CVQTableViewDataSource, public VQUi::CVQTableViewDelegate {
public:
    // Switches the touches of the list. A hidden page takes none either way.
    void EnableTabel(bool enabled);

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return {600, 140}; }

protected:
    enum class Poster { kGrowUp = 1, kSevenDays };

    GiftListPage(CSceneActivity& hub, Poster poster);

    // Lists the rows anew from the top; the first call makes the list.
    void ReloadRows();
    // Fills the rows in view again, and stays where it is.
    void RedrawRows();
    VQUi::CVQTableView* Table() const { return table_; }

private:
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQScene
