// The screens of the chess puzzle and its idle mode.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddChessScreens(ScreenTable&) {}

}  // namespace VQScene
