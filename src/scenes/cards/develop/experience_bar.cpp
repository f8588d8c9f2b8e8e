#include "scenes/cards/develop/experience_bar.h"

namespace VQScene {
namespace {

constexpr int kBackZOrder = 100;
constexpr int kFrontZOrder = 101;
// The back bar is always full, and only a faint one does not read as experience.
constexpr uint8_t kBackOpacity = 36;

void Show(engine::ProgressTimer* bar, int z_order, float percentage, uint8_t opacity) {
    if (!bar) return;
    if (bar->zOrder() != z_order) bar->setZOrder(z_order);
    bar->setPercentage(percentage);
    bar->setOpacity(opacity);
}

}  // namespace

void ExperienceBar::Attach(engine::ProgressTimer* front, engine::ProgressTimer* back) {
    front_ = front;
    back_ = back;
    SetPb(0);
}

void ExperienceBar::SetPb(float percentage) {
    percentage_ = percentage;
    Show(front_, kFrontZOrder, percentage, 255);
    Show(back_, kBackZOrder, 100, kBackOpacity);
}

}  // namespace VQScene
