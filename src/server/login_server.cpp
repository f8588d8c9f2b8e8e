/*
 * Answers one client's requests from outside the game: OnRequest picks a handler by message id,
 * and the handler replies through the client's link. Registration and password changes go on to
 * Accounts, while the session itself keeps the channel account and the attempt counter. Opening a
 * channel session stores the account that a later registration is compared with, so a client that
 * registers through the channel sends its session id first.
 */
#include "server/login_server.h"

#include "server/accounts.h"
#include "server/notices.h"
#include "server/rules.h"

namespace server {
namespace {

using namespace VQMSG;

class LoginSession final : public Session {
public:
    LoginSession(Link& link, Accounts& accounts, const ServerInfo& game_server)
        : link_(link), accounts_(accounts), game_server_(game_server) {}

    void OnRequest(Frame request) override {
        switch (request.Id()) {
            case MsgId::kNoticeSelect:
                Parse<MSG_NOTICE_SELECT>(request);
                return SendNotices([this](Frame frame) { link_.Send(frame); });
            case MsgId::kAccountGetServerInfo:
                return SendServerList();
            case MsgId::kRqSendSid:
                return OpenChannelSession(Parse<MSG_C2L_RQ_SEND_SID>(request));
            case MsgId::kAccountRegister:
                return Register(Parse<MSG_ACCOUNT_REGISTER>(request));
            case MsgId::kAccountModifyPasswd:
                return ChangePassword(Parse<MSG_ACCOUNT_MODIFY_PASSWD>(request));
            default:
                // An id without a case is dropped with no reply, and the connection stays as it
                // is.
                return;
        }
    }

private:
    void SendServerList() {
        MSG_ACCOUNT_GET_SERVER_INFO_R reply;
        reply.list.Add(game_server_);
        link_.Send(reply);
    }

    void OpenChannelSession(const MSG_C2L_RQ_SEND_SID& request) {
        channel_account_ = ChannelAccountOf(request.session_id);
        link_.Send(
            MSG_L2C_RQ_SEND_SID_R{.account = channel_account_, .nickname = ChannelNicknameOf(request.session_id)});
    }

    void Register(const MSG_ACCOUNT_REGISTER& request) {
        // Counted before the check, so refused registrations count as well; ChangePassword draws
        // on the same counter.
        attempts_.Count();
        // A kZv name must equal the account of the latest channel session. Otherwise the && below
        // stops before Accounts is asked, and the client gets the failure result.
        const bool vouched = request.login_type != EPLAT::kZv || request.account.View() == channel_account_;
        const bool registered = vouched && accounts_.Register({request.login_type, request.account, request.password});
        link_.Send(MSG_ACCOUNT_REGISTER_R{.result = ResultOf(registered)});
    }

    void ChangePassword(const MSG_ACCOUNT_MODIFY_PASSWD& request) {
        attempts_.Count();
        // The request brings no login type, so this reaches kOwnAccount accounts alone.
        const Credentials credentials{EPLAT::kOwnAccount, request.account, request.old_password};
        link_.Send(MSG_ACCOUNT_MODIFY_PASSWD_R{
            .result = ResultOf(accounts_.ChangePassword(credentials, request.new_password))});
    }

    Link& link_;
    Accounts& accounts_;
    ServerInfo game_server_;
    PasswordAttempts attempts_;
    std::string channel_account_;  // the one account that this client's channel session vouches for
};

}  // namespace

std::unique_ptr<Session> MakeLoginSession(Link& link, Accounts& accounts, const ServerInfo& game_server) {
    return std::make_unique<LoginSession>(link, accounts, game_server);
}

}  // namespace server
