/*
 * Gathers the handlers of all areas into one map during construction, then passes each request to
 * the handler registered under its id. Serving leaves the map unchanged.
 */
#include "server/rules.h"

#include "lib/log.h"

namespace server {

Rules::Rules() {
    // Hooks run in the order in which they were added, so the order of these calls also decides
    // which area's hooks run first.
    AddSessionRules(*this);
    AddHeroRules(*this);
    AddBackpackRules(*this);
    AddCardRules(*this);
    AddRecruitRules(*this);
    AddBattleRules(*this);
    AddPveRules(*this);
    AddTowerRules(*this);
    AddTravelRules(*this);
    AddChessRules(*this);
    AddIdleChessRules(*this);
    AddShopRules(*this);
    AddVipRules(*this);
    AddRewardCentreRules(*this);
    AddEventRules(*this);
    AddArenaRules(*this);
    AddMailRules(*this);
    AddFriendRules(*this);
}

void Rules::Serve(Player& player, VQMSG::Frame request) const {
    const auto handler = handlers_.find(request.Id());
    if (handler == handlers_.end()) return VQLib::Log("server: no rule for request {}", request.Head().id);
    handler->second(player, request);
}

std::vector<VQMSG::MsgId> Rules::RequestIds() const {
    std::vector<VQMSG::MsgId> ids;
    for (const auto& [id, handler] : handlers_) ids.push_back(id);
    return ids;
}

void Rules::Add(VQMSG::MsgId id, Handler handler) {
    // `emplace` keeps the existing handler when the id is taken, so without the throw a second
    // rule would silently be ignored.
    if (!handlers_.emplace(id, std::move(handler)).second) {
        throw std::logic_error(fmt::format("two rules for request {}", static_cast<int>(id)));
    }
}

}  // namespace server
