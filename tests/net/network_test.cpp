/*
 * Runs the client's connection against a real socket on the loopback address. The fixture links a
 * fresh client to the peer before each test; a test then writes or reads at the peer's end by hand
 * and polls the client from the same thread. Where one end would block until the other reads or
 * writes, a second thread takes the peer's part. The client's log lines gather in the fixture
 * across reconnects, so tests look at the last line or count over all of them.
 */
#include "net/network.h"

#include <atomic>

#include <gmock/gmock.h>

#include "lib/clock.h"
#include "loopback_peer.h"
#include "net/tcp_client.h"

namespace VQNet {
namespace {

using test::Eventually;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using VQMSG::Frame;
using VQMSG::kHeaderLength;
using VQMSG::kMaxFrameLength;
using VQMSG::MsgId;
using Bytes = std::vector<std::byte>;
using ConnectResult = CPXNetwork::ConnectResult;
using SendResult = CPXNetwork::SendResult;

// A frame of `length` bytes with a body that differs from byte to byte. Its header claims `claimed` bytes.
Bytes MakeFrame(size_t length, std::optional<size_t> claimed = {}) {
    // The length must not be below kHeaderLength, as the header is copied over the first bytes.
    // The pattern depends on the length too, so frames of different sizes rarely match: byte 20 is
    // 180 in a frame of 40 and 190 in one of 50.
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::byte>(i * 7 + length);
    const VQMSG::_PXNET header{.id = MsgId::kHeartBeat, .length = claimed.value_or(length)};
    std::memcpy(bytes.data(), &header, kHeaderLength);
    return bytes;
}

Bytes BytesOf(const Frame& frame) {
    Bytes bytes(frame.Length());
    frame.CopyTo(bytes);
    return bytes;
}

class Network : public testing::Test {
protected:
    void SetUp() override { Reconnect(); }
    // Gives the real clock back after tests that set the time, so later tests do not run with a
    // fixed one.
    void TearDown() override { VQLib::SetNow(std::nullopt); }

    void Reconnect() {
        // emplace destroys the old client before it builds the new one. A failed client cannot
        // connect again, so a fresh object is needed.
        client.emplace().SetNetOut([this](auto, std::string_view line) { log.emplace_back(line); });
        peer.Link(*client);
    }

    // Polls until a frame comes or the connection fails.
    std::optional<Bytes> Next() {
        CPXNetwork::Received received;
        // Each poll stores its result before testing it, so the last one is still at hand after
        // the loop. Running out of time fails the test and also returns nothing.
        EXPECT_TRUE(Eventually([&] { return received = client->Recv(), received.frame || !received.ok; }));
        return received.frame ? std::optional(BytesOf(*received.frame)) : std::nullopt;
    }

    // Sends to the peer, which is not reading, until less than two of these frames fit. Returns how many it sent.
    int Congest(const Bytes& frame) {
        int sent = 0;
        // Bytes stay pending once the socket takes no more. Stopping early leaves room for one
        // more frame, so the buffer is nearly full but has not overflowed.
        while (client->PendingBytes() + 2 * frame.size() < CPXNetwork::kSendCapacity &&
               client->Send(Frame(frame)) == SendResult::kQueued) {
            ++sent;
        }
        return sent;
    }

    test::LoopbackPeer peer;
    std::vector<std::string> log;
    std::optional<CPXNetwork> client;
};

TEST_F(Network, SendsEncodedFramesNumberedFromZeroOnEveryConnection) {
    for (int connection = 0; connection < 2; ++connection) {
        std::uint32_t sequence = 0;
        for (const size_t length : {kHeaderLength, size_t{23}, kMaxFrameLength}) {
            const Bytes sent = MakeFrame(length);
            // Nobody polls the client before the peer's blocking read, so Send itself has to pass
            // the frame on to the socket.
            ASSERT_EQ(client->Send(Frame(sent)), SendResult::kQueued);
            const auto arrived = peer.Read();
            ASSERT_TRUE(arrived);
            EXPECT_EQ(arrived->Id(), MsgId::kHeartBeat);
            // The three frames must carry 0, 1 and 2, and the second connection must start at 0
            // again.
            EXPECT_EQ(arrived->View().Head().sequence, sequence++);
            EXPECT_TRUE(std::ranges::equal(arrived->View().Body(), Frame(sent).Body()));
        }
        EXPECT_EQ(client->QueuedTotal(), kHeaderLength + 23 + kMaxFrameLength);
        Reconnect();
    }
}

TEST_F(Network, HandsOutJoinedFramesOnePerCallWithoutReadingAgain) {
    Bytes joined = MakeFrame(40);
    std::ranges::copy(MakeFrame(kHeaderLength), std::back_inserter(joined));
    peer.Write(joined);
    EXPECT_EQ(Next(), MakeFrame(40));

    peer.HangUp();  // a read would fail now
    const auto second = client->Recv();
    ASSERT_TRUE(second.ok && second.frame);
    EXPECT_EQ(BytesOf(*second.frame), MakeFrame(kHeaderLength));
}

TEST_F(Network, HandsOutASplitFrameOnTheCallThatCompletesIt) {
    const Bytes frame = MakeFrame(30);
    for (size_t count = 1; count < frame.size(); ++count) {
        // Waiting until the total equals the count makes sure that each byte was read by itself
        // before the next one is written.
        peer.Write({&frame[count - 1], 1});
        ASSERT_TRUE(Eventually([&] {
            const auto received = client->Recv();
            EXPECT_TRUE(received.ok && !received.frame);
            return client->ReceivedTotal() == count;
        }));
    }
    peer.Write({&frame.back(), 1});
    EXPECT_EQ(Next(), frame);
}

TEST_F(Network, CutsAStreamWhoseFramesStraddleTheBuffersEnd) {
    const std::vector<size_t> lengths = {19, kMaxFrameLength, 5000, 7280, 16, kMaxFrameLength - 1, 15, 9000};
    Bytes stream;
    for (const size_t length : lengths) std::ranges::copy(MakeFrame(length), std::back_inserter(stream));
    // Write insists on sending the whole stream in one blocking call, which may have to wait until
    // the client reads. The main thread therefore reads meanwhile.
    const std::jthread writer([&] { peer.Write(stream); });
    for (const size_t length : lengths) EXPECT_EQ(Next(), MakeFrame(length));
}

TEST_F(Network, FailsOnALengthThatNoFrameCanHave) {
    for (const size_t claimed : {size_t{0}, kHeaderLength - 1, kMaxFrameLength + 1, size_t{65535}}) {
        Reconnect();
        // Only a header is sent, so the client has to fail on the claimed length at once instead
        // of waiting for a body.
        peer.Write(MakeFrame(kHeaderLength, claimed));
        EXPECT_FALSE(Next());
        EXPECT_THAT(log.back(), EndsWith(fmt::format("Parse(6901) len = {}", claimed)));
        EXPECT_EQ(client->Send(Frame(MakeFrame(19))), SendResult::kNotConnected);
        EXPECT_FALSE(client->Connect(peer.Address(), peer.Port()));
    }
}

TEST_F(Network, NeverHandsOutAFrameThatWasCutOff) {
    // The header claims 51 bytes and 50 arrive, so the frame is one byte short when the peer
    // closes.
    peer.Write(MakeFrame(50, 51));
    peer.HangUp();
    EXPECT_FALSE(Next());
    EXPECT_THAT(log.back(), EndsWith(fmt::format(",127.0.0.1,{},recv() socket grace close", peer.Port())));
    EXPECT_FALSE(client->Recv().ok);
}

TEST_F(Network, SendingToAClosedPeerFailsWithoutASignal) {
    peer.HangUp();
    // The first sends may still succeed, because the closing takes time to show. A SIGPIPE would
    // end the whole test program.
    EXPECT_TRUE(Eventually([&] { return client->Send(Frame(MakeFrame(19))) == SendResult::kFailed; }));
    EXPECT_THAT(log.back(), HasSubstr("Send() error = "));
}

TEST_F(Network, AnOverLongFrameFailsTheSender) {
    EXPECT_EQ(client->Send(Frame(MakeFrame(kMaxFrameLength + 1))), SendResult::kFailed);
    // The connection as a whole has failed, not just this one send.
    EXPECT_EQ(client->GetState(), CPXNetwork::ESFAILED);
}

TEST_F(Network, TheSendBufferTakesOneByteLessThanItsCapacity) {
    for (const auto& [spare, expected] : {std::pair{1, SendResult::kQueued}, {0, SendResult::kFailed}}) {
        Reconnect();
        Congest(MakeFrame(4000));
        // Congest leaves more than 4000 and at most 8000 bytes free, so the frame that fills them
        // is still within the permitted length. With spare 1 it leaves one byte unused and is
        // queued; with 0 it would fill the buffer and is refused.
        const size_t room = CPXNetwork::kSendCapacity - client->PendingBytes();
        EXPECT_EQ(client->Send(Frame(MakeFrame(room - spare))), expected);
    }
    // The log covers both passes, so one such line proves that the first pass did not overflow.
    EXPECT_THAT(log, Contains(HasSubstr("Send() buffer flowed")).Times(1));
}

TEST_F(Network, PollingDeliversWhatASlowPeerCouldNotTake) {
    const int sent = Congest(MakeFrame(4000));
    // Without pending bytes the test would prove nothing about polling.
    ASSERT_GT(client->PendingBytes(), 0u);
    std::atomic<int> intact = 0;
    const std::jthread reader([&] {
        while (intact < sent && peer.Read()) ++intact;
    });
    // No further Send follows, so Recv has to push out the rest. The count is atomic because the
    // reader thread raises it.
    EXPECT_TRUE(Eventually([&] { return client->Recv().ok && intact == sent; }));
}

TEST_F(Network, GivesUpConnectingAfterThirtySeconds) {
    for (const auto& [waited, expected] : {std::pair{30, ConnectResult::kConnected}, {31, ConnectResult::kFailed}}) {
        VQLib::SetNow(1000);
        CPXNetwork late;
        ASSERT_TRUE(late.Connect(peer.Address(), peer.Port()));
        // The connection is really up before the clock moves, so after 31 seconds the time alone
        // makes it fail, while 30 are still accepted.
        peer.Accept();
        VQLib::SetNow(1000 + waited);
        EXPECT_EQ(late.WaitConnect(), expected);
    }
}

TEST_F(Network, ARefusedConnectionFails) {
    // The temporary peer finds a free port and closes it at the end of this statement, so nobody
    // listens there afterwards.
    const std::uint16_t closed_port = test::LoopbackPeer().Port();
    CPXNetwork refused;
    EXPECT_FALSE(refused.Recv().ok);
    // The result is ignored because a refusal may show here or only while waiting.
    refused.Connect(peer.Address(), closed_port);
    EXPECT_TRUE(Eventually([&] { return refused.WaitConnect() != ConnectResult::kPending; }));
    EXPECT_EQ(refused.GetState(), CPXNetwork::ESFAILED);
}

TEST(TcpClient, AFrameOutlivesTheConnectionThatItsHandlerCloses) {
    test::LoopbackPeer peer;
    CVQTCPClt holder;
    holder.InitLogin();
    peer.Link(holder.InitGame());
    peer.Write(MakeFrame(40));
    std::optional<Frame> frame;
    // The frame is kept past the poll on purpose: it must still hold its 40 bytes after CloseGame
    // has ended the connection it came from.
    ASSERT_TRUE(Eventually([&] { return (frame = holder.GetGame()->Recv().frame).has_value(); }));

    holder.CloseGame();
    EXPECT_EQ(BytesOf(*frame), MakeFrame(40));
    // The peer reads nothing because its far end is closed, while the login connection is left in
    // place.
    EXPECT_FALSE(peer.Read());
    EXPECT_EQ(holder.GetGame(), nullptr);
    EXPECT_NE(holder.GetLogin(), nullptr);
}

}  // namespace
}  // namespace VQNet
