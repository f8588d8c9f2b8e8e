#include "scenes/login/login_link.h"

#include "core/vq_public.h"
#include "lib/clock.h"
#include "net/tcp_client.h"

namespace VQScene {

using VQNet::CPXNetwork;

bool LoginLink::ConnectToLoginServer(Callback on_connected, FrameHandler on_frame) {
    on_connected_ = std::move(on_connected);
    on_frame_ = std::move(on_frame);
    CPXNetwork& connection = CVQPublic::GetTCPClt().InitLogin();
    return Begin(Peer::kLoginServer, connection.Connect(CVQPublic::GetLoginIP(), CVQPublic::GetLoginPort()));
}

bool LoginLink::ConnectToGameServer(const VQMSG::ServerInfo& server, Callback on_connected) {
    on_connected_ = std::move(on_connected);
    return Begin(Peer::kGameServer, CVQPublic::GetTCPClt().InitGame().Connect(server.address, server.port));
}

void LoginLink::Step() {
    if (IsIdle()) return;
    CPXNetwork* connection = Connection();
    if (connection && VQLib::Now() - start_time_ <= kLimitSeconds && Advance(*connection)) return;

    Close();
    if (on_failed_) on_failed_();
}

void LoginLink::Send(const VQMSG::Frame& frame) {
    if (CPXNetwork* connection = Connection()) connection->Send(frame);
}

void LoginLink::RestartLimit() {
    start_time_ = VQLib::Now();
}

void LoginLink::Close() {
    if (std::exchange(state_, State::kIdle) == State::kIdle) return;
    if (peer_ == Peer::kLoginServer) {
        CVQPublic::GetTCPClt().CloseLogin();
    } else {
        CVQPublic::GetTCPClt().CloseGame();
    }
}

bool LoginLink::Begin(Peer peer, bool started) {
    peer_ = peer;
    state_ = State::kConnecting;
    RestartLimit();
    if (!started) Close();
    return started;
}

// False when the connection has failed.
bool LoginLink::Advance(CPXNetwork& connection) {
    if (state_ == State::kConnecting) {
        const CPXNetwork::ConnectResult result = connection.WaitConnect();
        if (result == CPXNetwork::ConnectResult::kConnected) {
            state_ = State::kConnected;
            std::exchange(on_connected_, {})();
        }
        return result != CPXNetwork::ConnectResult::kFailed;
    }
    if (peer_ == Peer::kGameServer) return true;

    const CPXNetwork::Received received = connection.Recv();
    // Called through a copy, since a handler may start this link anew.
    if (received.frame) FrameHandler{on_frame_}(*received.frame);
    return received.ok;
}

CPXNetwork* LoginLink::Connection() const {
    return peer_ == Peer::kLoginServer ? CVQPublic::GetTCPLogin() : CVQPublic::GetTCPGame();
}

}  // namespace VQScene
