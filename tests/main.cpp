#include <cstdlib>

#include <gmock/gmock.h>

#include "leak_check.h"
#include "lib/log.h"

// Fresh pages and deep stack traces are most of the sanitizer's cost, and a few seconds' worth of freed memory is
// enough.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:malloc_context_size=12";
}

extern "C" int __lsan_is_turned_off() {
    return test::g_leak_check_off;
}

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    VQLib::SetLogVerbose(std::getenv("INKBLADE_VERBOSE") != nullptr);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
