// Owns the two connections of the game: one to the login server and one to the game server.
#pragma once

#include <memory>
#include <vector>

#include "net/network.h"

namespace VQNet {

class CVQTCPClt {
public:
    // Nothing is opened before a screen asks for it.
    void Init() {}
    // Frees the connections that were closed since the last call.
    void Update() { closed_.clear(); }

    // Each closes that connection and puts a new, unconnected one in its place.
    CPXNetwork& InitLogin() { return Replace(login_); }
    CPXNetwork& InitGame() { return Replace(game_); }
    void CloseLogin() { Close(login_); }
    void CloseGame() { Close(game_); }

    // Null while closed.
    CPXNetwork* GetLogin() const { return login_.get(); }
    CPXNetwork* GetGame() const { return game_.get(); }

private:
    // The log sink of both connections. The log does not show the level.
    static void TCPOutProc(CPXNetwork::Level, std::string_view text) { TCPOut(text); }
    static void TCPOut(std::string_view text);
    CPXNetwork& Replace(std::unique_ptr<CPXNetwork>& connection);
    void Close(std::unique_ptr<CPXNetwork>& connection);

    // A handler may close the very connection whose frame it is reading, so the object outlasts its socket.
    std::vector<std::unique_ptr<CPXNetwork>> closed_;
    std::unique_ptr<CPXNetwork> login_;
    std::unique_ptr<CPXNetwork> game_;
};

}  // namespace VQNet
