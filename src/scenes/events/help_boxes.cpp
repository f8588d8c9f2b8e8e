/*
 * Loads the layout given to the constructor and ties its one button to exit(); a layout that can't
 * be loaded makes initLayer() fail.
 */
#include "scenes/events/help_boxes.h"

namespace VQBox {

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kClose = 101;
}  // namespace tag

}  // namespace

bool HelpBox::initLayer() {
    if (!LoadLayout(layout_)) return false;
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kClose, [this] { exit(); });
    return true;
}

void HelpBox::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
}

}  // namespace VQBox
