// The far end of a real loopback connection, driven by hand from the thread that also polls the near end.
#pragma once

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/network.h"

namespace test {

// Polls `done` until it holds; false when ten seconds were not enough.
inline bool Eventually(const auto& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

class LoopbackPeer {
public:
    // Port 0 takes any free one.
    explicit LoopbackPeer(const std::string& address = "127.0.0.1", std::uint16_t port = 0)
        : name_{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(address.c_str())}},
          listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        auto* name = reinterpret_cast<sockaddr*>(&name_);
        socklen_t size = sizeof(name_);
        Require(bind(listener_, name, size) == 0 && listen(listener_, 1) == 0 &&
                getsockname(listener_, name, &size) == 0);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer() {
        HangUp();
        close(listener_);
    }

    std::uint32_t Address() const { return name_.sin_addr.s_addr; }
    std::uint16_t Port() const { return ntohs(name_.sin_port); }

    // Connects `client` to this peer, in place of any earlier one.
    void Link(VQNet::CPXNetwork& client) {
        Require(client.Connect(Address(), Port()));
        Accept();
        Require(Eventually([&] { return client.WaitConnect() == VQNet::CPXNetwork::ConnectResult::kConnected; }));
    }

    void Accept() {
        HangUp();
        link_ = accept(listener_, nullptr, nullptr);
        const int on = 1;
        const timeval patience{.tv_sec = 10};
        Require(setsockopt(link_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == 0 &&
                setsockopt(link_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience)) == 0);
    }

    void HangUp() {
        if (link_ >= 0) close(link_);
        link_ = -1;
    }

    void Write(std::span<const std::byte> bytes) const {
        Require(send(link_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes));
    }

    // Reads away what the client has sent. False when it has closed its end.
    bool Drain() const {
        std::array<std::byte, 4096> away;
        for (;;) {
            const ssize_t count = recv(link_, away.data(), away.size(), MSG_DONTWAIT);
            if (count <= 0) return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    // Waits for the client's next frame and decodes it; nothing when the client closed or the check word is wrong.
    std::optional<VQMSG::OwnedFrame> Read() const {
        VQMSG::_PXNET header;
        if (!Fill(std::as_writable_bytes(std::span(&header, 1)))) return std::nullopt;
        std::vector<std::byte> body(header.length - VQMSG::kHeaderLength);
        if (!Fill(body) || !header.decode(body)) return std::nullopt;
        return VQMSG::OwnedFrame({header, body});
    }

private:
    static void Require(bool condition) {
        if (!condition) throw std::runtime_error("the loopback peer failed");
    }
    bool Fill(std::span<std::byte> bytes) const {
        return bytes.empty() || recv(link_, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes);
    }

    sockaddr_in name_;
    int listener_;
    int link_ = -1;
};

}  // namespace test
