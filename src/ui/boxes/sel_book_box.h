// The box in which the player picks owned books: one to wear, or several to feed an upgrade.
// With a max number of 0 or less none can be chosen.
#pragma once

#include <span>

#include "ui/boxes/filter_boxes.h"
#include "ui/boxes/selection_box.h"

namespace VQBox {

class CVQBoxSelBook : public SelectionBox {
public:
    // A preselected book stays chosen even when it is not listed.
    static CVQBoxSelBook* Create(std::span<const int> preselected, std::set<int> excluded, int max_number,
                                 bool only_upgradable, bool show_auto);
    CVQBoxSelBook(bool only_upgradable, bool show_auto) : SelectionBox(show_auto), only_upgradable_(only_upgradable) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kSelBook; }
    // Lists the books, without any copy of those that the hero wears.
    void InitData(std::span<const int> preselected, std::set<int> excluded, int max_number);
    // The max number does not limit the automatic picks.
    Ids SelByStar(int star, int count, Ids picked = {}) const override;
    Ids SelByItemId(int template_id, int count, Ids picked = {}) const override;

private:
    bool initLayer() override;
    bool AllowsSeveral() const override { return GetMaxNum() > 1; }
    bool HasRoom() const override { return std::ssize(Selection()) < GetMaxNum(); }
    void FillRow(VQUi::LayoutCell& cell, int id) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override { SelCard(cell.index()); }
    void OnMenuItemSelectCallback() override;
    void OnBoxData(CVQBox& box, BoxCode, const BoxData&) override;

    void OnGuideChoose();
    void OnGuideConfirm();
    void OnClickedSkipGuide();

    bool only_upgradable_;
    int star_bits_ = CVQBoxSelStar::kEveryStar;
};

}  // namespace VQBox
