// The screens of home.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddHomeScreens(ScreenTable&) {}

}  // namespace VQScene
