/*
 * Measures the game's network client over loopback connections: its speed at receiving small
 * frames as a multiple of a minimal socket loop, and its allocations while it sends and receives.
 * Both figures use the same stream of equal frames. For the ratio, a second thread writes the
 * stream while this one reads, and the client and the bare loop take turns over several rounds,
 * with the best time of each kept.
 */
#include <limits>
#include <thread>

#include "figure.h"
#include "loopback_peer.h"
#include "net/network.h"

namespace {

using VQMSG::_PXNET;
using VQMSG::kHeaderLength;

constexpr size_t kSmallFrame = 27;  // as long as a money update

// Keeps the compiler from dropping the work that led to these bytes.
void Use(const std::byte* bytes) {
    asm volatile("" : : "r"(bytes) : "memory");
}

// Frames lie end to end, 27 bytes apart. Only the headers are filled in; the bodies stay zero. The
// length field covers the whole frame, header included, which is what ReceiveBare steps by.
std::vector<std::byte> SmallFrames(size_t count) {
    std::vector<std::byte> stream(count * kSmallFrame);
    const _PXNET header{.id = VQMSG::MsgId::kMoneyR, .length = kSmallFrame};
    for (size_t i = 0; i < count; ++i) std::memcpy(&stream[i * kSmallFrame], &header, kHeaderLength);
    return stream;
}

void Receive(VQNet::CPXNetwork& client, size_t count) {
    while (count > 0) {
        const auto received = client.Recv();
        if (!received.ok) throw std::runtime_error("the connection failed");
        // No frame yet is not an error: the loop asks again at once, so waiting for the writer is
        // part of the time, as it is in the bare loop.
        if (!received.frame) continue;
        Use(received.frame->Body().data());
        --count;
    }
}

// The least that any receiver does: read, and step from one length field to the next.
void ReceiveBare(int socket, size_t count) {
    std::array<std::byte, VQMSG::kMaxFrameLength> buffer;
    size_t held = 0;
    while (count > 0) {
        // With nothing to read, recv returns -1, which the max turns into 0 bytes, and the loop
        // spins on.
        held += std::max<ssize_t>(recv(socket, &buffer[held], buffer.size() - held, MSG_DONTWAIT), 0);
        size_t start = 0;
        while (held - start >= kHeaderLength) {
            std::uint16_t length = 0;
            std::memcpy(&length, &buffer[start + offsetof(_PXNET, length)], sizeof(length));
            if (held - start < length) break;
            Use(&buffer[start]);
            start += length;
            --count;
        }
        // Keeps the start of a frame that is still incomplete. Of 100 bytes held, three frames use
        // 81; the other 19 move to the front, and the next read lands behind them.
        held -= start;
        std::memmove(buffer.data(), buffer.data() + start, held);
    }
}

double ReceivingAgainstBareLoop() {
    constexpr size_t kCount = 1'000'000;
    constexpr int kRounds = 7;
    const std::vector<std::byte> stream = SmallFrames(kCount);
    // Each has a connection of its own, and they take turns, so that both meet the machine in the same mood.
    test::LoopbackPeer ours_peer, bare_peer;
    VQNet::CPXNetwork client;
    ours_peer.Link(client);
    const int bare = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in name{
        .sin_family = AF_INET, .sin_port = htons(bare_peer.Port()), .sin_addr = {bare_peer.Address()}};
    if (connect(bare, reinterpret_cast<const sockaddr*>(&name), sizeof(name)) != 0) {
        throw std::runtime_error("the bare socket did not connect");
    }
    // The kernel completes a connection to a listening socket before it is accepted, so one thread
    // can connect first and accept afterwards.
    bare_peer.Accept();

    const auto once = [&](test::LoopbackPeer& peer, const auto& receive) {
        return bench::Milliseconds(
            [&] {
                // The stream is 27 MB, so it has to be written while it is being read. The thread
                // is joined at the end of this block, so the time runs until the writer is done
                // too.
                const std::jthread writer([&] { peer.Write(stream); });
                receive();
            },
            1);
    };
    double ours = std::numeric_limits<double>::infinity();
    double least = ours;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::min(ours, once(ours_peer, [&] { Receive(client, kCount); }));
        least = std::min(least, once(bare_peer, [&] { ReceiveBare(bare, kCount); }));
    }
    close(bare);
    return ours / least;
}

double AllocationsOfATalk() {
    constexpr size_t kCount = 1000;
    const std::vector<std::byte> stream = SmallFrames(kCount);
    test::LoopbackPeer peer;
    VQNet::CPXNetwork client;
    peer.Link(client);
    peer.Write(stream);
    // The client, its connection and the incoming stream are ready before counting starts, so the
    // bar of 0 applies to the talk alone.
    return static_cast<double>(bench::Allocations([&] {
        for (size_t i = 0; i < kCount; ++i) client.Send(VQMSG::Frame(std::span(stream).first(kSmallFrame)));
        Receive(client, kCount);
    }));
}

const bool kRegistered =
    bench::Add({"net: sending and receiving 1,000 frames", "allocations", 0, AllocationsOfATalk}) &&
    bench::Add({"net: receiving small frames, against a bare loop", "x", 2, ReceivingAgainstBareLoop});

}  // namespace
