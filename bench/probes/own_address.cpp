// Linked into the game, this moves its local servers and its login to a loopback address of this process, before
// the game starts. So the launch can be measured while another game or server holds the usual address.
#include "core/settings.h"
#include "loopback_address.h"

namespace {

// Set after the settings are made: they come first in this file.
const bool kMoved = (g_settings.login_address = test::OwnLoopbackAddress(), true);

}  // namespace
