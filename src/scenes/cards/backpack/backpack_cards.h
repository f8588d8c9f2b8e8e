// The backpack's two tabs of cards: those that the player owns, and the patches from which more can be made.
#pragma once

#include "scenes/cards/backpack/backpack_base.h"
#include "ui/boxes/filter_boxes.h"

namespace VQScene {

// A tab with the filter by star and sect. The choice is kept from visit to visit, though each starts with the full
// list.
class FilteredCardsTab : public CSceneBackpackBase {
public:
    using CSceneBackpackBase::CSceneBackpackBase;

    int Enter(const EnterData& data) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

protected:
    using Filter = VQBox::CVQBoxSelStarWeapon;

    virtual std::vector<int> Filtered(const Filter::Choice& choice) const = 0;
    ESORT_TYPE Order() const { return order_; }

private:
    ESORT_TYPE order_ = kSortAttackAscending;
    int filter_state_ = Filter::kEverythingById + kSortAttackAscending;
};

class CSceneBackpackRole : public FilteredCardsTab {
public:
    using FilteredCardsTab::FilteredCardsTab;

    int Enter(const EnterData& data) override;
    int OnRecvCardAddR(const VQMSG::MSG_CARD_ADD_R& msg) override;
    int OnRecvCardDelR(const VQMSG::MSG_CARD_DEL_R& msg) override;
    int OnRecvCardUpdateR(const VQMSG::MSG_CARD_UPDATE_R& msg) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override;

private:
    std::string_view RowLayout() const override { return "bagRoleItemLayer"; }
    bool FillRow(engine::Node* row, int card_id) override;
    std::vector<int> Filtered(const Filter::Choice& choice) const override;
    void SortIn(int card_id);

    bool info_open_ = false;
};

class CSceneBackpackYf : public FilteredCardsTab {
public:
    using FilteredCardsTab::FilteredCardsTab;

    int Enter(const EnterData& data) override;
    int OnRecvPatchAddR(const VQMSG::MSG_PATCH_ADD_R& msg) override;
    int OnRecvPatchDelR(const VQMSG::MSG_PATCH_DEL_R& msg) override;
    int OnRecvPatchUpdateR(const VQMSG::MSG_PATCH_UPDATE_R& msg) override;

private:
    std::string_view RowLayout() const override { return "bagTogetherItemLayer"; }
    bool FillRow(engine::Node* row, int template_id) override;
    std::vector<int> Filtered(const Filter::Choice& choice) const override;
};

}  // namespace VQScene
