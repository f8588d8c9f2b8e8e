// The boxes in which the player narrows and orders a list. Both report `BoxCode::kFiltered` without data; the
// delegate then reads the choice from the box.
#pragma once

#include <set>

#include "state/sort_type.h"
#include "ui/boxes/box.h"
#include "ui/views/table_view.h"

namespace VQBox {

// Chooses stars. The result has one bit for each, from the lowest bit up.
class CVQBoxSelStar : public CVQBox {
public:
    static constexpr int kEveryStar = 0x3F;

    static CVQBoxSelStar* Create(int star_bits);

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kSelStar; }
    void SetSelectRes(int star_bits);
    int GetSelectRes() const { return star_bits_; }
    std::set<int> GetSelectResV() const;
    // Closes without a report.
    void Exit() { removeFromParent(); }

private:
    bool initLayer() override;
    void initPriority() override;
    void OnStarMenuItemCallback(int bit);
    void OnClickedBtnOk() { ReportAndClose(BoxCode::kFiltered); }

    int star_bits_ = kEveryStar;
};

// Chooses stars, sects and an order. The result packs them: a byte of star bits, a byte of sect bits, and the sort
// code in the low 16 bits.
class CVQBoxSelStarWeapon : public CVQBox, public VQUi::CVQTableViewDataSource, public VQUi::CVQTableViewDelegate {
public:
    static constexpr int kEverythingById = 0x3F1F0000;

    struct Choice {
        std::set<int> stars;
        std::set<int> sects;
    };

    static CVQBoxSelStarWeapon* Create(int packed);

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kSelStarWeapon; }
    void SetSelectRes(int packed);
    int GetSelectRes() const;
    Choice GetSelectResV() const;
    void SetSortRes(int code);
    ESORT_TYPE GetSortRes() const { return static_cast<ESORT_TYPE>(sort_); }

private:
    bool initLayer() override;
    void initPriority() override;
    void OnStarMenuItemCallback(int bit) { Toggle(star_bits_, bit); }
    void OnWeaponMenuItemCallback(int bit) { Toggle(sect_bits_, bit); }
    void OnOkCallBack() { ReportAndClose(BoxCode::kFiltered); }
    void Toggle(std::uint8_t& group, int bit);
    void ShowMarks();

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return cell_size_; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return kSortCostDescending + 1; }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int row) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override { SetSortRes(cell.index()); }

    engine::Weak<VQUi::CVQTableView> table_;
    engine::Size cell_size_;
    std::uint8_t star_bits_ = 0;
    std::uint8_t sect_bits_ = 0;
    std::int16_t sort_ = kSortById;
};

}  // namespace VQBox
