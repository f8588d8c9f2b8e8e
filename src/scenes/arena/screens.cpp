// The screens of the arena.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddArenaScreens(ScreenTable&) {}

}  // namespace VQScene
