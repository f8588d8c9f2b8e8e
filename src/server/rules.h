// The game's rules: a handler for each request, and hooks for the moments of a role's life. Each area adds its own in
// its file under rules/. A handler checks, pays, grants and replies through the `Player`; it knows no socket and no
// database, and what it does is saved as a whole before any of its frames leave.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "net/frame.h"

namespace server {

class Player;

// The message in a request. Throws, which drops the client, when the frame is too short for it.
template <VQMSG::Message M>
M Parse(VQMSG::Frame request) {
    const std::optional<M> message = request.As<M>();
    if (!message) throw std::runtime_error("malformed request");
    return *message;
}

constexpr int ResultOf(bool succeeded) {
    return succeeded ? VQMSG::kSuccess : VQMSG::kRefused;
}

class Hooks {
public:
    using Hook = void (*)(Player&);

    void Add(Hook hook) { hooks_.push_back(hook); }
    void Run(Player& player) const {
        for (const Hook hook : hooks_) hook(player);
    }

private:
    std::vector<Hook> hooks_;
};

class Rules {
public:
    // With every area's rules.
    Rules();

    template <VQMSG::Message M>
    void On(void (*handler)(Player&, const M&)) {
        Add(VQMSG::kIdOf<M>, [handler](Player& player, VQMSG::Frame request) { handler(player, Parse<M>(request)); });
    }
    // A request that no area knows is logged and left unanswered.
    void Serve(Player& player, VQMSG::Frame request) const;
    std::vector<VQMSG::MsgId> RequestIds() const;

    Hooks new_role;  // fills in a role that was just made; no client hears what it sends
    Hooks new_day;   // once on each day that the role plays, its first included; the player record is sent after it
    Hooks login;     // sends the area's state, after the player record and the belongings
    Hooks level_up;  // once for each level gained
    Hooks logout;    // the client is gone; the player's transient states are still there

private:
    using Handler = std::function<void(Player&, VQMSG::Frame)>;

    void Add(VQMSG::MsgId id, Handler handler);

    std::map<VQMSG::MsgId, Handler> handlers_;
};

void AddSessionRules(Rules& rules);
void AddHeroRules(Rules& rules);
void AddBackpackRules(Rules& rules);
void AddCardRules(Rules& rules);
void AddRecruitRules(Rules& rules);
void AddBattleRules(Rules& rules);
void AddPveRules(Rules& rules);
void AddTowerRules(Rules& rules);
void AddTravelRules(Rules& rules);
void AddChessRules(Rules& rules);
void AddIdleChessRules(Rules& rules);
void AddShopRules(Rules& rules);
void AddVipRules(Rules& rules);
void AddRewardCentreRules(Rules& rules);
void AddEventRules(Rules& rules);
void AddArenaRules(Rules& rules);
void AddMailRules(Rules& rules);
void AddFriendRules(Rules& rules);

}  // namespace server
