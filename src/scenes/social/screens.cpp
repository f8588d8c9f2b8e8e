// The screens of mail and friends.
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddSocialScreens(ScreenTable&) {}

}  // namespace VQScene
