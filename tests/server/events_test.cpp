// What the activities grant is granted once, also across a restart.
#include "net/event_messages.h"
#include "server/rules/first_recharge.h"
#include "server/server_fixture.h"

namespace test {
namespace {

using namespace VQMSG;
using EventRulesTest = ServerTest;

constexpr std::time_t kHour = 3600;
constexpr std::time_t kDay = 24 * kHour;

// Tries one claim of each kind, and names those that were granted.
std::string ClaimAll(ScriptedClient& client) {
    // The words are added in a fixed order, each with a space after it, so one comparison shows
    // both what was granted and what was not.
    std::string granted;
    client.Send(MSG_POWER_GET{});
    // For the meal, it is the arrival of a reply that counts as the grant, while the other claims
    // are judged by the result in theirs.
    if (!client.All<MSG_POWER_GET_R>().empty()) granted += "meal ";
    if (client.Ask<MSG_S2C_REP_SIGN_UP>(MSG_C2S_SIGN_UP{}).result == kSuccess) granted += "sign-in ";
    if (client.Ask<MSG_S2C_REP_GET_MRSC_REWARD>(MSG_C2S_GET_MRSC_REWARD{.times = 1}).result == kSuccess)
        granted += "box ";
    if (client.Ask<MSG_S2C_REP_GET_GROW_UP_REWARD>(MSG_C2S_GET_GROW_UP_REWARD{.reward_id = 101}).result == kSuccess)
        granted += "gift ";
    const MSG_C2S_GET_NEW_SERVER_LOGIN_REWARD second_day{.day = 2};
    if (client.Ask<MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD>(second_day).result == kSuccess) granted += "day ";
    return granted;
}

TEST_F(EventRulesTest, GrantsWhatIsDueOnce) {
    ScriptedClient& client = Play();
    EXPECT_EQ(ClaimAll(client), "sign-in ");
    // The day makes the second day's reward due. The two hours more lead from a time without a
    // meal to one when it is served.
    LetPass(kDay + 2 * kHour);
    Edit(client, [](server::Player& player) {
        player.Info().level = 5;
        server::NoteRecharge(player);
    });
    EXPECT_EQ(ClaimAll(client), "meal sign-in box gift day ");
    EXPECT_EQ(ClaimAll(client), "");

    Restart();
    EXPECT_EQ(ClaimAll(Play()), "");
    LetPass(kDay);
    // Only the daily claims come back. The box needs a new recharge, and the gift and the second
    // day's reward are given once.
    EXPECT_EQ(ClaimAll(Play()), "meal sign-in ");
    // Turning the clock back to a day already claimed must not open its claims again.
    LetPass(-kDay);
    EXPECT_EQ(ClaimAll(Play()), "");
}

TEST_F(EventRulesTest, OnlyADaysFirstRechargeCounts) {
    ScriptedClient& client = Play();
    for (int order = 0; order < 3; ++order) Edit(client, server::NoteRecharge);
    const auto boxes = client.Ask<MSG_S2C_REP_GET_MRSC_INFO>(MSG_C2S_GET_MRSC_INFO{});
    // Three recharges on one day leave a single box to claim, not three.
    EXPECT_EQ(std::ranges::count_if(boxes.list, [](MrscBox box) { return box.status == BoxStatus::kClaimable; }), 1);
}

TEST_F(EventRulesTest, TheSevenDaysEndWhenAllAreClaimed) {
    ScriptedClient& client = Play();
    for (int day = 1; day <= 7; ++day) {
        // This is checked before each claim, the seventh included, so the event must stay open
        // until the last reward is taken.
        EXPECT_EQ(client.Ask<MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO>(MSG_C2S_GET_NEW_SERVER_LOGIN_INFO{}).ended, 0);
        client.Send(MSG_C2S_GET_NEW_SERVER_LOGIN_REWARD{.day = day});
        // Three days pass between claims, so day 7 is claimed after 18 days: a reward that is due
        // doesn't lapse.
        LetPass(3 * kDay);
    }
    const auto state = client.Ask<MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO>(MSG_C2S_GET_NEW_SERVER_LOGIN_INFO{});
    EXPECT_EQ(state.ended, 1);
    EXPECT_EQ(state.days.back(), GiftState::kNotDue);
}

}  // namespace
}  // namespace test
