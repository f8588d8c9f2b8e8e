// The newbie guide in the first chapter: two fights, the reward, and the way back to the map.
#include "scenes/pve/adventure_guide.h"
#include "scenes/pve/scene_chapter.h"

namespace VQScene {

namespace guide = adventure_guide;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kTalkGuide = 305;
constexpr int kFightGuide = 306;
constexpr int kBackGuide = 307;
constexpr int kPause = 316;
constexpr int kRewardGuide = 322;
constexpr int kRevealGuide = 323;
constexpr int kFarewell = 344;

// In an overlay.
constexpr int kBlocker = 2;
// Shares its number with kRevealGuide without a clash: this one is looked up inside the overlay,
// the other one directly under the root.
constexpr int kRevealHint = 323;
}  // namespace tag

constexpr int kBlockerPriority = -1128;
constexpr float kPauseSeconds = 1.3f;
constexpr float kRevealSeconds = 1.5f;
constexpr float kBeatSeconds = 0.3f;

// Makes the overlay visible only once its blocker button is set up. AfterTheStar passes an empty
// handler because its overlay goes away by a timed action and not by a touch.
void ShowBlocking(engine::Node* overlay, engine::Handler on_touch) {
    engine::Button* blocker = VQUi::CUiHelper::InitButton(overlay, tag::kBlocker, std::move(on_touch));
    if (!blocker) return;
    blocker->setTouchPriority(kBlockerPriority);
    overlay->setVisible(true);
}

}  // namespace

void CScenePveChapterNew::ShowGuide(int overlay, void (CScenePveChapterNew::*on_target)()) {
    GetXSGuide(
        Root(), overlay, [this, on_target] { (this->*on_target)(); }, [this] { OnClickedSkipGuide(); });
}

// Works only while the guide's step is kInChapter, which the world map sets just before it enters
// this chapter. The task id then picks the overlay, so coming back to the scene resumes the guide
// where the player left it.
void CScenePveChapterNew::ShowXSGuide() {
    if (guide::CurrentStep() != guide::kInChapter) return;
    if (GetTaskId() == guide_task::kFirstStage) ShowGuide(tag::kTalkGuide, &CScenePveChapterNew::OnClickedTalk);
    if (GetTaskId() == guide_task::kSecondStage) ShowGuide(tag::kFightGuide, &CScenePveChapterNew::OnClickedFight2);
    if (GetTaskId() == guide_task::kChapterReward) ShowGuide(tag::kRewardGuide, &CScenePveChapterNew::OnClickedReward);
}

// Returns true when the task id and step belong to the guide. That does not promise an overlay:
// after the second-stage pause, ShowNextGuide checks step 1 again and may show nothing.
bool CScenePveChapterNew::GuideAfterFight() {
    if (GetTaskId() == guide_task::kSecondStage) {
        AfterTheStar([this] { ShowNextGuide(); });
    } else if (GetTaskId() == guide_task::kChapterReward && GetTaskStep4() == guide::kSecondFightBegun) {
        ShowGuide(tag::kRewardGuide, &CScenePveChapterNew::OnClickedReward);
    } else {
        return false;
    }
    return true;
}

// Holds the player back while the star lands and the row that the guide will point at appears.
void CScenePveChapterNew::AfterTheStar(engine::Handler go_on) {
    // go_on runs only from the action below, so a layout without the pause node ends the chain
    // here.
    engine::Node* pause = Child(Root(), tag::kPause);
    if (!pause) return;
    ShowBlocking(pause, {});
    // The pause must be hidden before go_on runs, or its blocker would still lie over the guide
    // that go_on shows.
    pause->runAction(act::sequence({act::wait(kPauseSeconds), act::hide(), act::call(std::move(go_on))}));
}

// Reads the task afresh when it is called, since id and steps may have moved on during the pause.
void CScenePveChapterNew::ShowNextGuide() {
    if (GetTaskId() == guide_task::kSecondStage && GetTaskStep1() == guide::kResultClosed) {
        ShowGuide(tag::kFightGuide, &CScenePveChapterNew::OnClickedFight2);
    } else if (GetTaskId() == guide_task::kDone && GetTaskStep3_6() == guide::kResultClosed) {
        ShowBlocking(Child(Root(), tag::kFarewell), [this] { OnClickedGuideEnd(); });
    }
}

// OnClickedReward sets this task id but stores kActed in step 5, whereas this overlay waits for
// kStayedInChapter.
void CScenePveChapterNew::GuideBackToMap() {
    if (GetTaskId() == guide_task::kGoToChess && GetTaskStep5() == guide::kStayedInChapter)
        ShowGuide(tag::kBackGuide, &CScenePveChapterNew::OnClickedBackToPve);
}

void CScenePveChapterNew::OnClickedTalk() {
    setClickUnable(true);
    SetTaskStep1(guide::kActed);
    VisableNode(Root(), tag::kTalkGuide, false);
    Talk(guide::kFirstStage);
}

void CScenePveChapterNew::OnClickedFight2() {
    setClickUnable(true);
    SetTaskStep4(guide::kActed);
    // The tap asks for the box guide::kBox; no fight is started from here.
    SendData(VQMSG::MSG_GET_GK_BOK{.stage_id = guide::kBox});
    VisableNode(Root(), tag::kFightGuide, false);
}

void CScenePveChapterNew::OnClickedReward() {
    SendData(VQMSG::MSG_GK_REWARD{.stage_id = guide::kRewardNode});
    VisableNode(Root(), tag::kRewardGuide, false);
    SetTaskStep5(guide::kActed);
    // The task moves on without waiting for the server's answer. The map's chess guide and
    // GuideBackToMap both look for this id.
    SetTaskId(guide_task::kGoToChess);

    // The new card stays for a moment before a touch may put it away.
    GetXSGuide(Root(), tag::kRevealGuide, {}, [this] { OnClickedSkipGuide(); });
    engine::Node* overlay = Child(Root(), tag::kRevealGuide);
    engine::Node* hint = Child(overlay, tag::kRevealHint);
    if (!hint) return;
    hint->runAction(act::forever(act::sequence({act::fadeIn(kBeatSeconds), act::fadeOut(kBeatSeconds)})));
    // The action runs on the overlay but hides only its blocker. The overlay itself stays up until
    // HideRewardGuide or a skip.
    overlay->runAction(act::sequence({act::wait(kRevealSeconds), act::on(Child(overlay, tag::kBlocker), act::hide())}));
}

void CScenePveChapterNew::HideRewardGuide() {
    VisableNode(Root(), tag::kRevealGuide, false);
}

void CScenePveChapterNew::OnClickedBackToPve() {
    // Page 0 is the page on which the map sets up the guide for kGoToChess.
    EnterScenePve(0);
}

void CScenePveChapterNew::OnClickedGuideEnd() {
    // Step 3_6 is what ShowNextGuide tests before it shows the farewell.
    SetTaskStep3_6(0);
    VisableNode(Root(), tag::kFarewell, false);
}

void CScenePveChapterNew::OnClickedSkipGuide() {
    // The partner guide hangs under the frame's root, so SkipGuide, which is given this scene's
    // root, is not the one to hide it.
    VisableNode(FrameRoot(), frame_tag::kPartnerDoneGuide, false);
    SkipGuide(Root(), {tag::kTalkGuide, tag::kFightGuide, tag::kBackGuide, tag::kRewardGuide, tag::kRevealGuide});
}

}  // namespace VQScene
