// Requests to the game's rules, as a client that knows the check word could send them. The first byte picks the
// request, and the rest is its body.
#include "fuzz_target.h"
#include "loopback_address.h"
#include "server/world.h"
#include "support/tour.h"

namespace {

class Server {
public:
    Server() { servers_.WithPlayer(role_, test::MakeVeteran); }

    void operator()(std::string_view input) {
        if (input.empty()) return;
        std::string body(input.substr(1));
        body.resize(VQMSG::kMaxFrameLength - VQMSG::kHeaderLength);

        servers_.WithPlayer(role_, [&](server::Player& player) {
            const server::Rules& rules = player.GetWorld().GetRules();
            const std::vector<VQMSG::MsgId> ids = rules.RequestIds();
            const VQMSG::MsgId id = ids[static_cast<uint8_t>(input.front()) % ids.size()];
            rules.Serve(player, {{.id = id}, std::as_bytes(std::span(body))});

            const VQMSG::_DBINFO& info = player.Info();
            if (info.silver < 0 || info.gold < 0 || info.stamina < 0) std::abort();
        });
    }

private:
    test::TempFolder home_;
    server::LocalServers servers_{
        {.home = home_.Path(), .address = test::OwnLoopbackAddress(), .seed = 1, .cheap_passwords = true}};
    const int role_ = servers_.CreateRole("session", "青衫客");
};

}  // namespace

FUZZ_TARGET(Server)
