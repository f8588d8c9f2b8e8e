// The steps of the newbie guide that the in-game frame leads. core/guide_task.h tells the whole road.
#include "scenes/core/scene_main_base.h"

namespace VQScene {

namespace task = guide_task;

namespace {

// Below this level the shop overlay is not offered, even if the guide stands at the shop.
constexpr int kShopGuideLevel = 4;
constexpr int kGuidingZOrder = 1;

// A leg of the guide that cannot be taken up in its middle.
struct Leg {
    std::vector<int> tasks;
    // The task that replaces any of those above.
    int resumes_at;
};

// Whether the guide waits for the player to set out for the first chapter.
bool AwaitsAdventure() {
    // Each of the three tasks has a step flag of its own, which is set once the player has set
    // out. From then on the task no longer counts as waiting, although its id is still the current
    // one.
    const int current = CVQPublic::GetTaskId();
    return (current == task::kFirstStage && !CVQPublic::GetTaskStep1()) ||
           (current == task::kSecondStage && !CVQPublic::GetTaskStep4()) ||
           (current == task::kChapterReward && !CVQPublic::GetTaskStep5());
}

bool AwaitsPartner() {
    return CVQPublic::GetTaskId() == task::kAddPartner && !CVQPublic::GetTaskStep6();
}

}  // namespace

// Sets a guide that was broken off inside a leg back to the leg's start, since the screens in its
// middle cannot be entered directly. A player who left at kRecruit resumes at kGoToShop, for which
// the frame has an overlay. Tasks listed in no leg stay as they are.
void CSceneMainBase::ResumeGuide() {
    const Leg legs[] = {
        {{task::kChessEnter, task::kChessTutorial, task::kChessPlay}, task::kGoToChess},
        {{task::kChessFinished, task::kGoToMeridians, task::kOpenMeridian}, task::kGoToHero},
        {{task::kBookSlotOpened, task::kChooseBook, task::kConfirmBook}, task::kGoToBookSlot},
        {{task::kGoToRecruit, task::kRecruit}, task::kGoToShop},
        {{task::kRecruited}, task::kGoHome},
        {{task::kOpenMainCard, task::kChooseMainCard, task::kConfirmMainCard, task::kOpenMaterial,
          task::kChooseMaterial, task::kConfirmMaterial, task::kTrain},
         task::kGoToTraining},
    };
    // Read once before the loop, so that a task set by one leg is not matched against the legs
    // after it.
    const int current = GetTaskId();
    for (const Leg& leg : legs) {
        if (std::ranges::count(leg.tasks, current) > 0) SetTaskId(leg.resumes_at);
    }
}

void CSceneMainBase::InitGuide() {
    if (!frame_root_) return;
    OfferShopGuide();
    OfferHomeGuide();
    ShowXSGuide();
    // Called at once as well as on the schedule, so that an overlay offered just above is not left
    // under the screen until the first tick. It has to follow the offers, since it looks at which
    // overlays are visible.
    RaiseWhileGuiding();
    frame_root_->schedule("guide", [this](float) { RaiseWhileGuiding(); });
}

// An overlay of the frame must cover the screen's layout, and screens show and hide these overlays as they please.
void CSceneMainBase::RaiseWhileGuiding() {
    using namespace frame_tag;
    constexpr std::array kOverlays{kAdventureGuide, kSecondAdventureGuide, kPartnerDoneGuide, kPartnerGuide, kShopGuide,
                                   kHomeGuide};
    const bool guiding = std::ranges::any_of(kOverlays, [this](int tag) { return IsVisableNode(frame_root_, tag); });
    const int z_order = guiding ? kGuidingZOrder : kFrameZOrder;
    // Written only on a change, because this runs again and again while the frame exists.
    if (frame_root_->zOrder() != z_order) frame_root_->setZOrder(z_order);
}

void CSceneMainBase::OfferShopGuide() {
    if (GetUserInfo().level < kShopGuideLevel) return;
    SetXSGuide(
        frame_tag::kShopGuide, task::kGoToShop, frame_root_, [] { EnterShopMain(true); },
        [this] { OnClickedSkipGuide(); });
}

void CSceneMainBase::OfferHomeGuide() {
    SetXSGuide(
        frame_tag::kHomeGuide, task::kGoHome, frame_root_, [this] { OnClickedBtnShouYe(); },
        [this] { OnClickedSkipGuide(); });
}

void CSceneMainBase::ShowXSGuide() {
    const auto skip = [this] { OnClickedSkipGuide(); };
    // At most one of the two overlays is put up. Once the step flag of the current task is set,
    // neither is, and the buttons work without the guide.
    if (AwaitsAdventure()) {
        GetXSGuide(
            frame_root_, frame_tag::kAdventureGuide, [this] { OnClickedBtnToJH(); }, skip);
    } else if (AwaitsPartner()) {
        GetXSGuide(
            frame_root_, frame_tag::kPartnerGuide, [this] { OnClickedBtnToPartner(); }, skip);
    }
}

void CSceneMainBase::OnClickedSkipGuide() {
    using namespace frame_tag;
    SkipGuide(frame_root_, {kAdventureGuide, kSecondAdventureGuide, kPartnerDoneGuide, kPartnerGuide});
}

void CSceneMainBase::OnClickedBtnShouYe() {
    VisableNode(frame_root_, frame_tag::kHomeGuide, false);
    // The task moves on before the hub opens, because the hub has an overlay for kGoToTraining.
    ChangeTaskId(task::kGoHome, task::kGoToTraining);
    EnterSceneMain();
}

void CSceneMainBase::OnClickedBtnToJH() {
    VisableNode(frame_root_, frame_tag::kAdventureGuide, false);
    VisableNode(frame_root_, frame_tag::kSecondAdventureGuide, false);
    // The flag is set only if the guide was waiting, so a press at another time changes no step.
    // Just the current task's flag is touched: at kSecondStage that is step 4, while steps 1 and 5
    // keep their values.
    if (AwaitsAdventure()) {
        if (GetTaskId() == task::kFirstStage) SetTaskStep1(1);
        if (GetTaskId() == task::kSecondStage) SetTaskStep4(1);
        if (GetTaskId() == task::kChapterReward) SetTaskStep5(1);
    }
    EnterScenePve(enter::WorldMap::kFurthestPage);
}

void CSceneMainBase::OnClickedBtnToPartner() {
    VisableNode(frame_root_, frame_tag::kPartnerGuide, false);
    // As with the adventure, the flag ends the wait, so that the overlay is not put up again for
    // this task.
    if (AwaitsPartner()) SetTaskStep6(1);
    EnterSceneTeamEditNew();
}

}  // namespace VQScene
