// The player record and the records of what a player owns, as the server sends them and the client keeps them.
#pragma once

#include "net/codes.h"
#include "net/fields.h"

namespace VQMSG {

inline constexpr int kTeamSlots = 8;
inline constexpr int kHeroBookSlots = 4;
inline constexpr int kCardSkillSlots = 3;
inline constexpr int kRecruitKinds = 3;
inline constexpr int kRecruitRewards = 5;

struct _CARD {
    I32 id;  // unique among the player's cards
    I32 template_id;
    I32 level;
    I32 exp;
    I32 breaks;
    std::array<I32, kCardSkillSlots> skill_levels;
    std::array<I32, kCardSkillSlots> skill_exps;
};

struct _BOOK {
    I32 id;  // unique among the player's books
    I32 template_id;
    I32 level;
    I32 exp;
};

struct _ITEM {
    I32 id;  // of the goods row
    I32 count;
};

struct _PATCH {
    I32 id;  // of the card row
    I32 count;
};

// Each array is indexed by the recruit kind less one.
struct RecruitCounters {
    std::array<I32, kRecruitKinds> free_used;
    std::array<I32, kRecruitKinds> last_free_time;  // server clock
    std::array<I32, kRecruitKinds> marks;           // above 0: the kind's cell shows its mark
    std::array<I32, kRecruitKinds> spare;
};

struct ArenaCounters {
    I32 fights_today;
    U32 last_fight_time;  // server clock
    I32 bought_today;
    I32 gift_taken;
};

enum class MonthCardType : std::int32_t { kNone = 0, kMonth = 1, kSeason = 2 };

// The dates are local, as YYYYMMDD.
struct MonthCard {
    Packed<MonthCardType> type;
    I32 end_date;
    I32 claim_date;
};

using SevenDayStates = std::array<GiftState, 8>;

// The two clocks at the moment the player record arrived; their difference gives the server's present time.
struct UserInfoEx {
    Unused<36> unused_0;
    U32 client_time;
    U32 server_time;
    Unused<12> unused_44;
};

struct _DBINFO {
    I32 id;
    Name name;
    I32 recharge_total;
    Unused<4> unused_41;
    I32 level;
    I32 woman;  // the hero's look: 0 for a man
    I32 job;    // the hero's kind, a sect
    Unused<4> unused_57;
    I32 exp;
    I32 silver;
    I32 gold;
    I32 task_id;  // of the guide
    Unused<12> unused_77;
    I32 stamina;
    Unused<4> unused_93;
    U32 meal_time;  // server clock
    Unused<8> unused_101;
    I32 hero_level;
    I32 hero_exp;
    I32 travel_cell;
    I32 travels_today;
    I32 meridian_level;
    I32 stage_id;                                // the furthest stage reached
    std::array<I32, kHeroBookSlots> hero_books;  // owned book ids; 0 is empty
    std::array<I32, kTeamSlots> team;            // owned card ids; 0 or less is empty
    I32 recruit_level;
    I32 recruit_points;
    Unused<12> unused_189;
    RecruitCounters recruits;
    std::array<I32, kRecruitRewards> recruit_rewards;  // above 0: claimable
    Unused<8> unused_269;
    I32 purchases_today;  // of the goods whose price rises
    Unused<4> unused_281;
    I32 chess_progress;  // the last level cleared
    Unused<4> unused_289;
    ArenaCounters arena;
    I32 daily_income_waiting;
    Unused<1343> unused_313;
    MonthCard month_card;
    SevenDayStates seven_days{};
    Unused<4> unused_1676;
    UserInfoEx ex;
};

static_assert(sizeof(_CARD) == 44 && sizeof(_BOOK) == 16 && sizeof(_ITEM) == 8 && sizeof(_PATCH) == 8);
static_assert(sizeof(_DBINFO) == 1736 && sizeof(UserInfoEx) == 56);
PIN_OFFSET(_DBINFO, level, 45);
PIN_OFFSET(_DBINFO, exp, 61);
PIN_OFFSET(_DBINFO, stamina, 89);
PIN_OFFSET(_DBINFO, meal_time, 97);
PIN_OFFSET(_DBINFO, hero_level, 109);
PIN_OFFSET(_DBINFO, team, 149);
PIN_OFFSET(_DBINFO, recruits, 201);
PIN_OFFSET(_DBINFO, purchases_today, 277);
PIN_OFFSET(_DBINFO, chess_progress, 285);
PIN_OFFSET(_DBINFO, arena, 293);
PIN_OFFSET(_DBINFO, month_card, 1656);
PIN_OFFSET(_DBINFO, ex.client_time, 1716);

}  // namespace VQMSG
