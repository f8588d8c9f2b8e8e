// Bytes from a game server, through the real connection and the dispatch of the screen that the first byte picks.
#include "engine/director.h"
#include "fuzz_target.h"
#include "loopback_peer.h"
#include "net/tcp_client.h"
#include "support/tour.h"

namespace {

class Client : test::Game {
public:
    Client() { Login(test::MakeVeteran); }

    void operator()(std::string_view input) {
        if (input.empty()) return;
        // The models keep what they are told, so they are emptied before they grow large.
        if (++inputs_ % kInputsPerRun == 0 || engine::director().hasEnded()) RestartAndLogin();

        peer_.Link(GetTCPClt().InitGame());
        // Entering a screen costs more than all the rest. The fuzzer tries runs of inputs that begin alike, so the
        // screen that shows already takes them, until it has taken enough that what it gathers stays small.
        const test::ScreenId screen = screens_[static_cast<uint8_t>(input.front()) % screens_.size()];
        if (Screen() != screen || ++inputs_on_screen_ > kMostInputsOnAScreen) {
            test::Visit(screen);
            inputs_on_screen_ = 0;
        }
        peer_.Write(std::as_bytes(std::span(input.substr(1))));
        Settle();
        Step(1);
        Draw();
        TakeMissing();
    }

private:
    static constexpr int kInputsPerRun = 2000;
    static constexpr int kMostInputsOnAScreen = 32;

    const std::vector<test::ScreenId> screens_ = test::InGameScreens();
    test::LoopbackPeer peer_;
    int inputs_ = 0;
    int inputs_on_screen_ = 0;
};

}  // namespace

FUZZ_TARGET(Client)
