// The screens of the world map, chapters and towers.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddPveScreens(ScreenTable&) {}

}  // namespace VQScene
