// The catalogue: every card by sect and every book by kind, marked by whether the player has ever owned one.
#pragma once

#include <vector>

#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneWuLinPu : public CSceneMainBase, public VQUi::CVQTableViewDataSource {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView& table) override;
    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return entry_size_; }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int row) override;

private:
    enum class Mode { kCards, kBooks };

    // The sect or kind 0 stands for all.
    void OnClickedBtnType(int number);
    void ShowRoleCards(int sect);
    void ShowWuGongCards(int kind);
    // `chosen` is an item of the mode's menu, or none for the mode's own button.
    void ShowList(Mode mode, std::optional<int> chosen, std::vector<int> ids);
    void ShowChoice(std::optional<int> chosen);
    void ShowShare();

    std::string_view EntryLayout() const { return mode_ == Mode::kCards ? "cardItemLayer2" : "cardItemLayer1"; }
    int EntriesPerRow(const VQUi::CVQTableView& table) const;
    bool IsOwned(int id) const;
    void FillEntry(engine::Node* entry, int index);
    void OnClickItemBtn(int index);

    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableView> table_;
    engine::Weak<engine::ProgressTimer> share_bar_;
    Mode mode_ = Mode::kCards;
    engine::Size entry_size_;
    std::vector<int> ids_;  // Each has a row in the mode's table.
};

}  // namespace VQScene
