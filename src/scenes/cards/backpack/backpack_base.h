// What the four tabs of the backpack share: the tab buttons and a list of ids with its table. Each tab is a screen of
// its own, and keeps its list in step with the server's news about what it shows.
#pragma once

#include <vector>

#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQBack {
class IdOrder;
}

namespace VQScene {

class CSceneBackpackBase : public CSceneMainBase,
                           public VQUi::CVQTableViewDelegate,
                           public VQUi::CVQTableViewDataSource {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int Leave() override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return ids_.size(); }
    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return cell_size_; }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    void tableCellWillRemoved(VQUi::CVQTableView&, engine::TableCell& cell) override;

protected:
    virtual std::string_view RowLayout() const = 0;
    // The row may have shown another id before. False when the id is no longer held, which leaves the row blank.
    virtual bool FillRow(engine::Node* row, int id) = 0;

    engine::Node* Root() const { return root_; }
    // Without a handler the tab has no filter button.
    void InitFilterButton(engine::Handler on_pressed);
    void EnableFilterButton(bool enabled);

    int IdAt(int index) const { return ids_[index]; }
    bool IsListed(int id) const { return std::ranges::count(ids_, id) > 0; }
    void SetList(std::vector<int> ids);
    // Neither lists an id twice. The order reads the model, which must therefore hold the id already.
    void InsertRow(int id, const VQBack::IdOrder& order);
    void AppendRow(int id);
    void RemoveRow(int id, bool animated = true);
    void RefreshRows();

private:
    void InsertRowAt(std::vector<int>::const_iterator place, int id);
    void RemoveRowOutOfView(int index);
    void ShowEmptyHint();

    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> table_;
    engine::Size cell_size_;
    std::vector<int> ids_;
};

}  // namespace VQScene
