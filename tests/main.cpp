#include <cstdlib>

#include <gmock/gmock.h>

#include "lib/log.h"

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    VQLib::SetLogVerbose(std::getenv("INKBLADE_VERBOSE") != nullptr);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
