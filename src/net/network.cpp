/*
 * Carries frames over a non-blocking socket through two fixed buffers. `Connect` starts the
 * attempt and `WaitConnect` is polled until it is settled; only then do `Send` and `Recv` work.
 * `Send` encodes straight into the send buffer, and `SendBuffer` passes on what the socket takes,
 * there or at a later receive call. Received bytes gather in `receive_buffer_`, where `Parse` cuts
 * frames off the front of `unparsed_`. `state_` ties it together: a failure sets ESFAILED, which
 * nothing here takes back.
 */
#include "net/network.h"

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "lib/clock.h"
#include "lib/log.h"

namespace VQNet {
namespace {

using VQMSG::kHeaderLength;
using VQMSG::kMaxFrameLength;

// Whether the call merely has to be tried again later.
bool IsTransient(int error) {
    // These errors leave the connection up; the callers report success and the unsent or unread
    // bytes wait for a later call.
    return error == EWOULDBLOCK || error == ENOBUFS || error == EINTR;
}

void SetOption(int socket, int level, int option, int value) {
    setsockopt(socket, level, option, &value, sizeof(value));
}

std::string Dotted(in_addr address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &address, text.data(), text.size());
}

}  // namespace

template <class... Args>
void CPXNetwork::Out(Level level, fmt::format_string<const Args&...> format, const Args&... args) const {
    if (!sink_) return;
    std::array<char, 2048> line;
    // `format_to_n` stops at the end of the array, so a longer line is cut. The sink gets a view
    // of this local array and must copy the text to keep it.
    sink_(level, {line.data(), fmt::format_to_n(line.data(), line.size(), format, args...).out});
}

template <class... Args>
bool CPXNetwork::Fail(Level level, fmt::format_string<const Args&...> format, const Args&... args) {
    // Set before the sink runs, so a sink that asks for the state already sees the failure.
    state_ = ESFAILED;
    Out(level, "{},{},{},{}", socket_, address_, port_, fmt::format(format, args...));
    return false;
}

// `unparsed_` starts as an empty view of the receive buffer, which is declared before it and so
// already exists here.
CPXNetwork::CPXNetwork()
    : send_buffer_(kSendCapacity), receive_buffer_(kMaxFrameLength), unparsed_(receive_buffer_.data(), 0) {}

CPXNetwork::~CPXNetwork() {
    CloseSocket();
}

void CPXNetwork::CloseSocket() {
    if (socket_ >= 0) close(socket_);
    // Forgetting the descriptor lets the destructor follow an explicit call without closing a
    // number that may by then belong to another file.
    socket_ = -1;
    state_ = ESFAILED;
}

bool CPXNetwork::Connect(std::uint32_t address, std::uint16_t port) {
    if (state_ != ESIDLE) return false;

    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        state_ = ESFAILED;
        Out(Level::kInformation, "socket() failed");
        return false;
    }
    SetOption(socket_, SOL_SOCKET, SO_REUSEADDR, 0);
    SetOption(socket_, IPPROTO_TCP, TCP_NODELAY, 1);

    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}};
    address_ = Dotted(peer.sin_addr);
    port_ = port;
    // `errno` is read at once, before another call can change it.
    const int error = connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) == 0 ? 0 : errno;
    if (error == 0) {
        ConnectSucceed();
        Out(Level::kInformation, "connect({},{}) = {} ok", address_, port_, error);
    } else if (error == EINPROGRESS || error == EWOULDBLOCK) {
        state_ = ESWAITCONNECTED;
        connect_start_ = VQLib::Now();
    } else {
        state_ = ESFAILED;
        Out(Level::kInformation, "connect({},{}) = {} failed", address_, port_, error);
    }
    return state_ != ESFAILED;
}

CPXNetwork::ConnectResult CPXNetwork::WaitConnect() {
    if (state_ == ESCONNECTED) {
        Out(Level::kInformation, "WaitConnect() in ESCONNECTED");
        return ConnectResult::kConnected;
    }
    if (state_ != ESWAITCONNECTED) {
        Out(Level::kInformation, "WaitConnect() not in ESWAITCONNECTED");
        return ConnectResult::kFailed;
    }

    // At exactly 30 seconds the socket is still polled; from 31 on the attempt fails without
    // another look at it.
    if (VQLib::Now() - connect_start_ <= kConnectTimeoutSeconds) {
        pollfd writable{.fd = socket_, .events = POLLOUT};
        const int ready = poll(&writable, 1, 0);
        // The zero timeout makes `poll` return at once, so the caller never waits here.
        if (ready == 0 || (ready < 0 && errno == EINTR)) return ConnectResult::kPending;

        int error = 0;
        socklen_t size = sizeof(error);
        // A socket also becomes ready when connecting has failed, so only SO_ERROR tells the two
        // apart.
        if (ready > 0 && getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
            ConnectSucceed();
            return ConnectResult::kConnected;
        }
    }
    state_ = ESFAILED;
    return ConnectResult::kFailed;
}

// An object connects only once, so its buffers and totals are still empty here.
void CPXNetwork::ConnectSucceed() {
    state_ = ESCONNECTED;
}

CPXNetwork::SendResult CPXNetwork::Send(const VQMSG::Frame& frame) {
    if (state_ != ESCONNECTED) {
        Out(Level::kInformation, "Send() not in ESCONNECTED");
        return SendResult::kNotConnected;
    }

    const size_t length = frame.Length();
    if (length > kMaxFrameLength) {
        Fail(Level::kInformation, "Send() buffer to long {} > {}, msg = {}", length, kMaxFrameLength, frame.Head().id);
        return SendResult::kFailed;
    }
    // The buffer never fills to the last byte: with 131000 bytes queued, a frame of 71 still fits,
    // while one of 72 fails the connection.
    if (send_fill_ + length >= kSendCapacity) {
        Fail(Level::kInformation, "Send() buffer flowed {} + {} > {}, msg = {}", send_fill_, length, kSendCapacity,
             frame.Head().id);
        return SendResult::kFailed;
    }

    // The number advances only for frames that passed the checks above, so a refused frame uses
    // none up.
    const VQMSG::_PXNET header = frame.EncodeTo(std::span(send_buffer_).subspan(send_fill_, length), sequence_++);
    VQLib::Log("send msg: type={}, len={}", header.id, length);
    send_fill_ += length;
    queued_total_ += length;
    // kQueued does not mean sent: the socket may have taken part of the frame or nothing, and
    // `PendingBytes` tells how much waits.
    return SendBuffer() ? SendResult::kQueued : SendResult::kFailed;
}

bool CPXNetwork::SendBuffer() {
    if (send_fill_ == 0) return true;

    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE could
    // end the process.
    const ssize_t sent = send(socket_, send_buffer_.data(), send_fill_, MSG_NOSIGNAL);
    if (sent < 0) {
        const int error = errno;
        return IsTransient(error) || Fail(Level::kSocketError, "Send() error = {}", error);
    }
    send_fill_ -= static_cast<size_t>(sent);
    if (send_fill_ > 0) {
        // Moves the unsent rest to the front, where the next send starts: of 300 bytes with 200
        // taken, the last 100 move to 0. The ranges may overlap, hence `memmove`.
        std::memmove(send_buffer_.data(), send_buffer_.data() + sent, send_fill_);
        Out(Level::kInformation, "{},{},{},Send() {}, delay = {}", socket_, address_, port_, sent, send_fill_);
    }
    return true;
}

CPXNetwork::Received CPXNetwork::RecvSlowly() {
    Received received;
    if (state_ != ESCONNECTED) {
        Out(Level::kInformation, "Recv() not in ESCONNECTED");
        return received;
    }
    if (send_fill_ > 0) SendBuffer();  // a failure shows at the next call
    // Held bytes come first, and the socket is read, once, only when they contain no whole frame.
    // If the frame is still incomplete after that, the result is ok with no frame.
    received.ok = Parse(received.frame) && (received.frame || (RecvBuffer() && Parse(received.frame)));
    return received;
}

// Runs only while no whole frame is held, so there is always room to read into.
bool CPXNetwork::RecvBuffer() {
    const size_t held = unparsed_.size();
    // Overwrites the bytes of frames handed out earlier, which is why a received frame is valid
    // only until the next call. The move also frees the tail: a partial frame is shorter than the
    // buffer, so `recv` never gets a size of 0, whose result would look like a close.
    std::memmove(receive_buffer_.data(), unparsed_.data(), held);
    const ssize_t count = recv(socket_, receive_buffer_.data() + held, receive_buffer_.size() - held, 0);
    const int error = errno;
    // `count` is -1 on an error, and `std::max` then keeps the held bytes as they are.
    unparsed_ = std::span(receive_buffer_).first(held + std::max<ssize_t>(count, 0));

    if (count == 0) return Fail(Level::kSocketError, "recv() socket grace close");
    if (count < 0) return IsTransient(error) || Fail(Level::kSocketError, "recv() socket close {}", error);
    received_total_ += static_cast<size_t>(count);
    return true;
}

// Cuts the next frame off the held bytes when all of it is there. False for a length that no frame can have.
inline bool CPXNetwork::Parse(std::optional<VQMSG::Frame>& frame) {
    const std::optional<VQMSG::_PXNET> header = VQMSG::_PXNET::Peek(unparsed_);
    if (!header) return true;

    const size_t length = header->length;
    // Without a believable length the start of the next frame is unknown, so the connection ends
    // here. The lower bound also keeps `Cut` from subtracting the header's size from something
    // smaller.
    if (!IsFrameLength(length)) [[unlikely]] {
        state_ = ESFAILED;
        Out(Level::kInformation, "------{},{},{},Parse({}) len = {}", socket_, address_, port_, header->id, length);
        return false;
    }
    // A frame that is still partly on its way stays in `unparsed_` and the result is true, so
    // callers must look at `frame` as well.
    if (unparsed_.size() >= length) frame.emplace(Cut(*header));
    return true;
}

}  // namespace VQNet
