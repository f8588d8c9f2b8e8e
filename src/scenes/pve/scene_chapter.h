// One chapter of the adventure: its stages, to talk at, fight and sweep, and its two rewards.
// The code is split by concern: the list and its requests, the cells, the stars, and the guide.
#pragma once

#include <vector>

#include "scenes/pve/stage_list_screen.h"

namespace VQData {
struct OpponentRow;
struct StageRow;
}  // namespace VQData

namespace VQScene {

class CScenePveChapterNew : public StageListScreen {
public:
    using StageListScreen::StageListScreen;

    int Enter(const EnterData& data) override;
    int Leave() override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    int OnRecvGKInfoR(const VQMSG::MSG_UPDATE_GKINFO_R& msg) override;
    int OnRecvGKFightR(const VQMSG::MSG_GK_FIGHT_R& msg) override;
    int OnRecvGKGetBoxR(const VQMSG::MSG_GET_GK_BOK_R& msg) override;
    int OnRecvGKRewardR(const VQMSG::MSG_GK_REWARD_R& msg) override;
    int OnRecvGetSectionBreakRewardR(const VQMSG::MSG_GET_SECTION_BREAK_REWARD_R& msg) override;
    int OnRecvPowerR(const VQMSG::MSG_POWER_R& msg) override;
    int OnRecvSearchR(const VQMSG::MSG_GET_TANSUO_R& msg);

    engine::Size tableCellSizeForIndex(VQUi::CVQTableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int index) override;
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return shown_rows_.size(); }
    void scrollViewDidScroll(VQUi::CVQScrollView& view) override;

private:
    using Stage = VQData::StageRow;

    // A star that has been won and is not in its socket yet.
    struct NewStar {
        int stage_id;
        int stars_before;
    };

    bool IsHeldReply(VQMSG::MsgId id) const override;
    void HandleMsg(VQMSG::Frame reply) override;
    int MapPage() const override;
    void OnRecvFightBeginR() override;
    void LeaveFight(bool level_gained) override;
    void OnDialogueEnded(int stage_id) override { CloseDoorAndFight(stage_id); }

    // The list.
    void ShowChapter(int chapter_id);
    void RemoveUnUseChapter();
    void AddNextChapterNode();
    void UpdateChaperPb();
    void UpdateNode(int stage_id) { RefreshCell(IndexOf(stage_id)); }
    // Among the shown rows; -1 for any other stage.
    int IndexOf(int stage_id) const;
    int GetCurrentBreakNum() const;
    int GetMaxBreakNum() const;
    static int StarsOf(int stage_id);
    static const VQData::OpponentRow* OpponentOf(const Stage& stage, int index);

    // Requests.
    void OnClickedFight(const Stage& stage);
    void OnClickedTalk(const Stage& stage);
    void OnClickedSweepTen(const Stage& stage, engine::Node* cell);
    void OnClickedReward(const Stage& node);
    bool OpenBoxBefore(const Stage& stage);
    void Talk(int stage_id);
    void CloseDoorAndFight(int stage_id);
    void StartFight(int stage_id, VQMSG::StageMode mode);
    bool HasSweepsLeft(int times);
    void ShowReward(int card_id, int stage_id);
    void OnRewardShown(int stage_id);
    void AnnounceUnlockedModule();

    // Cells.
    std::string_view LayoutOf(const Stage& stage) const;
    void NpcCell(engine::Node* cell, const Stage& stage);
    void UpdateNpc(engine::Node* cell, const Stage& stage);
    void BossCell(engine::Node* cell, const Stage& stage) { NpcCell(cell, stage); }
    void BoxCell(engine::Node* cell, const Stage& box);
    void RewardCell(engine::Node* cell, const Stage& node);
    static bool IsNodeInSearch(const Stage& stage);
    static bool IsNodeInChat(const Stage& stage);
    static bool IsNodeInFight(const Stage& stage) { return !IsNodeInSearch(stage) && !IsNodeInChat(stage); }

    // Stars.
    void PlaceStarLayer();
    void ShowNewStars();
    void ShowStarAnim(NewStar star);
    void OnStartAnimEnd(int stage_id);

    // The guide.
    void ShowXSGuide();
    void AfterTheStar(engine::Handler go_on);
    void ShowNextGuide();
    // Whether the guide has taken over.
    bool GuideAfterFight();
    void GuideBackToMap();
    void ShowGuide(int overlay, void (CScenePveChapterNew::*on_target)());
    void HideRewardGuide();
    void OnClickedTalk();
    void OnClickedFight2();
    void OnClickedReward();
    void OnClickedBackToPve();
    void OnClickedSkipGuide();
    void OnClickedGuideEnd();

    int chapter_id_ = 0;
    std::vector<const Stage*> chapter_rows_;  // The last stage first.
    std::vector<const Stage*> shown_rows_;
    std::optional<int> stamina_gain_;  // Watched while a fight may pass the chapter.
    engine::Weak<VQBox::CVQBox> next_chapter_box_;

    std::vector<NewStar> new_stars_;
    int flying_stars_ = 0;
    engine::Weak<engine::Node> star_layer_;
    float last_scroll_offset_ = 0;
};

}  // namespace VQScene
