// The screens of the shop and the VIP packages.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddShopScreens(ScreenTable&) {}

}  // namespace VQScene
