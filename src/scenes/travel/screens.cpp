// The screens of the travel board.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddTravelScreens(ScreenTable&) {}

}  // namespace VQScene
