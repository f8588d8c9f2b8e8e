// The backpack's tab of skill books, from which a book is looked at and upgraded.
#pragma once

#include "scenes/cards/backpack/backpack_base.h"
#include "ui/boxes/filter_boxes.h"

namespace VQScene {

class CSceneBackpackWg : public CSceneBackpackBase {
public:
    using CSceneBackpackBase::CSceneBackpackBase;

    int Enter(const EnterData& data) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvBookAddR(const VQMSG::MSG_BOOK_ADD_R& msg) override;
    int OnRecvBookDelR(const VQMSG::MSG_BOOK_DEL_R& msg) override;
    int OnRecvBookUpdateR(const VQMSG::MSG_BOOK_UPDATE_R& msg) override;

private:
    std::string_view RowLayout() const override { return "bagWGItemLayer1"; }
    bool FillRow(engine::Node* row, int book_id) override;
    void ShowInfo(int book_id);
    void SortIn(int book_id);

    int star_bits_ = VQBox::CVQBoxSelStar::kEveryStar;  // Kept from visit to visit.
};

}  // namespace VQScene
