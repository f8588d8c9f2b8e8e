/*
 * Restarts the layout's auto-play timeline from its own completion callback, so the busy animation
 * repeats for as long as the layout plays.
 */
#include "ui/boxes/loading_box.h"

#include "engine/layout.h"
#include "lib/log.h"

namespace VQBox {

bool CVQBoxLoading::initLayer() {
    if (!LoadLayout("loaderLayer")) return false;
    engine::Timelines* timelines = Root()->timelines();
    timelines->onCompleted([timelines] { timelines->play(timelines->autoPlayName()); });
    return true;
}

void CVQBoxLoading::initPriority() {
    VQLib::Log("initPriority()");
    CVQBox::initPriority();
}

}  // namespace VQBox
