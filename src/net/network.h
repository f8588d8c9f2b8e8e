// One non-blocking TCP connection that sends and receives frames. It has no thread: its user polls it every frame.
// An object serves one attempt; once it has failed it stays failed and is replaced.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "net/frame.h"

namespace VQNet {

class CPXNetwork {
public:
    static constexpr size_t kSendCapacity = 131072;
    static constexpr std::time_t kConnectTimeoutSeconds = 30;

    enum State { ESIDLE, ESWAITCONNECTED, ESCONNECTED, ESFAILED };
    enum class ConnectResult { kFailed = -1, kPending = 0, kConnected = 1 };
    enum class SendResult { kNotConnected = -1, kFailed = 0, kQueued = 1 };
    enum class Level { kInformation, kSocketError };
    using NetOut = std::function<void(Level, std::string_view)>;

    struct Received {
        bool ok = false;                    // false when the connection has failed or was never made
        std::optional<VQMSG::Frame> frame;  // a view into the connection, valid until its next `Recv`
    };

    CPXNetwork();
    CPXNetwork(const CPXNetwork&) = delete;
    CPXNetwork& operator=(const CPXNetwork&) = delete;
    ~CPXNetwork();

    // POSIX sockets need no setting up.
    static void IPInit() {}
    static void IPExit() {}

    void SetNetOut(NetOut sink) { sink_ = std::move(sink); }

    // Starts connecting to an IPv4 address in network byte order. True when connected or on the way.
    bool Connect(std::uint32_t address, std::uint16_t port);
    ConnectResult WaitConnect();
    // Stamps and encodes a copy of the frame, queues it and sends what the socket takes.
    SendResult Send(const VQMSG::Frame& frame);
    // Sends what is still queued and hands out at most one frame. The usual case is inline: nothing left to send,
    // and a whole frame already held.
    Received Recv() {
        if (state_ == ESCONNECTED && send_fill_ == 0) [[likely]] {
            const std::optional<VQMSG::_PXNET> header = VQMSG::_PXNET::Peek(unparsed_);
            if (header && IsFrameLength(header->length) && unparsed_.size() >= header->length)
                return {true, Cut(*header)};
        }
        return RecvSlowly();
    }
    // Ends the connection, which counts as failed from then on.
    void CloseSocket();

    State GetState() const { return state_; }
    // Bytes queued that the socket has not taken yet.
    size_t PendingBytes() const { return send_fill_; }
    // Bytes received that are not handed out yet.
    size_t HeldBytes() const { return unparsed_.size(); }
    std::uint64_t QueuedTotal() const { return queued_total_; }
    std::uint64_t ReceivedTotal() const { return received_total_; }

private:
    void ConnectSucceed();
    bool SendBuffer();
    bool RecvBuffer();
    bool Parse(std::optional<VQMSG::Frame>& frame);
    Received RecvSlowly();
    static bool IsFrameLength(size_t length) {
        return length >= VQMSG::kHeaderLength && length <= VQMSG::kMaxFrameLength;
    }
    // Hands out the held frame that `header` begins.
    VQMSG::Frame Cut(const VQMSG::_PXNET& header) {
        const VQMSG::Frame frame(header, unparsed_.subspan(VQMSG::kHeaderLength, header.length - VQMSG::kHeaderLength));
        unparsed_ = unparsed_.subspan(header.length);
        return frame;
    }

    template <class... Args>
    void Out(Level level, fmt::format_string<const Args&...> format, const Args&... args) const;
    // Fails the connection with a line that starts with the socket and its peer. Returns false.
    template <class... Args>
    bool Fail(Level level, fmt::format_string<const Args&...> format, const Args&... args);

    int socket_ = -1;
    std::string address_;  // dotted
    std::uint16_t port_ = 0;
    State state_ = ESIDLE;
    std::time_t connect_start_ = 0;
    std::uint32_t sequence_ = 0;

    std::vector<std::byte> send_buffer_;
    size_t send_fill_ = 0;
    std::uint64_t queued_total_ = 0;

    std::vector<std::byte> receive_buffer_;
    std::span<std::byte> unparsed_;  // the part of `receive_buffer_` that is not handed out yet
    std::uint64_t received_total_ = 0;

    NetOut sink_;
};

}  // namespace VQNet
