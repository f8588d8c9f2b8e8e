// The two lists of VIP packages, one package for each level: those sold once a day, and those sold once and for all.
#pragma once

#include "data/shop_tables.h"
#include "scenes/shop/vip_screen.h"

namespace VQScene {

// The shared half of both lists. A subclass's Enter first calls the one inherited here and then
// ShowPackages; after that this class does the drawing and calls StateOf, Order and
// TellAlreadyBought as needed.
class VipPackageScreen : public VipScreen {
public:
    using VipScreen::VipScreen;

    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecevGetVIPGift(const VQMSG::MSG_S2C_REP_GET_VIP_GIFT& msg) override;

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return row_size_; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return packages_.size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    void tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) override;

protected:
    // Replaces the list and builds the layout around it. Of the two titles, the one tagged
    // title_tag stays visible.
    void ShowPackages(std::vector<int> ids, int title_tag);

    // Asked for each row drawn and again before an order, so it should give the present state.
    virtual VQMSG::GiftState StateOf(const VQData::VipPackageRow& package) const = 0;
    // The player wants the package, may have it and can afford it.
    virtual void Order(const VQData::VipPackageRow& package) = 0;
    // Called instead of Order for a package in the state kClaimed.
    virtual void TellAlreadyBought() = 0;

private:
    void OnPackageWanted(int package_id);

    // Package ids in the order of the rows; the table's index points straight into it.
    std::vector<int> packages_;
    // One size for all rows, read before the table is built.
    engine::Size row_size_;
};

// Overrides OnBoxData to catch the answer to the question that Order puts.
class CShopVIPDailyPackage : public VipPackageScreen {
public:
    using VipPackageScreen::VipPackageScreen;

    int Enter(const EnterData& data) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

private:
    VQMSG::GiftState StateOf(const VQData::VipPackageRow& package) const override;
    void Order(const VQData::VipPackageRow& package) override;
    void TellAlreadyBought() override;
};

// Orders without a question, so the inherited OnBoxData is enough.
class CShopVIPPrerogativePackage : public VipPackageScreen {
public:
    using VipPackageScreen::VipPackageScreen;

    int Enter(const EnterData& data) override;

private:
    VQMSG::GiftState StateOf(const VQData::VipPackageRow& package) const override;
    void Order(const VQData::VipPackageRow& package) override;
    void TellAlreadyBought() override;
};

}  // namespace VQScene
