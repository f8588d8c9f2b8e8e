// The newbie guide's overlays, for screens and boxes alike. An overlay is a hidden child of a layout that covers the
// screen, leaves one button reachable, points at it and offers to skip the guide.
#pragma once

#include <initializer_list>

#include "engine/button.h"

namespace VQUi {

class GuideHelper {
public:
    static constexpr int kFirstOverlay = 2000;

    // The spotlight, which dims all but its target. It shows only during `task`, and only up to level 4.
    // Children: 1 blocker, 2 target (placed by its corner), 3 skip, 4 to 7 dimming panels, 9 pointer.
    static void SetXSGuide(int tag, int task, engine::Node* parent, engine::Handler on_target, engine::Handler on_skip);
    static void SetXSGuide(int task, engine::Node* parent, engine::Handler on_target, engine::Handler on_skip);
    // The plain pointer, which shows whatever the task. Children: 1 target, 2 blocker, 3 skip, 9 pointer.
    static void GetXSGuide(engine::Node* parent, int tag, engine::Handler on_target, engine::Handler on_skip);

    // Moves the guide on to `to` if it stands at `from`.
    static void ChangeTaskId(int from, int to);
    // Hides or shows an overlay during `task`; a negative task stands for any.
    static void HideTaskLayer(int task, engine::Node* parent, int tag, bool hide = true);
    // Ends the guide, and hides the parent's overlays from `kFirstOverlay` on.
    static void EndGuide(engine::Node* parent);
    // The same, and also hides the overlays with these tags and clears the step flags.
    static void SkipGuide(engine::Node* parent, std::initializer_list<int> overlay_tags = {});
    // The step flags alone.
    static void ClearSteps();
};

}  // namespace VQUi
