/*
 * Assembles the whole server in one process and gives its owner a way in. The constructor loads
 * the data, opens the ports, completes the server listing and only then starts the transport. From
 * then on, work on the world, the accounts or the sessions is handed to the transport's Run, which
 * keeps it in step with the serving of clients.
 */
#include "server/local_servers.h"

#include "data/data_manager.h"
#include "lib/md5.h"
#include "server/accounts.h"
#include "server/database.h"
#include "server/game_server.h"
#include "server/login_server.h"
#include "server/update_server.h"
#include "server/world.h"

namespace server {
namespace {

// Tried first, so that a client's server list stays true across a restart.
constexpr std::uint16_t kUsualGamePort = 6522;
// The sect that the client gives every new role.
constexpr int kFirstJob = 3;

std::unique_ptr<VQData::CDataManager> LoadTables(const std::filesystem::path& content) {
    const std::filesystem::path folder = content / "package/data/config";
    auto tables = std::make_unique<VQData::CDataManager>();
    if (!tables->InitServer(folder)) {
        throw std::runtime_error(fmt::format("cannot load the table {}; run ./play to bake the content again",
                                             (folder / tables->FailedFile()).string()));
    }
    return tables;
}

Database OpenDatabase(const std::filesystem::path& home) {
    // create_directories throws a filesystem_error, which is a runtime_error as well, so a folder
    // that cannot be made and a database that cannot be opened end in the same message.
    try {
        std::filesystem::create_directories(home);
        return Database(home / "server.sqlite");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format(
            "cannot open the saved games ({}); close any other Inkblade, or choose another --home", error.what()));
    }
}

}  // namespace

// The transport comes last: its thread uses all the others, so it must end first.
struct LocalServers::Parts {
    // Members are built in the order of their declaration below, not of this list. The world takes
    // references to the tables and the database, and the game to the accounts and the world, so
    // those must stand before them.
    explicit Parts(const Options& options)
        : tables(LoadTables(options.content)),
          database(OpenDatabase(options.home)),
          accounts(database, options.cheap_passwords),
          world(*tables, database, options.seed),
          game(accounts, world),
          transport(options.address) {}

    std::unique_ptr<VQData::CDataManager> tables;
    Database database;
    Accounts accounts;
    World world;
    GameServer game;
    VQMSG::ServerInfo listing{.id = 1, .name = "一区 墨染江湖"};
    std::optional<UpdateServer> updates;
    Transport transport;
};

LocalServers::LocalServers(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    Parts& parts = *parts_;
    // The session maker refers to the listing and does not copy it, so it can be handed over
    // before the address and the port are known.
    const auto login_session = [&parts](Link& link) { return MakeLoginSession(link, parts.accounts, parts.listing); };
    const auto game_session = [&parts](Link& link) { return parts.game.MakeSession(link); };
    // The login port is fixed and has no substitute, so failing to get it is final.
    if (!parts.transport.Listen(kLoginPort, login_session)) {
        throw std::runtime_error(fmt::format("port {} of {} is in use; close the other Inkblade or inkblade-server",
                                             kLoginPort, options.address));
    }
    std::optional<std::uint16_t> game_port = parts.transport.Listen(kUsualGamePort, game_session);
    // Port 0 lets the system pick a free one. Clients learn the real number from the listing.
    if (!game_port) game_port = parts.transport.Listen(0, game_session);
    if (!game_port) throw std::runtime_error(fmt::format("{} has no free port for the game server", options.address));

    parts.listing.address = parts.transport.Address();
    parts.listing.port = *game_port;
    parts.updates.emplace(options.content / "published", options.address);
    // Starting comes last, because sessions may read the listing as soon as the transport runs.
    parts.transport.Start([&parts] { parts.world.Tick(); });
}

// The farewell must go out while the parts still exist; they are destroyed after this body.
LocalServers::~LocalServers() {
    Push(VQMSG::MSG_GAME_DISCONNECT_R{.reason = VQMSG::MSG_GAME_DISCONNECT_R::kServerClosing});
}

std::uint16_t LocalServers::GamePort() const {
    return parts_->listing.port;
}

std::string LocalServers::UpdateUrl() const {
    return parts_->updates->Url();
}

void LocalServers::Settle() {
    parts_->transport.Run([this] { parts_->world.Tick(); });
}

// The work runs inside one World::Transact call on the transport, so several changes made by it
// belong together. WithPlayer goes the same way.
void LocalServers::WithWorld(const std::function<void(World&)>& work) {
    World& world = parts_->world;
    parts_->transport.Run([&] { world.Transact([&] { work(world); }); });
}

void LocalServers::WithPlayer(int role_id, const std::function<void(Player&)>& work) {
    WithWorld([&](World& world) { work(world.Get(role_id)); });
}

int LocalServers::CreateRole(std::string_view channel_session, std::string_view name, bool woman) {
    int role_id = 0;
    // The work writes to a local variable by reference, and the result is read right after, so
    // this relies on Run not returning before the work is done.
    parts_->transport.Run([&] {
        const std::string account = ChannelAccountOf(channel_session);
        // value() throws when Register yields nothing, and then no role is made.
        const int account_id = parts_->accounts.Register({VQMSG::EPLAT::kZv, account, VQLib::Md5Of(account)}).value();
        role_id = parts_->world.CreateRole(account_id, name, kFirstJob, woman);
    });
    return role_id;
}

void LocalServers::Push(VQMSG::Frame frame) {
    parts_->transport.Run([&] { parts_->game.SendToAll(frame); });
}

// Sends through the transport itself and not through the game's list of sessions, so it is not
// limited to game clients as Push is.
void LocalServers::PushEverywhere(VQMSG::Frame frame) {
    parts_->transport.Run([&] { parts_->transport.SendToAll(frame); });
}

void LocalServers::DropClients() {
    parts_->transport.Run([this] { parts_->transport.AbortAll(); });
}

void LocalServers::SetRequestHook(std::function<bool(VQMSG::Frame)> hook) {
    parts_->transport.Run([&] { parts_->transport.SetFilter(std::move(hook)); });
}

}  // namespace server
