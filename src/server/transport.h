// The servers' sockets and their one thread. It cuts and decodes the clients' frames, and drops a client whose bytes
// are not frames of the protocol.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/frame.h"

namespace server {

// The way to one client. What is sent leaves only after the present piece of work has returned.
class Link {
public:
    virtual void Send(VQMSG::Frame frame) = 0;
    // Ends the connection after what was sent.
    virtual void Close() = 0;
    // Ends the connection and forgets what was sent.
    virtual void Abort() = 0;

protected:
    ~Link() = default;
};

// What a server keeps for one connection. Its link outlives it.
class Session {
public:
    virtual ~Session() = default;

    // Throwing drops the client.
    virtual void OnRequest(VQMSG::Frame request) = 0;
    virtual void OnClosed() {}
};

class Transport {
public:
    using SessionMaker = std::function<std::unique_ptr<Session>(Link&)>;

    // Throws when `address` is not a dotted loopback address.
    explicit Transport(const std::string& address);
    ~Transport();

    // In network byte order.
    std::uint32_t Address() const;
    // Call before `Start`. Port 0 takes any free one. Returns the port, or nothing when it cannot be had.
    std::optional<std::uint16_t> Listen(std::uint16_t port, SessionMaker make_session);
    // Starts the thread, which also runs `tick` once a second.
    void Start(std::function<void()> tick);

    // From another thread: serves all that has arrived, runs `work` on this thread, sends, and returns or rethrows.
    void Run(const std::function<void()>& work);

    // On this thread only.
    void SendToAll(VQMSG::Frame frame);
    void AbortAll();
    void SetFilter(std::function<bool(VQMSG::Frame)> serve);

private:
    class Connection;
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace server
