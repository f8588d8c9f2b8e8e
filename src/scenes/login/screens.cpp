// The screens of the first screen, the server list, login and accounts.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddLoginScreens(ScreenTable&) {}

}  // namespace VQScene
