// Bytes from a game server, through the real connection and the dispatch of the screen that the first byte picks.
#include <cstring>
#include <random>

#include "engine/director.h"
#include "fuzz_target.h"
#include "loopback_peer.h"
#include "net/frame.h"
#include "net/tcp_client.h"
#include "support/tour.h"

namespace {

// The first byte of the input that ran last: it picked the screen that shows.
int g_shown_screen = -1;

class Client : test::Game {
public:
    Client() { Login(test::MakeVeteran); }

    void operator()(std::string_view input) {
        if (input.empty()) return;
        // The models keep what they are told, so they are emptied before they grow large.
        if (++inputs_ % kInputsPerRun == 0 || engine::director().hasEnded()) {
            RestartAndLogin();
            linked_ = nullptr;
        }

        // A connection to the peer that still stands and holds no part of a frame takes the next input too, since
        // making one costs more than most inputs.
        const VQNet::CPXNetwork* game = GetTCPClt().GetGame();
        if (!game || game != linked_ || game->GetState() != VQNet::CPXNetwork::ESCONNECTED || game->HeldBytes() > 0 ||
            !peer_.Drain()) {
            linked_ = &GetTCPClt().InitGame();
            peer_.Link(*linked_);
        }
        // Entering a screen costs more than all the rest, so the screen that shows already takes the input, until it
        // has taken enough that what it gathers stays small.
        g_shown_screen = static_cast<uint8_t>(input.front());
        const test::ScreenId screen = screens_[g_shown_screen % screens_.size()];
        if (Screen() != screen || ++inputs_on_screen_ > kMostInputsOnAScreen) {
            test::Visit(screen);
            inputs_on_screen_ = 0;
        }
        peer_.Write(std::as_bytes(std::span(input.substr(1))));
        TakeFrames();
        Step(1);
        Draw();
        TakeMissing();
    }

private:
    static constexpr int kInputsPerRun = 2000;
    static constexpr int kMostInputsOnAScreen = 64;

    // The screen takes one message a frame, so frames run until the connection holds no more, or one takes nothing.
    // The peer never answers, so there is nothing to wait for after that, as `Settle` would.
    void TakeFrames() {
        for (;;) {
            const VQNet::CPXNetwork* game = GetTCPClt().GetGame();
            const size_t held = game == linked_ ? game->HeldBytes() : 0;
            Step(0);
            if (GetTCPClt().GetGame() != linked_ || linked_->HeldBytes() == 0 || linked_->HeldBytes() == held) return;
        }
    }

    const std::vector<test::ScreenId> screens_ = test::InGameScreens();
    test::LoopbackPeer peer_;
    VQNet::CPXNetwork* linked_ = nullptr;
    int inputs_ = 0;
    int inputs_on_screen_ = 0;
};

// A length that no frame can have, or that runs past the end, only closes the connection, and a tail too short for a
// header never arrives. Such a length is set to run to the end, and such a tail is cut. Gives the size that is left.
size_t MendFrames(uint8_t* stream, size_t size) {
    size_t at = 0;
    while (size - at >= VQMSG::kHeaderLength) {
        const std::span<std::byte> rest = std::as_writable_bytes(std::span(stream + at, size - at));
        VQMSG::_PXNET header = *VQMSG::_PXNET::Peek(rest);
        if (header.length < VQMSG::kHeaderLength || header.length > rest.size()) {
            header.length = static_cast<uint16_t>(std::min(rest.size(), VQMSG::kMaxFrameLength));
            std::memcpy(rest.data(), &header, VQMSG::kHeaderLength);
        }
        at += header.length;
    }
    return at;
}

// A frame that ends the session only sends the game back to the login screen, after which the next input enters its
// own screen again: that costs as much as several inputs, and spreads through the corpus with every way back that is
// new. Takes such frames out of whole frames, and gives the size that is left.
size_t DropSessionEnds(uint8_t* stream, size_t size) {
    size_t kept = 0;
    for (size_t at = 0; size - at >= VQMSG::kHeaderLength;) {
        const VQMSG::_PXNET header = *VQMSG::_PXNET::Peek(std::as_bytes(std::span(stream + at, size - at)));
        if (header.id != VQMSG::MsgId::kGameDisconnectR) {
            std::memmove(stream + kept, stream + at, header.length);
            kept += header.length;
        }
        at += header.length;
    }
    return kept;
}

}  // namespace

FUZZ_TARGET(Client)

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

// Entering a screen costs more than all the rest of an input, and a broken frame only closes the connection, after
// which the game goes back to the login screen and the next input enters its own again. So most mutations keep the
// screen that shows, mend the frames and take out those that end the session. One in `kNewScreenOneIn` takes a
// screen picked evenly, so that each has as much of the time whatever the corpus holds, and one in
// `kAsMadeOneIn` leaves the frames as libFuzzer made them.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    constexpr unsigned kNewScreenOneIn = 64;
    constexpr unsigned kAsMadeOneIn = 256;
    if (size < 2 || max_size < 2 || g_shown_screen < 0) return LLVMFuzzerMutate(data, size, max_size);
    std::minstd_rand random(seed);
    data[0] = static_cast<uint8_t>(random() % kNewScreenOneIn == 0 ? random() : g_shown_screen);
    const size_t stream = LLVMFuzzerMutate(data + 1, size - 1, max_size - 1);
    return 1 + (random() % kAsMadeOneIn == 0 ? stream : DropSessionEnds(data + 1, MendFrames(data + 1, stream)));
}
