// Draws 1,000 screens in a process of its own, and prints its memory after the 100th, after the last, and at the most.
#include "memory.h"
#include "support/tour.h"

int main() {
    test::Game game;
    game.options.use_gl = true;
    game.Login(test::MakeVeteran);

    // Both readings are taken on the same screen.
    const std::vector<test::ScreenId> screens = test::InGameScreens();
    for (size_t change = 1; change <= 1000; ++change) {
        const bool measures = change == 100 || change == 1000;
        test::Visit(measures ? test::Game::ES_MAIN : screens[change % screens.size()]);
        game.Settle();
        game.Draw();
        game.Present();
        if (measures) PrintMemory("VmRSS:");
    }
    PrintMemory("VmHWM:");
}
