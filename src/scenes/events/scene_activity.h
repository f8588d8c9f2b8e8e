// The activity hub: a strip of entries with their red marks, and below it the page of the chosen one. It routes
// messages to the pages, and itself handles only what must happen whether or not a page has been made.
#pragma once

#include <vector>

#include "data/activity_tables.h"
#include "scenes/core/scene_main_base.h"
#include "scenes/events/activity_page.h"
#include "ui/views/table_view.h"

namespace VQScene {

class CSceneActivity : public CSceneMainBase, public VQUi::CVQTableViewDelegate, public VQUi::CVQTableViewDataSource {
public:
    using ActivityType = VQData::ActivityRow::Type;
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    // Where the pages open their boxes.
    engine::Node* BoxLayer() const { return ManagerLayer(); }
    // Chooses an entry, and makes its page if need be. An index that names none is ignored.
    void ShowViewByIndex(int index);
    // The hub does this by itself after every message.
    void RefreshMark();
    void UpdateMarkOnIcon(int index);
    // -1 when there is no such entry.
    int GetIndexByNavigationType(ActivityType type) const;
    // Counts the pages of that type as made, so that this visit makes none.
    void SetActivityViewIsShow(ActivityType type);
    static void GetGrowUpMessageLater();

    int OnRecvGetDataR(const VQMSG::MSG_GET_DATA_R& gain) override;
    // A card, book or shard gained here goes straight to its model; the hub has nothing to redraw for it.
    int OnRecvAddCard(const VQMSG::MSG_CARD_ADD_R& msg);
    int OnRecvAddSkill(const VQMSG::MSG_BOOK_ADD_R& msg);
    int OnRecvAddPatch(const VQMSG::MSG_PATCH_UPDATE_R& msg);
    int OnRecvPowerGetR(const VQMSG::MSG_POWER_GET_R&);
    int OnRecvMrscInfo(const VQMSG::MSG_S2C_REP_GET_MRSC_INFO& msg);
    int OnRecvGetMrscReward(const VQMSG::MSG_S2C_REP_GET_MRSC_REWARD& msg);
    int OnRecvSignInR(const VQMSG::MSG_S2C_REP_SIGN_UP& msg);
    int OnRecvGrowUpInfo(const VQMSG::MSG_S2C_REP_GET_GROW_UP_REWARD_INFO& msg);

    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return cell_size_; }
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return entries_.size(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    void tableCellTouched(VQUi::CVQTableView& table, engine::TableCell& cell) override;

private:
    struct strActivity {
        ActivityType type{};
        std::string name;
        bool built = false;
        engine::Weak<ActivityPage> page;
    };

    void ListEntries();
    bool IsBusy() const;
    int Route(VQMSG::Frame frame);

    std::vector<strActivity> entries_;
    int current_ = 0;
    engine::Size cell_size_;
    engine::Weak<engine::Node> page_holder_;
    engine::Weak<VQUi::CVQTableView> strip_;
};

}  // namespace VQScene
