// The screens of the hero, the team, the backpack and everything that makes cards stronger.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddCardsScreens(ScreenTable&) {}

}  // namespace VQScene
