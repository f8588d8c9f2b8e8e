// What each VIP level allows: one row for a level, as tall as its list of privileges.
#pragma once

#include "scenes/shop/vip_screen.h"

namespace VQScene {

// The sentences of a text, without their full stops.
std::vector<std::string_view> SplitSentences(std::string_view text);

class CShopVIPPrerogativeFun : public VipScreen {
public:
    using VipScreen::VipScreen;

    int Enter(const EnterData& data) override;
    int Leave() override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return rows_.size(); }
    engine::Size tableCellSizeForIndex(VQUi::CVQTableView&, int index) override { return rows_[index]->contentSize(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;

private:
    std::vector<engine::Ref<engine::Node>> rows_;
};

}  // namespace VQScene
