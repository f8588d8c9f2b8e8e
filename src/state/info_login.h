// What the login screens need across the whole run: the servers, the account, and the role being created. The account
// and the chosen servers are stored in the settings, so that the next start offers them again.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vq_public.h"
#include "net/account_messages.h"

namespace VQObj {

class CInfoLogin : public CVQPublic {
public:
    // How the player logs in. The numbers are stored.
    enum ELOGIN : int { kDevice = 0, kFq = 1, kTaroWeb = 2, kOwnAccount = 3, kBrisko = 4, kRq = 5, kZv = 6 };

    struct PlatId {
        VQMSG::EPLAT type;
        VQMSG::AccountName id;
    };

    CInfoLogin() { Init(); }
    void Init() { LoadLocalInfo(); }
    void LoadLocalInfo();
    void SaveLocalInfo() const;

    // Keeps and stores the account; of the password, only its digest. An empty nick name means the account's name.
    void SetMail(std::string_view account, std::string_view password, std::string_view nick);
    std::string_view GetMail() const { return account_; }
    std::string_view GetPasswd() const { return password_digest_; }
    std::string_view GetAccNickName() const { return account_nick_; }
    // Stored by the next save.
    void SetELogin(ELOGIN mode) { login_mode_ = mode; }
    ELOGIN GetELogin() const { return login_mode_; }
    // The account of a guest: this device.
    static PlatId GetPlatId();

    // The login server. The address is in network byte order.
    static std::uint32_t GetLoginIP();
    static std::uint16_t GetLoginPort() { return VQMSG::kLoginPort; }

    // The game servers. Each pointer is null when there is no such server, and lasts until the next list.
    void SetSvrInfo(const VQMSG::MSG_ACCOUNT_GET_SERVER_INFO_R& msg);
    std::span<const VQMSG::ServerInfo> GetServers() const { return servers_; }
    int GetInfo() const { return static_cast<int>(servers_.size()); }
    const VQMSG::ServerInfo* GetSvrInfo(int index) const;
    const VQMSG::ServerInfo* GetSvrInfoById(int id) const;
    const VQMSG::ServerInfo* GetSvrInfoLast() const { return GetSvrInfo(GetInfo() - 1); }
    // The selected server, which is the one chosen last or else the end of the list, and its name.
    const VQMSG::ServerInfo* GetSvrSelEx() const;
    std::string_view GetSvrSel() const;

    // Chooses a server and stores the choice. Id 0 is the one chosen last, id 1 the one before.
    void SetLoginServerId0(int id);
    int GetLoginServerId0() const { return last_server_id_; }
    int GetLoginServerId1() const { return previous_server_id_; }

    // The role being created.
    void SetJobId(int job) { role_job_ = job; }
    int GetJobId() const { return role_job_; }
    void SetWoman(bool woman) { role_woman_ = woman; }
    bool GetWoman() const { return role_woman_; }
    // Cuts the name to the width of eight Chinese characters and drops spaces and punctuation.
    // False, and the name as it was, when nothing remains.
    bool SetNick(std::string_view typed);
    std::string_view GetNick() const { return role_name_; }
    static bool ContainSenstivity(std::string_view text);

private:
    int last_server_id_ = 0;
    int previous_server_id_ = 0;
    VQMSG::AccountName account_;
    VQMSG::Digest password_digest_;
    VQMSG::AccountName account_nick_;
    ELOGIN login_mode_ = kDevice;
    std::vector<VQMSG::ServerInfo> servers_;
    int role_job_ = 0;
    bool role_woman_ = false;
    VQMSG::Name role_name_;
};

}  // namespace VQObj
