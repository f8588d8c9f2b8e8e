// The newbie guide's three legs through the first chapter. Each has a step flag of its own, which the screens on the
// way raise in turn.
#pragma once

#include "core/guide_task.h"
#include "core/vq_public.h"

namespace VQScene::adventure_guide {

enum Step : int {
    kOnMap = 1,
    kInChapterInfo = 2,
    kInChapter = 3,
    kActed = 4,            // The stage has been started, or the reward asked for.
    kStayedInChapter = 5,  // Of the reward's leg: the way on has been declined.
    kSecondFightBegun = 6,
    kResultClosed = 7,
};

constexpr int kChapter = 1;
constexpr int kFirstStage = 1;
constexpr int kBox = 2;
constexpr int kRewardNode = 4;

// The step of the present leg; 0 during any other task.
inline int CurrentStep() {
    const int task = CVQPublic::GetTaskId();
    if (task == guide_task::kFirstStage) return CVQPublic::GetTaskStep1();
    if (task == guide_task::kSecondStage) return CVQPublic::GetTaskStep4();
    return task == guide_task::kChapterReward ? CVQPublic::GetTaskStep5() : 0;
}

inline void SetCurrentStep(Step step) {
    const int task = CVQPublic::GetTaskId();
    if (task == guide_task::kFirstStage) CVQPublic::SetTaskStep1(step);
    if (task == guide_task::kSecondStage) CVQPublic::SetTaskStep4(step);
    if (task == guide_task::kChapterReward) CVQPublic::SetTaskStep5(step);
}

}  // namespace VQScene::adventure_guide
