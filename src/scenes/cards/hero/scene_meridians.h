// The meridians: a page for each, on which the player opens its points one after the other with inner energy.
// The player's meridian level is the id of the last point opened.
#pragma once

#include "scenes/cards/growth_screen.h"
#include "ui/views/page_view.h"

namespace VQData {
struct MeridianRow;
}

namespace VQScene {

class CSceneMeridians : public GrowthScreen, public VQUi::CVQTableViewDataSource {
public:
    using GrowthScreen::GrowthScreen;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvMeridiansAddR(const VQMSG::MSG_MERIDIANS_ADD_R& msg);

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;
    engine::Size cellSizeForTable(VQUi::CVQTableView& pages) override { return pages.getViewSize(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& pages, int index) override;

private:
    // The numbers are those of the points' pictures.
    enum PointState { kOutOfReach, kNext, kOpened, kStateCount };

    void ShowPoint(engine::Node* page, int place, const VQData::MeridianRow& point);
    static void ShowMedianEffect(engine::Node* page, std::span<const int> point_ids);
    void OnClickedXW(int point_id) { SelectMeridian(point_id, /*move=*/false); }
    void SelectMeridian(int64_t point_id, bool move);
    void ShowMeridianInfo(const VQData::MeridianRow* point);
    void EnableOpening(bool enabled);

    void OnClickedOpen();
    void Celebrate(const VQData::MeridianRow& point, bool completes_group);
    void Sparkle(const VQData::MeridianRow& point);
    void OnEffectAnimCallback();
    void OnCompleteAnimCallback();
    static bool CheckSkill();
    void ShowSkillBox(int point_id);

    void StartGuide();
    void OnClickedGuide();
    void HoldGuide(bool held);

    engine::Weak<VQUi::CVQPageViewEx> pages_;
    std::array<engine::Color, kStateCount> name_colors_;
    int selected_ = 0;
};

}  // namespace VQScene
