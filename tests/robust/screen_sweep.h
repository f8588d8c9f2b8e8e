// A test that runs once from every screen, with dice of its own.
#pragma once

#include "lib/random.h"
#include "support/game_test.h"
#include "support/tour.h"

namespace test {

class ScreenSweep : public GameTest, public testing::WithParamInterface<ScreenId> {
protected:
    // A veteran is in the game, or waits at the login screen when the screen under test comes before the game.
    void Prepare() {
        Login(MakeVeteran);
        if (!IsBeforeTheGame(GetParam())) return;
        Quit();
        GoToLoginScreen();
        HoldTheUpdateScreen(true);
    }

    // Enters the screen under test; a test goes on only when it stands there.
    void VisitOwnScreen() {
        Visit(GetParam());
        Settle();
        ASSERT_EQ(Screen(), GetParam());
    }

    // The update screen passes to the login screen once the server list has come, so the list is held back while that
    // screen is under test. A login needs it.
    void HoldTheUpdateScreen(bool hold) {
        if (GetParam() == ES_LOGIN_UPDATE) Silence(VQMSG::MsgId::kAccountGetServerInfo, hold);
    }

    int Roll(size_t sides) { return dice_.Below(static_cast<int>(sides)); }
    template <class Choices>
    auto Pick(const Choices& choices) {
        return choices[Roll(std::size(choices))];
    }

    VQLib::Random48 dice_{GetParam()};
};

inline std::string ScreenNumber(const testing::TestParamInfo<ScreenId>& info) {
    return std::to_string(info.param);
}

}  // namespace test
