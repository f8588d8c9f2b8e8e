// Two boxes of a chapter that no screen opens yet.
#pragma once

#include <deque>

#include "state/reward_or_drop.h"
#include "ui/boxes/box.h"

namespace VQScene {

// The gains of sweeps, one list after another on a panel that slides in at each touch. After the last it closes and
// reports `kRewardsShown`.
class CScenePveChapter_SearchRewad : public VQBox::CVQBox {
public:
    static CScenePveChapter_SearchRewad* Create() { return Make<CScenePveChapter_SearchRewad>(); }

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kShowReward; }
    // The heading of a sweep, or else that of a box.
    void SetTitle(bool sweep);
    void AddReward(RewardList rewards) { waiting_.push_back(std::move(rewards)); }
    void Show() { ShowNext(); }

protected:
    bool initLayer() override;
    void OnTouch(const engine::Touch&) override { ShowNext(); }

private:
    void ShowNext();
    void Fill(engine::Node* panel, const RewardList& rewards);

    std::deque<RewardList> waiting_;
};

// Presents a chapter before it is entered. Its main button reports `kOk` with the chapter.
class CScenePveInfoDialog : public VQBox::CVQBox {
public:
    // Null for an unknown chapter.
    static CScenePveInfoDialog* Create(int chapter_id) { return Make<CScenePveInfoDialog>(chapter_id); }
    explicit CScenePveInfoDialog(int chapter_id) : chapter_id_(chapter_id) {}

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kPveInfo; }

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    void ShowRewardIcons(engine::Node* holder, std::span<const std::string> names);
    void ShowBestDrops(engine::Node* panel) const;
    void OfferGuide();
    void OnClickedEnter() { CloseAndReport(VQBox::BoxCode::kOk, chapter_id_); }

    int chapter_id_;
};

}  // namespace VQScene
