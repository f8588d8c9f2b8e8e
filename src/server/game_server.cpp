/*
 * Takes a connection through three states: no account, an account without a role, and a role in
 * the world. OnRequest picks the handler from role_id_ and account_id_, so setting these is what
 * moves a session on. LogIn can skip role creation when the account already has a role. The server
 * keeps a plain list of its sessions, used for broadcasts and for finding a second login.
 */
#include "server/game_server.h"

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "lib/log.h"
#include "net/account_messages.h"
#include "server/accounts.h"
#include "server/role_names.h"
#include "server/world.h"

namespace server {

using namespace VQMSG;

class GameServer::GameSession final : public Session {
public:
    GameSession(GameServer& server, Link& link) : server_(server), world_(server.world_), link_(link) {
        // The list holds bare pointers; the destructor takes this one out again, so the server
        // must outlive its sessions.
        server_.sessions_.push_back(this);
    }
    ~GameSession() override { std::erase(server_.sessions_, this); }

    void Send(Frame frame) const { link_.Send(frame); }

    void OnRequest(Frame request) override {
        if (role_id_) return world_.Serve(*role_id_, request);
        if (account_id_) return ServeRoleCreation(request);
        if (request.Id() == MsgId::kAccountLogin) return LogIn(Parse<MSG_ACCOUNT_LOGIN>(request));
        VQLib::Log("server: request {} before login", request.Head().id);
    }

    void OnClosed() override {
        account_id_.reset();
        // The role is cleared before Leave is called, so a second call does nothing. That matters
        // after GiveWay, which calls this itself.
        if (const auto role_id = std::exchange(role_id_, std::nullopt)) world_.Leave(*role_id);
    }

private:
    void LogIn(const MSG_ACCOUNT_LOGIN& request) {
        // The attempt is counted before the password is checked, whatever the outcome.
        attempts_.Count();
        account_id_ = server_.accounts_.LogIn({request.login_type, request.account, request.password});
        if (!account_id_) return Send(MSG_ACCOUNT_LOGIN_R{.result = kRefused});

        // An older session of the same account must leave the world before this one enters it.
        // Otherwise its later Leave would take out the role that has just come in.
        for (GameSession* other : server_.sessions_) {
            if (other != this && other->account_id_ == account_id_) other->GiveWay();
        }
        role_id_ = world_.Store().IdOfAccount(*account_id_);
        // An empty answer leaves account_id_ set and role_id_ unset, so the next requests go to
        // ServeRoleCreation.
        if (!role_id_) return Send(MSG_ENTER_ROLE_R{});
        world_.Enter(*role_id_, link_);
    }

    void GiveWay() {
        Send(MSG_GAME_DISCONNECT_R{.reason = MSG_GAME_DISCONNECT_R::kLoggedInElsewhere});
        link_.Close();
        OnClosed();
    }

    void ServeRoleCreation(Frame request) {
        switch (request.Id()) {
            case MsgId::kGetRoleName:
                return Send(
                    MSG_GET_ROLE_NAME_R{.name = RandomFreeName(world_, Parse<MSG_GET_ROLE_NAME>(request).woman != 0)});
            case MsgId::kIsNickExist:
                return Send(MSG_IS_NICK_EXIST_R{
                    .result = ResultOf(IsFreeName(world_, Parse<MSG_IS_NICK_EXIST>(request).name))});
            case MsgId::kCreateRole:
                return CreateRole(Parse<MSG_CREATE_ROLE>(request));
            default:
                return VQLib::Log("server: request {} before role creation", request.Head().id);
        }
    }

    void CreateRole(const MSG_CREATE_ROLE& request) {
        // The name is checked again, as another client may have taken it since it was offered or
        // asked about. A job without a sect row is refused too.
        if (!IsFreeName(world_, request.name) || !world_.Tables().sects->GetData(request.job)) {
            return Send(MSG_CREATE_ROLE_R{.result = kRefused});
        }
        role_id_ = world_.CreateRole(*account_id_, request.name, request.job, request.woman != 0);
        world_.Enter(*role_id_, link_);
    }

    GameServer& server_;
    World& world_;
    Link& link_;
    PasswordAttempts attempts_;
    std::optional<int> account_id_;
    std::optional<int> role_id_;
};

std::unique_ptr<Session> GameServer::MakeSession(Link& link) {
    return std::make_unique<GameSession>(*this, link);
}

void GameServer::SendToAll(Frame frame) const {
    for (const GameSession* session : sessions_) session->Send(frame);
}

}  // namespace server
