/*
 * Holds the login state and moves its stored part between memory and the settings. Construction
 * loads it; setting the account or choosing another server writes all of it back at once,
 * including a login mode set earlier. The server list lives only in memory, and the selected
 * server is worked out from it and the stored id on each query. Role names pass through GBK, where
 * their width is limited and banned characters are dropped.
 */
#include "state/info_login.h"

#include <utility>

#include <arpa/inet.h>

#include "core/settings.h"
#include "data/data_manager.h"
#include "data/text_tables.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "lib/gbk.h"
#include "lib/md5.h"
#include "sdk/channel.h"

namespace VQObj {
namespace {

namespace key {
// The settings hold the values under these names. Changing one would leave what is already stored
// unread.
constexpr std::string_view kLastServer = "serverid0";
constexpr std::string_view kPreviousServer = "serverid1";
constexpr std::string_view kLoginMode = "login";
constexpr std::string_view kAccount = "username";
constexpr std::string_view kPasswordDigest = "password";
constexpr std::string_view kAccountNick = "accnickname";
}  // namespace key

// In GBK a byte from here up opens a two-byte character; a lower one stands alone.
constexpr unsigned char kFirstLeadByte = 0x81;
constexpr std::string_view kBannedInNames = R"( !"#$%&'()*+,-./:;<=>?@[\]^_{|}~)";

std::string CleanName(std::string_view gbk) {
    // The cut comes before the cleaning, so dropped characters use up width too.
    gbk = gbk.substr(0, VQData::CDataUserName::kMaxGbkBytes);
    std::string clean;
    while (!gbk.empty()) {
        const size_t width = static_cast<unsigned char>(gbk.front()) >= kFirstLeadByte ? 2 : 1;
        // The cut may split a two-byte character: after 15 letters, only its first byte fits into
        // the 16. That lone half is dropped.
        if (width > gbk.size()) break;
        // Only the first byte is compared, since the second byte of a GBK character may have the
        // code of a banned sign such as [ or |.
        if (kBannedInNames.find(gbk.front()) == std::string_view::npos) clean += gbk.substr(0, width);
        gbk.remove_prefix(width);
    }
    return clean;
}

}  // namespace

void CInfoLogin::LoadLocalInfo() {
    const engine::Settings& settings = engine::director().settings();
    last_server_id_ = settings.getInt(key::kLastServer);
    previous_server_id_ = settings.getInt(key::kPreviousServer);
    login_mode_ = static_cast<ELOGIN>(settings.getInt(key::kLoginMode));
    account_ = settings.getString(key::kAccount);
    password_digest_ = settings.getString(key::kPasswordDigest);
    account_nick_ = settings.getString(key::kAccountNick);
}

void CInfoLogin::SaveLocalInfo() const {
    engine::Settings& settings = engine::director().settings();
    settings.setInt(key::kLastServer, last_server_id_);
    settings.setInt(key::kPreviousServer, previous_server_id_);
    settings.setInt(key::kLoginMode, login_mode_);
    settings.setString(key::kAccount, account_);
    settings.setString(key::kPasswordDigest, password_digest_);
    settings.setString(key::kAccountNick, account_nick_);
    settings.flush();
}

void CInfoLogin::SetMail(std::string_view account, std::string_view password, std::string_view nick) {
    // The arguments may be views of the very members that they replace.
    const VQMSG::AccountName new_nick = nick.empty() ? account : nick;
    // An empty password clears the digest instead of being hashed.
    password_digest_ = password.empty() ? std::string() : VQLib::Md5Of(password);
    account_ = account;
    account_nick_ = new_nick;
    SaveLocalInfo();
}

CInfoLogin::PlatId CInfoLogin::GetPlatId() {
    return {.type = VQMSG::EPLAT::kDevice, .id = getDeviceId()};
}

std::uint32_t CInfoLogin::GetLoginIP() {
    // inet_addr takes a dotted IPv4 address, not a host name, and gives INADDR_NONE for text that
    // it cannot parse.
    return inet_addr(g_settings.login_address.c_str());
}

void CInfoLogin::SetSvrInfo(const VQMSG::MSG_ACCOUNT_GET_SERVER_INFO_R& msg) {
    servers_.assign(msg.list.begin(), msg.list.end());
}

const VQMSG::ServerInfo* CInfoLogin::GetSvrInfo(int index) const {
    // With an empty list GetSvrInfoLast asks for -1, which gives null here.
    return index >= 0 && index < GetInfo() ? &servers_[index] : nullptr;
}

const VQMSG::ServerInfo* CInfoLogin::GetSvrInfoById(int id) const {
    const auto found = std::ranges::find_if(servers_, [&](const VQMSG::ServerInfo& server) { return server.id == id; });
    return found == servers_.end() ? nullptr : &*found;
}

const VQMSG::ServerInfo* CInfoLogin::GetSvrSelEx() const {
    const VQMSG::ServerInfo* chosen = GetSvrInfoById(last_server_id_);
    return chosen ? chosen : GetSvrInfoLast();
}

std::string_view CInfoLogin::GetSvrSel() const {
    const VQMSG::ServerInfo* server = GetSvrSelEx();
    return server ? server->name.View() : std::string_view();
}

void CInfoLogin::SetLoginServerId0(int id) {
    // Choosing the same server again must not push it into the previous slot. With 5 last and 3
    // before, choosing 7 gives 7 and 5, and choosing 7 again changes nothing.
    if (id == last_server_id_) return;
    previous_server_id_ = std::exchange(last_server_id_, id);
    SaveLocalInfo();
}

bool CInfoLogin::SetNick(std::string_view typed) {
    // CleanName counts in GBK bytes, so the name is converted for it and then back to UTF-8.
    const std::string name = ASCII2UTF8(CleanName(UTF82ASCII(typed).text)).text;
    if (name.empty()) return false;
    role_name_ = name;
    return true;
}

bool CInfoLogin::ContainSenstivity(std::string_view text) {
    return GetData().sensitive_words->HasWordIn(text);
}

}  // namespace VQObj
