// The screens of the prologue and role creation.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddBattleScreens(ScreenTable&) {}

}  // namespace VQScene
