// What the boxes for choosing cards and books share: a list of ids with marks, and the buttons back, auto, OK and
// filter. Each button but the filter reports and then closes the box:
//
//     case BoxCode::kSelected: Use(data.Ids());
//     case BoxCode::kAutoSelect: Use(static_cast<SelectionBox&>(box).SelCards(free_slots));
//     case BoxCode::kClosed: ...
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "ui/boxes/box.h"
#include "ui/views/table_view.h"

namespace VQBox {

class SelectionBox : public CVQBox,
                     public VQUi::CVQTableViewDataSource,
                     public VQUi::CVQTableViewDelegate,
                     public CVQBoxDelegate {
public:
    using Ids = std::vector<int>;

    // Automatic picks of owned ids, in the order of the list. Each returns `picked` with up to `count` more:
    // of any kind, of a star, or of one template.
    virtual Ids SelCards(int count, Ids picked = {}) const;
    virtual Ids SelByStar(int star, int count, Ids picked = {}) const = 0;
    virtual Ids SelByItemId(int template_id, int count, Ids picked = {}) const = 0;
    // For the delegate of a box that chooses one: the id that a report stands for, or 0.
    int OneChosen(BoxCode code, const BoxData& data) const;

    // How many rows can be chosen at once.
    void SetMaxNum(int max_number) { max_number_ = max_number; }
    int GetMaxNum() const { return max_number_; }
    const Ids& GetRows() const { return rows_; }
    // 0 outside the list.
    int GetCellIndexId(int row) const;
    // Chooses the row, or lets it go. Where only one can be chosen, it takes the other's place.
    void SelCard(int row);

protected:
    // What a row shows of a card or a book.
    struct Face {
        std::string_view name;
        int star = 0;
    };
    static constexpr int kRowPictureTag = 600;

    explicit SelectionBox(bool show_auto) : show_auto_(show_auto) {}

    // Loads the box's layout, binds its buttons and makes the table.
    bool InitList(std::string_view layout, std::string_view row_layout);
    void initPriority() override;
    void SetRows(Ids ids);
    const std::set<int>& Selection() const { return selection_; }
    void Preselect(int id) { selection_.insert(id); }
    // Adds up to `count` listed ids that are wanted and not picked yet.
    Ids Pick(int count, Ids picked, const std::function<bool(int id)>& wanted) const;
    static void ShowFace(engine::Node* row, const Face& face);

    // `max_number` read as each kind of box reads it.
    virtual bool AllowsSeveral() const = 0;
    virtual bool HasRoom() const = 0;
    // The row may have shown another id before.
    virtual void FillRow(VQUi::LayoutCell& cell, int id) = 0;
    // The owned ids that the selection stands for.
    virtual Ids ChosenIds() const { return {selection_.begin(), selection_.end()}; }
    virtual void OnMenuItemSelectCallback() = 0;
    void OnMenuItemOkCallback() { ReportAndClose(BoxCode::kSelected, ChosenIds()); }

    std::set<int> excluded_;

private:
    void OnMenuItemBackCallback() { GiveUp(BoxCode::kClosed); }
    void OnMenuItemAutoCallback() { GiveUp(BoxCode::kAutoSelect); }
    void GiveUp(BoxCode code);
    void HideAutoButton();
    void ShowMark(engine::Node* row, int id) const;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return cell_size_; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return rows_.size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int row) override;

    bool show_auto_;
    int max_number_ = 1;
    Ids rows_;
    std::set<int> selection_;
    std::string row_layout_;
    engine::Size cell_size_;
    engine::Weak<VQUi::CVQTableView> table_;
};

}  // namespace VQBox
