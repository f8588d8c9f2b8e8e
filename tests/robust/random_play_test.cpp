// Random taps, drags, texts and back keys from every screen, with the connection cut at random moments.
#include "engine/button.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "screen_sweep.h"

namespace test {
namespace {

using engine::director;
using engine::Point;

// Over all screens together. `./check --long` asks for more.
int TotalInputs() {
    const char* wanted = std::getenv("INKBLADE_RANDOM_INPUTS");
    return wanted ? std::stoi(wanted) : 20'000;
}

class RandomPlay : public ScreenSweep {
protected:
    Point Anywhere() {
        const engine::Size size = director().designSize();
        return {Roll(size.width), Roll(size.height)};
    }

    // Blind taps would mostly hit scenery.
    Point SomeControl() {
        std::vector<engine::Pressable*> controls = NodesOf<engine::Pressable>(Roll(4) > 0 ? TopBox() : nullptr);
        std::erase_if(controls, [](const auto* control) { return !control->isShown() || !control->hasHandler(); });
        return controls.empty() ? Anywhere() : Pick(controls)->worldBox().center();
    }

    void Swipe() {
        engine::Touch finger{0, Anywhere()};
        const Point stride = (Anywhere() - finger.location) / 3;
        director().touches().began(finger);
        for (int i = 0; i < 3; ++i) {
            finger.location += stride;
            director().touches().moved(finger);
            Step();
        }
        director().touches().ended(finger);
    }

    void Act() {
        constexpr const char* kTexts[] = {"青衫", "INKBLADE", "%s%n%9999d", "'; --", "\xff\xfe", "😀", "a1b2c3"};
        const int roll = Roll(200);
        if (engine::EditBox* box = director().textFocus(); box && roll < 120) return box->insert(Pick(kTexts));
        if (roll < 130) return Touch(SomeControl());
        if (roll < 165) return Touch(Anywhere());
        if (roll < 192) return Swipe();
        if (roll < 199) return director().touches().backKey();
        Servers().DropClients();
    }

    // From not even a frame, as in a double tap, to long enough for a box to take touches.
    void Pause() {
        constexpr int kStepCounts[] = {0, 1, 2, 3, 3, 6};
        for (int steps = Pick(kStepCounts); steps > 0; --steps) Step(0.2f);
    }

    // In the same run if it still goes on, so that whatever the last login left behind is put to the test.
    void LogInAgain() {
        HoldTheUpdateScreen(false);
        if (director().hasEnded()) {
            RestartAndLogin();
        } else {
            CutConnection();
            EnterLoginMain();
            Settle();
            Login();
        }
        HoldTheUpdateScreen(true);
    }

    // What the last input left under way, a cut connection or a login, may take the game elsewhere at once.
    void Return() {
        Visit(GetParam());
        Settle();
        if (Screen() == GetParam()) return;
        LogInAgain();
        VisitOwnScreen();
    }
};

TEST_P(RandomPlay, BreaksNothing) {
    constexpr int kInputsPerVisit = 25;
    Prepare();
    const int inputs = (TotalInputs() + std::ssize(AllScreens()) - 1) / std::ssize(AllScreens());
    for (int input = 0; input < inputs; ++input) {
        if (input % kInputsPerVisit == 0 || director().hasEnded()) {
            if (director().hasEnded() || (IsBeforeTheGame(Screen()) && !IsBeforeTheGame(GetParam()))) LogInAgain();
            if (Screen() != GetParam()) {
                ASSERT_NO_FATAL_FAILURE(Return());
            }
        }
        Act();
        Pause();
        if (input % 8 == 0) Draw();
    }

    LogInAgain();
    ExpectMirrorMatchesServer();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RandomPlay, testing::ValuesIn(AllScreens()), ScreenNumber);

}  // namespace
}  // namespace test
