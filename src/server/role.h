// Everything that is saved for one role. What a single area keeps for itself goes into `areas` (see area_state.h).
#pragma once

#include <any>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/event_messages.h"
#include "net/pve_messages.h"
#include "net/records.h"
#include "net/social_messages.h"

namespace server {

// One area's state: as it was last saved, and as its own type once the area has asked for it.
struct AreaState {
    std::string json;
    std::any value;
    std::string (*to_json)(const std::any&) = nullptr;  // set while `value` may have changed
};
using AreaStates = std::map<std::string, AreaState>;

// Feats that one area counts and another rewards.
struct Feats {
    int recruits = 0;
    int arena_wins = 0;
    int best_arena_rank = 0;  // 0: never ranked
};

struct Role {
    VQMSG::_DBINFO info;

    // Change these through `Player`, which tells the client.
    std::map<int, VQMSG::_CARD> cards;
    std::map<int, VQMSG::_BOOK> books;
    std::map<int, int> items;
    std::map<int, int> patches;
    std::set<int> card_collection;
    std::set<int> book_collection;

    int vip_level = 0;
    std::map<int, VQMSG::_GK> stages;
    std::map<int, VQMSG::Mail> mails;
    std::map<int, VQMSG::GameReward> rewards;  // by key
    Feats feats;

    std::time_t created = 0;
    int day = 0;                   // the date of the last daily reset
    std::time_t stamina_time = 0;  // when the next point of stamina began to grow
    int last_id = 0;               // cards, books, mails and rewards draw their ids from one counter

    AreaStates areas;
};

}  // namespace server
