/*
 * Swaps and closes connections: a closed one moves to closed_, which leaves the caller's pointer
 * null, so closing twice does nothing.
 */
#include "net/tcp_client.h"

#include "lib/log.h"

namespace VQNet {

void CVQTCPClt::TCPOut(std::string_view text) {
    // The text is an argument, not the format, so braces in it are harmless.
    VQLib::Log("{}", text);
}

CPXNetwork& CVQTCPClt::Replace(std::unique_ptr<CPXNetwork>& connection) {
    Close(connection);
    connection = std::make_unique<CPXNetwork>();
    connection->SetNetOut(TCPOutProc);
    return *connection;
}

void CVQTCPClt::Close(std::unique_ptr<CPXNetwork>& connection) {
    if (!connection) return;
    connection->CloseSocket();
    closed_.push_back(std::move(connection));
}

}  // namespace VQNet
