// Requests to the game's rules, as a client that knows the check word could send them. The first byte picks the
// request, and the rest is its body.
#include "data/data_manager.h"
#include "fuzz_target.h"
#include "server/database.h"
#include "server/world.h"
#include "support/tour.h"

namespace {

class Server {
public:
    Server() {
        if (!tables_.InitServer(VQLib::ContentFolder() / "package/data/config")) std::abort();
        world_.emplace(tables_, database_, 1);
        role_ = world_->CreateRole(1, "青衫客", 1, false);
        world_->CreateRole(2, "白衣人", 2, true);
        test::MakeVeteran(world_->Get(role_));
    }

    // Outside a transaction, since saving the role would take most of the time.
    void operator()(std::string_view input) {
        if (input.empty()) return;
        std::string body(input.substr(1));
        body.resize(VQMSG::kMaxFrameLength - VQMSG::kHeaderLength);

        server::Player& player = world_->Get(role_);
        const std::vector<VQMSG::MsgId> ids = world_->GetRules().RequestIds();
        const VQMSG::MsgId id = ids[static_cast<uint8_t>(input.front()) % ids.size()];
        world_->GetRules().Serve(player, {{.id = id}, std::as_bytes(std::span(body))});

        const VQMSG::_DBINFO& info = player.Info();
        if (info.silver < 0 || info.gold < 0 || info.stamina < 0) std::abort();
    }

private:
    test::TempFolder home_;
    VQData::CDataManager tables_;
    server::Database database_{home_ / "server.sqlite"};
    std::optional<server::World> world_;
    int role_ = 0;
};

}  // namespace

FUZZ_TARGET(Server)
