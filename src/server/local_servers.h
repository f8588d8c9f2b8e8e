// The login, game and update servers that stand in for an operator's. They run on threads of their own for as long as
// this object lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lib/files.h"
#include "lib/random.h"
#include "net/codes.h"
#include "net/frame.h"

namespace server {

class Player;
class World;

using VQMSG::kLoginPort;

struct Options {
    std::filesystem::path home;         // holds the database; made when missing
    std::string address = "127.0.0.1";  // any loopback address
    std::filesystem::path content = VQLib::ContentFolder();
    std::int64_t seed = VQLib::FreshSeed();
    bool cheap_passwords = false;  // stretches them as little as possible; for tests
};

class LocalServers {
public:
    // Throws `std::runtime_error` with one line for the user when a port, the database or a table cannot be had.
    explicit LocalServers(const Options& options);
    // Tells the players that the server is closing. Every answered request is already saved.
    ~LocalServers();

    std::uint16_t GamePort() const;
    std::string UpdateUrl() const;

    // The rest is for tests. Each call first serves whatever the clients have sent so far, does its work on the
    // servers' thread, and returns when the changes are saved and the frames are on their way.

    // Only that; stamina and the new day also catch up with `VQLib::Now`.
    void Settle();
    void WithWorld(const std::function<void(World&)>& work);
    // Throws when there is no such role.
    void WithPlayer(int role_id, const std::function<void(Player&)>& work);
    // Makes the account that a channel session signs in to, and a new role for it. Returns the role's id.
    int CreateRole(std::string_view channel_session, std::string_view name, bool woman = false);
    // Sends a frame to every client of the game server.
    void Push(VQMSG::Frame frame);
    // The same for the clients of the login server too.
    void PushEverywhere(VQMSG::Frame frame);
    // Cuts every connection without a word, as a failing network does.
    void DropClients();
    // `hook` sees each request to the login or game server first, on their thread, and returns whether to serve it.
    void SetRequestHook(std::function<bool(VQMSG::Frame)> hook);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
