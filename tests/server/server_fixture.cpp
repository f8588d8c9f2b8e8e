/*
 * Runs the servers inside the test process and talks to them over TCP on loopback. A request goes
 * from `Send` through `Encode` to `SendBytes`, and `Receive` then lets the servers settle, drains
 * the socket and cuts the bytes into frames. The methods that report frames or a lost connection
 * call `Receive` first, so a test needs no waiting of its own. `ServerTest` owns servers and
 * clients and moves the clock; clients refer to the servers, so a restart removes them first.
 */
#include "server_fixture.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "lib/clock.h"
#include "lib/md5.h"
#include "loopback_address.h"
#include "net/account_messages.h"
#include "server/accounts.h"

namespace test {

using namespace VQMSG;

ScriptedClient::ScriptedClient(server::LocalServers& servers, std::uint16_t port)
    : servers_(servers), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in peer{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(OwnLoopbackAddress().c_str())}};
    const int on = 1;
    // Small requests leave at once. Held back by the system, one could arrive after `Settle` had
    // found nothing to do.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)), 0);
}

ScriptedClient::~ScriptedClient() {
    HangUp();
}

void ScriptedClient::Send(Frame request) {
    SendBytes(Encode(request));
}

void ScriptedClient::SendBytes(std::span<const std::byte> bytes) {
    Forget();
    // With `MSG_NOSIGNAL`, writing to a closed connection fails this check instead of killing the
    // process with SIGPIPE.
    EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    Receive();
}

std::vector<std::byte> ScriptedClient::Encode(Frame request) {
    std::vector<std::byte> bytes(request.Length());
    // Each encoding uses up a sequence number, even if the bytes are never sent.
    request.EncodeTo(bytes, sequence_++);
    return bytes;
}

const std::vector<OwnedFrame>& ScriptedClient::Frames() {
    Receive();
    return frames_;
}

std::vector<MsgId> ScriptedClient::Ids() {
    std::vector<MsgId> ids;
    for (const OwnedFrame& frame : Frames()) ids.push_back(frame.Id());
    return ids;
}

void ScriptedClient::Forget() {
    // Reads before clearing, so late frames are not taken for the answer to the next request.
    Receive();
    frames_.clear();
}

bool ScriptedClient::IsDropped() {
    Receive();
    return dropped_;
}

void ScriptedClient::HangUp() {
    // May be called twice, as the destructor calls it again; the exchange leaves -1, so the
    // descriptor is closed once.
    if (socket_ >= 0) close(std::exchange(socket_, -1));
    dropped_ = true;
}

// On loopback, what a settled server has sent is already here; reading it may make room for more.
void ScriptedClient::Receive() {
    for (bool more = true; more && !dropped_;) {
        servers_.Settle();
        std::array<std::byte, 65536> chunk;
        const ssize_t count = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT);
        more = count > 0;
        // A count of 0 means the peer has closed; `EAGAIN` just means that nothing is waiting.
        dropped_ = count == 0 || (count < 0 && errno != EAGAIN);
        if (more) unparsed_.insert(unparsed_.end(), chunk.begin(), chunk.begin() + count);
    }
    std::span<const std::byte> rest = unparsed_;
    for (auto header = _PXNET::Peek(rest); header && header->length <= rest.size(); header = _PXNET::Peek(rest)) {
        // Leaves the function. A length of 0 would never shorten `rest`, and the loop would not
        // end.
        ASSERT_GE(header->length, kHeaderLength);
        frames_.emplace_back(Frame(rest.first(header->length)));
        rest = rest.subspan(header->length);
    }
    // An incomplete frame waits here for its remaining bytes. `rest` points into `unparsed_`, so
    // the copy is made before the assignment.
    unparsed_ = std::vector(rest.begin(), rest.end());
}

ServerTest::ServerTest() {
    // Months count from 0, so 2 is March. The clock is set before the servers start.
    std::tm morning{.tm_hour = 10, .tm_mday = 10, .tm_mon = 2, .tm_year = 2031 - 1900, .tm_isdst = -1};
    VQLib::SetNow(std::mktime(&morning));
    servers_.emplace(DefaultOptions());
}

ServerTest::~ServerTest() {
    servers_.reset();
    VQLib::SetNow(std::nullopt);
}

server::Options ServerTest::DefaultOptions() const {
    return {.home = home_.Path(), .address = OwnLoopbackAddress(), .seed = 1, .cheap_passwords = true};
}

void ServerTest::Restart() {
    clients_.clear();
    // `emplace` destroys the old servers before making the new ones, so two never share the home
    // folder.
    servers_.emplace(DefaultOptions());
}

void ServerTest::LetPass(std::time_t seconds) {
    VQLib::SetNow(VQLib::Now() + seconds);
    servers_->Settle();
}

ScriptedClient& ServerTest::ConnectToLogin() {
    // A list, unlike a vector, keeps earlier references valid as clients are added.
    return clients_.emplace_back(*servers_, server::kLoginPort);
}

ScriptedClient& ServerTest::ConnectToGame() {
    return clients_.emplace_back(*servers_, servers_->GamePort());
}

ScriptedClient& ServerTest::Play(const std::string& name) {
    const std::string session = "session of " + name;
    // The ids outlive `Restart`, so the same name finds its stored role again.
    if (!role_ids_.contains(name)) role_ids_[name] = servers_->CreateRole(session, name);
    const std::string account = server::ChannelAccountOf(session);
    ScriptedClient& client = ConnectToGame();
    client.role_id = role_ids_[name];
    client.Ask<MSG_ENTER_MAIN_R>(
        MSG_ACCOUNT_LOGIN{.login_type = EPLAT::kZv, .account = account, .password = VQLib::Md5Of(account)});
    return client;
}

void ServerTest::Edit(ScriptedClient& client, const std::function<void(server::Player&)>& change) {
    client.Forget();
    servers_->WithPlayer(client.role_id, change);
}

server::Role ServerTest::RoleOf(const ScriptedClient& client) {
    server::Role role;
    servers_->WithPlayer(client.role_id, [&role](server::Player& player) { role = player.GetRole(); });
    return role;
}

}  // namespace test
