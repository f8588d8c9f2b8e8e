// The local servers on a fresh home folder and a stopped clock, with scripted clients on real sockets.
//
//     ScriptedClient& client = Play();
//     Edit(client, [](server::Player& player) { player.Grant({.gold = 500}); });
//     EXPECT_EQ(client.Ask<MSG_ITEM_BUY_R>(MSG_ITEM_BUY{.item_id = 20001}).result, kSuccess);
//     EXPECT_EQ(client.Last<MSG_GOLD_R>().change, -25);
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/frame.h"
#include "server/local_servers.h"
#include "server/player.h"
#include "temp_folder.h"

namespace test {

class ScriptedClient {
public:
    ScriptedClient(server::LocalServers& servers, std::uint16_t port);
    ScriptedClient(const ScriptedClient&) = delete;
    ScriptedClient& operator=(const ScriptedClient&) = delete;
    ~ScriptedClient();

    // Forgets the frames received so far, sends the request and waits until the server has dealt with it.
    void Send(VQMSG::Frame request);
    void SendBytes(std::span<const std::byte> bytes);
    // The request as the next `Send` would put it on the wire.
    std::vector<std::byte> Encode(VQMSG::Frame request);
    template <VQMSG::Message Reply>
    Reply Ask(VQMSG::Frame request) {
        Send(request);
        return Last<Reply>();
    }

    // What has arrived since the last `Send` or `Forget`.
    const std::vector<VQMSG::OwnedFrame>& Frames();
    std::vector<VQMSG::MsgId> Ids();
    template <VQMSG::Message M>
    std::vector<M> All() {
        std::vector<M> messages;
        for (const VQMSG::OwnedFrame& frame : Frames()) {
            if (const auto message = frame.View().As<M>()) messages.push_back(*message);
        }
        return messages;
    }
    // Throws, which fails the test, when there is none.
    template <VQMSG::Message M>
    M Last() {
        const std::vector<M> messages = All<M>();
        if (messages.empty())
            throw std::runtime_error(fmt::format("no message {} arrived", static_cast<int>(VQMSG::kIdOf<M>)));
        return messages.back();
    }
    void Forget();
    bool IsDropped();
    void HangUp();

    int role_id = 0;  // set by `ServerTest::Play`

private:
    void Receive();

    server::LocalServers& servers_;
    int socket_;
    std::uint32_t sequence_ = 0;
    std::vector<std::byte> unparsed_;
    std::vector<VQMSG::OwnedFrame> frames_;
    bool dropped_ = false;
};

class ServerTest : public ::testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    server::Options DefaultOptions() const;
    server::LocalServers& Servers() { return *servers_; }
    // On the same home folder. The clients made so far are gone afterwards.
    void Restart();
    // The clock starts at ten in the morning of 10 March 2031, local time.
    void LetPass(std::time_t seconds);

    ScriptedClient& ConnectToLogin();
    ScriptedClient& ConnectToGame();
    // A client in the game as the role of that name, which is made on first use. It holds the frames of its login.
    ScriptedClient& Play(const std::string& name = "青衫客");

    // Changes the client's role on the server; the client then holds just the frames that this caused.
    void Edit(ScriptedClient& client, const std::function<void(server::Player&)>& change);
    // A copy of the server's state.
    server::Role RoleOf(const ScriptedClient& client);

    TempFolder home_;

private:
    std::optional<server::LocalServers> servers_;
    std::list<ScriptedClient> clients_;
    std::map<std::string, int> role_ids_;
};

}  // namespace test
