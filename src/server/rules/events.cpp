// What the calendar gives: meals, the sign-in and the seven-day login. It also adds the other activities' rules.
#include "data/activity_tables.h"
#include "data/data_manager.h"
#include "data/meals.h"
#include "server/area_state.h"
#include "server/loot.h"
#include "server/rules/first_recharge.h"
#include "server/rules/grow_up.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// --- Meals ---

constexpr int kMealStamina = 50;

void OnMeal(Player& player, const MSG_POWER_GET&) {
    const std::time_t now = VQLib::Now();
    // The reply cannot refuse. The record puts right a client that was mistaken about the time.
    if (VQData::SecondsToMeal(now, player.Info().meal_time) > 0) return player.SendRecord();
    player.Info().meal_time = static_cast<std::uint32_t>(now);
    player.Grant({.stamina = kMealStamina});
    player.Send(MSG_POWER_GET_R{});
}

// --- Sign-in ---

struct SignIns {
    static constexpr const char* kKey = "sign_in";
    int last_date = 0;
    int days = 0;  // in the month of that date
    SAVED_FIELDS(SignIns, last_date, days)
};

// The role's day, unlike the clock's, never goes back.
MSG_S2C_SIGN_UP_INFO SignInInfo(Player& player) {
    const auto& sign_ins = StateOf<SignIns>(player);
    const int year_and_month = player.GetRole().day / 100;
    return {.month = year_and_month % 100,
            .days_signed = sign_ins.last_date / 100 == year_and_month ? sign_ins.days : 0,
            .last_date = sign_ins.last_date};
}

void SendSignInInfo(Player& player) {
    player.Send(SignInInfo(player));
}

void OnSignIn(Player& player, const MSG_C2S_SIGN_UP&) {
    const MSG_S2C_SIGN_UP_INFO before = SignInInfo(player);
    const int today = player.GetRole().day;
    const VQData::SignInRow* row = player.Tables().sign_in_rewards->GetData(before.month, before.days_signed);
    const bool granted = row && before.last_date < today;
    if (granted) {
        StateOf<SignIns>(player) = {.last_date = today, .days = before.days_signed + 1};
        player.Award(GainKind::kSignIn, ContentsOf(row->rewards));
        SendSignInInfo(player);
    }
    player.Send(MSG_S2C_REP_SIGN_UP{.result = ResultOf(granted), .days_signed = SignInInfo(player).days_signed});
}

// --- Seven-day login ---
// A local server has no opening day, so the days are the first seven on which the role plays, and the event is over
// once their rewards are claimed.

std::span<GiftState> LoginDays(Player& player) {
    constexpr size_t kDays = 7;
    return std::span(player.Info().seven_days).first(kDays);
}

void SendLoginDays(Player& player) {
    const bool ended = std::ranges::all_of(LoginDays(player), [](GiftState day) { return day == GiftState::kClaimed; });
    player.Send(MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO{.ended = ended, .days = player.Info().seven_days});
}

void StartLoginDays(Player& player) {
    player.Info().seven_days.fill(GiftState::kNotDue);
}

void CountLoginDay(Player& player) {
    const std::span<GiftState> days = LoginDays(player);
    const auto next = std::ranges::find(days, GiftState::kNotDue);
    if (next == days.end()) return;
    *next = GiftState::kClaimable;
    SendLoginDays(player);
}

void OnAskLoginDays(Player& player, const MSG_C2S_GET_NEW_SERVER_LOGIN_INFO&) {
    SendLoginDays(player);
}

void OnClaimLoginDay(Player& player, const MSG_C2S_GET_NEW_SERVER_LOGIN_REWARD& request) {
    const std::span<GiftState> days = LoginDays(player);
    const int day = request.day;
    const VQData::MilestoneRow* row = player.Tables().seven_day_rewards->GetDataByRewardIndex(day);
    const bool granted = row && day >= 1 && day <= std::ssize(days) && days[day - 1] == GiftState::kClaimable;
    if (granted) {
        days[day - 1] = GiftState::kClaimed;
        player.Award(GainKind::kSevenDays, ContentsOf(row->rewards));
        SendLoginDays(player);
    }
    player.Send(MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD{.day = day, .result = ResultOf(granted)});
}

}  // namespace

void AddEventRules(Rules& rules) {
    rules.On(OnMeal);

    rules.On(OnSignIn);
    rules.login.Add(SendSignInInfo);
    rules.new_day.Add(SendSignInInfo);

    rules.On(OnAskLoginDays);
    rules.On(OnClaimLoginDay);
    rules.new_role.Add(StartLoginDays);
    rules.new_day.Add(CountLoginDay);

    AddFirstRechargeRules(rules);
    AddGrowUpRules(rules);
}

}  // namespace server
