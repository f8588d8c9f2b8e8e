// The screens of the activities and the reward centre.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddEventsScreens(ScreenTable&) {}

}  // namespace VQScene
