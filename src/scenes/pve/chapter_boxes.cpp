/*
 * Runs two boxes laid over a chapter, one paging through lists of gains and one presenting the
 * chapter before entry. The first keeps a queue: callers add lists and start the show, and a touch
 * brings the front list onto the single panel until the queue is empty, when the box closes and
 * reports. The second fills in its texts, icons and best drops from the data tables while its
 * layer is built, and ends with the close button or by reporting the chapter id. During the
 * guide's step in this box, an overlay leads to the same entry handler as the button.
 */
#include "scenes/pve/chapter_boxes.h"

#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "scenes/pve/adventure_guide.h"
#include "scenes/pve/stage_cell.h"
#include "ui/reward_slot.h"

namespace VQScene {

using engine::Node;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kPanel = 6000;

// In the gains of a sweep. The panel is also the slot of a reward.
constexpr int kAmount = 401;
// Shares its number with `kName`, as `kAmount` does with `kLabel`; the two sets belong to
// different layouts, so a tag means something only under its own panel.
constexpr int kGold = 402;
constexpr int kGoldIcon = 601;
constexpr int kSweepTitle = 500;
constexpr int kBoxTitle = 501;

// In the chapter's presentation.
constexpr int kMenu = 100;
constexpr int kEnter = 1000;
constexpr int kClose = 1001;
constexpr int kGuide = 304;
constexpr int kStory = 400;
constexpr int kLabel = 401;
constexpr int kName = 402;
constexpr int kRewardIcons = 600;
}  // namespace tag

constexpr std::string_view kGoldPicture = "data/scene/lyoResources/shopNewLabel0p000003.png";
constexpr float kSlideSeconds = 0.2f;
constexpr float kIconGap = 10;

}  // namespace

// --- CScenePveChapter_SearchRewad ---

bool CScenePveChapter_SearchRewad::initLayer() {
    if (!LoadLayout("pveExploreLayer")) return false;
    SetTitle(true);
    return true;
}

void CScenePveChapter_SearchRewad::SetTitle(bool sweep) {
    VisableNode(Child(Root(), tag::kPanel), tag::kSweepTitle, sweep);
    VisableNode(Child(Root(), tag::kPanel), tag::kBoxTitle, !sweep);
}

void CScenePveChapter_SearchRewad::ShowNext() {
    Node* panel = Child(Root(), tag::kPanel);
    // A touch during a slide is ignored, so no list is skipped half shown and the closing slide
    // cannot start twice.
    if (!panel || panel->hasRunningActions()) return;
    const engine::Point screen_width{static_cast<float>(GetDesignWidth()), 0};
    if (waiting_.empty()) {
        const auto close = act::call([this] { CloseAndReport(VQBox::BoxCode::kRewardsShown); });
        return panel->runAction(act::sequence({act::moveTo(kSlideSeconds, GetScreenCenter() - screen_width), close}));
    }
    Fill(panel, waiting_.front());
    waiting_.pop_front();
    // One panel serves all lists: it is refilled, put a full screen to the right at once, and then
    // slides back to the centre.
    panel->setPosition(GetScreenCenter() + screen_width);
    panel->runAction(act::moveTo(kSlideSeconds, GetScreenCenter()));
}

// Starts from zeros and an empty slot because the panel still holds the previous list. The slot
// shows one reward, so of several cards, books or items the last wins; silver is passed over.
void CScenePveChapter_SearchRewad::Fill(Node* panel, const RewardList& rewards) {
    SetLabelNumber(panel, tag::kAmount, 0);
    SetLabelNumber(panel, tag::kGold, 0);
    SetImageHelper(panel, tag::kGoldIcon, kGoldPicture);
    VQUi::FillRewardSlot(panel, {.type = RewardOrDrop::kItem});  // Empties the slot.
    for (const RewardOrDrop& reward : rewards) {
        if (reward.type == RewardOrDrop::kGold) {
            SetLabelNumber(panel, tag::kGold, reward.count);
        } else if (reward.type == RewardOrDrop::kAmount) {
            SetLabelNumber(panel, tag::kAmount, reward.count);
        } else if (reward.type != RewardOrDrop::kSilver) {
            VQUi::FillRewardSlot(panel, reward);
        }
    }
}

// --- CScenePveInfoDialog ---

bool CScenePveInfoDialog::initLayer() {
    const VQData::ChapterRow* chapter = GetData().chapters->GetData(chapter_id_);
    if (!chapter || !LoadLayout("pvemessageLayer1")) return false;

    Node* panel = Child(Root(), tag::kPanel);
    SetLabelString(panel, tag::kStory, chapter->story);
    SetLabelString(panel, tag::kLabel, chapter->label);
    SetLabelString(panel, tag::kName, chapter->name);
    ShowRewardIcons(Child(panel, tag::kRewardIcons), chapter->reward_icons);
    ShowBestDrops(panel);
    InitMenuItemEx(Child(panel, tag::kMenu), tag::kEnter, [this] { OnClickedEnter(); });
    InitMenuItemEx(Child(panel, tag::kMenu), tag::kClose, [this] { exit(); });
    OfferGuide();
    return true;
}

void CScenePveInfoDialog::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), {tag::kPanel, tag::kMenu}));
}

void CScenePveInfoDialog::ShowRewardIcons(Node* holder, std::span<const std::string> names) {
    float x = 0;
    for (const std::string& name : names) {
        // Empty names and "0" count as no icon and take no room. An icon 40 wide at x 0 puts the
        // next one at 50.
        engine::Sprite* icon = holder && !name.empty() && name != "0" ? GetRewardIconByName(name) : nullptr;
        if (!icon) continue;
        icon->setAnchor({});
        icon->setPosition({x, 0});
        holder->addChild(icon);
        x += icon->contentSize().width + kIconGap;
    }
}

void CScenePveInfoDialog::ShowBestDrops(Node* panel) const {
    BestDrops best;
    for (const VQData::StageRow& stage : GetData().stages->Rows()) {
        if (stage.chapter_number != chapter_id_) continue;
        for (const int id : stage.opponents) {
            if (const VQData::OpponentRow* opponent = GetData().opponents->GetData(id))
                best.Include(BestDrops::Of(*opponent));
        }
    }
    best.ShowIn(panel);
}

void CScenePveInfoDialog::OfferGuide() {
    if (adventure_guide::CurrentStep() != adventure_guide::kInChapterInfo) return;
    const auto enter = [this] {
        // Raised before the box closes, so whoever gets the report already reads `kInChapter`.
        adventure_guide::SetCurrentStep(adventure_guide::kInChapter);
        OnClickedEnter();
    };
    GetXSGuide(Root(), tag::kGuide, enter, [this] { SkipGuide(Root(), {tag::kGuide}); });
}

}  // namespace VQScene
