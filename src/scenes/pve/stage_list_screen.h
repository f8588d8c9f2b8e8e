// What a chapter and a tower have in common: the layout with its list, latest stage first, and the fights that are
// played over it. Replies that change the list wait until the battle has been shown.
#pragma once

#include "scenes/battle/fight_host.h"
#include "scenes/core/scene_main_base.h"
#include "ui/views/table_view.h"

namespace VQData {
struct ChapterRow;
}

namespace VQScene {

// The tags of the shared layout that both screens use.
namespace list_tag {
constexpr int kProgress = 403;
constexpr int kIncome = 404;
constexpr int kList = 600;
}  // namespace list_tag

class StageListScreen : public CSceneMainBase, public VQUi::CVQTableViewDataSource, public VQUi::CVQTableViewDelegate {
public:
    using CSceneMainBase::CSceneMainBase;

    int Leave() override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvExpR(const VQMSG::MSG_EXP_R& msg) override;

    // While a request or an animation is under way, the screen's buttons and the bottom bar do nothing.
    bool isClickUnable() const { return click_unable_; }
    void setClickUnable(bool unable);

protected:
    static constexpr int kModuleOpenedBox = static_cast<int>(Text::kModuleOpened);
    static constexpr int kListZOrder = 192;

    // The steps of `Enter`, after the frame's.
    void LoadLayout();
    void PlaceList();
    // The texts, the story and the backdrop of a slot of the map.
    void ShowSlot(const VQData::ChapterRow& slot, std::string_view title, std::string_view scenery);
    void DropProgressStrip();

    // Null once the screen is being left: a reply then only goes to its model.
    engine::Node* Root() const { return root_; }
    VQUi::CVQTableView* Table() const { return table_; }
    FightHost& Fight() { return fight_; }

    // The handler of a button that the click lock holds back.
    engine::Handler Unlocked(engine::Handler handler);
    void RefreshCell(int index);
    // The data source has got a new first row.
    void InsertFirstCell();
    // For a fight that does not come after all.
    void CallOffFight();

    virtual bool IsHeldReply(VQMSG::MsgId id) const = 0;
    virtual void HandleMsg(VQMSG::Frame reply) { CSceneMainBase::OnGameData(reply); }
    virtual int MapPage() const = 0;
    virtual void OnRecvFightBeginR() {}
    // The result has been closed. The bars are back, and the replies have been handled.
    virtual void LeaveFight(bool level_gained) = 0;
    virtual void OnDialogueEnded(int stage_id) = 0;

private:
    void OnEnterSceneFightCallback();
    void OnFightClosed();
    void OpenUnlockedModule();

    FightHost fight_{*this, FightHost::Kind::kAdventure};
    engine::Weak<engine::Node> root_;
    engine::Weak<engine::Node> backdrop_;
    engine::Weak<VQUi::CVQTableView> table_;
    bool click_unable_ = false;
    bool level_up_pending_ = false;
};

}  // namespace VQScene
