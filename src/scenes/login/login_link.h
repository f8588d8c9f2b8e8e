// One exchange of a login screen with a server: connects, reports when that has worked, hands on what the login server
// answers, and gives up after twenty seconds. Its screen calls `Step` in every update.
#pragma once

#include <ctime>
#include <functional>
#include <utility>

#include "core/services.h"
#include "net/account_messages.h"

namespace VQScene {

class LoginLink {
public:
    static constexpr std::time_t kLimitSeconds = 20;

    using Callback = std::function<void()>;
    using FrameHandler = std::function<void(VQMSG::Frame)>;

    // `on_failed` runs after a failure or the time limit has closed the link.
    explicit LoginLink(Callback on_failed = {}) : on_failed_(std::move(on_failed)) {}

    // Each starts on a fresh connection. False, and closed, when connecting cannot even begin.
    bool ConnectToLoginServer(Callback on_connected, FrameHandler on_frame);
    // The game server's frames are left to the screen's own pump.
    bool ConnectToGameServer(const VQMSG::ServerInfo& server, Callback on_connected);

    void Step();
    void Send(const VQMSG::Frame& frame);
    void RestartLimit();

    // Both make the link idle; `Forget` leaves its connection open.
    void Close();
    void Forget() { state_ = State::kIdle; }

    bool IsIdle() const { return state_ == State::kIdle; }
    bool IsWithGameServer() const { return state_ == State::kConnected && peer_ == Peer::kGameServer; }

private:
    enum class State { kIdle, kConnecting, kConnected };
    enum class Peer { kLoginServer, kGameServer };

    bool Begin(Peer peer, bool started);
    bool Advance(VQNet::CPXNetwork& connection);
    VQNet::CPXNetwork* Connection() const;

    State state_ = State::kIdle;
    Peer peer_ = Peer::kLoginServer;
    std::time_t start_time_ = 0;
    Callback on_connected_;
    FrameHandler on_frame_;
    Callback on_failed_;
};

}  // namespace VQScene
