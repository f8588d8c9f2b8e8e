// What every area's rules stand on: paying, gaining, time, saving, and the requests that belong to no area.
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/level_tables.h"
#include "lib/clock.h"
#include "net/messages.h"
#include "server/area_state.h"
#include "server/loot.h"
#include "server/world.h"
#include "server_fixture.h"

namespace test {
namespace {

using namespace VQMSG;
using server::Player;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Used below both as a card id and as a patch id. The id 404 beside it in the gains has no goods
// behind it.
constexpr int kCard = 1002101;
constexpr int kBook = 10020101;
constexpr std::time_t kDay = 86400;

using PlayerTest = ServerTest;

// A state made up for these tests, kept once per player and once for the world through `StateOf`.
// `pages` starts at 1, so a test can tell a state that was never changed or was rolled back (1)
// from a changed one (7).
struct Diary {
    static constexpr const char* kKey = "diary";
    int pages = 1;
    std::map<int, _GK> stages;
    SAVED_FIELDS(Diary, pages, stages)
};

// The first three prices join one silver to something the role cannot pay. A part payment would
// show as an update frame, so the empty list of frames matters as much as the `false`.
TEST_F(PlayerTest, PayingIsAllOrNothing) {
    ScriptedClient& client = Play();
    const _DBINFO before = RoleOf(client).info;
    Edit(client, [&](Player& player) {
        EXPECT_FALSE(player.Pay({.silver = 1, .gold = before.gold + 1}));
        EXPECT_FALSE(player.Pay({.silver = 1, .items = {{item_id::kCombinePill, 1}}}));
        EXPECT_FALSE(player.Pay({.silver = 1, .patches = {{kCard, 1}}}));
        // A negative price is refused, or paying -5 would hand out 5 gold.
        EXPECT_FALSE(player.Pay({.gold = -5}));
    });
    EXPECT_THAT(client.Ids(), IsEmpty());

    Edit(client, [&](Player& player) {
        // A price equal to the whole balance is still affordable. The `{0, 0}` entry asks for
        // nothing and causes no frame: a single item update arrives.
        EXPECT_TRUE(player.Pay({.gold = before.gold,
                                .items = {{item_id::kInnerEnergy, player.ItemCount(item_id::kInnerEnergy)}, {0, 0}}}));
    });
    EXPECT_THAT(client.Ids(), ElementsAre(MsgId::kGoldR, MsgId::kItemUpdateR));
    // `change` is signed, so a payment arrives as a negative number, while the item update carries
    // the count that is left.
    EXPECT_EQ(client.Last<MSG_GOLD_R>().change, -before.gold);
    EXPECT_EQ(client.Last<MSG_ITEM_UPDATE_R>().item.count, 0);
}

TEST_F(PlayerTest, AnAwardSendsItsUpdatesAndThenShowsWhatArrived) {
    ScriptedClient& client = Play();
    // The silver would overflow any balance above 0 if it were simply added; the total stops at
    // `kMaxAmount` instead. The unknown id 404 is passed over among the items and the cards
    // without spoiling the rest of the award.
    const server::Gains gains{.silver = INT64_MAX,
                              .items = {{item_id::kEnergyGourd, 2}, {404, 1}},
                              .patches = {{kCard, 3}},
                              .cards = {kCard, 404},
                              .books = {kBook}};
    Edit(client, [&](Player& player) { player.Award(GainKind::kMail, gains); });

    // `ElementsAre` also checks the order: the record of what was gained comes last, after the
    // updates it refers to.
    EXPECT_THAT(client.Ids(),
                ElementsAre(MsgId::kMoneyR, MsgId::kItemUpdateR, MsgId::kPatchAddR, MsgId::kCardAddR,
                            MsgId::kCardInfoAddR, MsgId::kBookAddR, MsgId::kBookInfoAddR, MsgId::kGetDataR));
    EXPECT_EQ(client.Last<MSG_MONEY_R>().total, server::kMaxAmount);
    const auto record = client.Last<MSG_GET_DATA_R>();
    EXPECT_EQ(record.kind, GainKind::kMail);
    EXPECT_THAT(record.cards, ElementsAre(kCard));
    // Two gourds and an unknown item went in, yet one entry comes out: the record lists what the
    // gourds held, not the gourds.
    ASSERT_EQ(record.items.size(), 1u);
    EXPECT_EQ(record.items.ids[0], item_id::kInnerEnergy) << "a gourd opens at once";

    // `Grant` sends the updates without the closing record. The patch is already held, so it is
    // updated rather than added, and a second copy of the card needs no card info.
    Edit(client, [](Player& player) { player.Grant({.patches = {{kCard, 1}}, .cards = {kCard}}); });
    EXPECT_THAT(client.Ids(), ElementsAre(MsgId::kPatchUpdateR, MsgId::kCardAddR));
}

TEST_F(PlayerTest, AllGoodsThatPromiseSomethingHoldIt) {
    Servers().WithWorld([](server::World& world) {
        for (const auto& [id, goods] : world.Tables().items->GetData()) {
            if (goods.grant.kind == VQData::Grant::kNothing) continue;
            server::Gains sum;
            // Contents may differ from draw to draw, so 50 draws are added up and an empty one
            // among them does no harm. Goods fail if all 50 give nothing that the sum below
            // counts.
            for (int draw = 0; draw < 50; ++draw) sum += Unpacked(world, ContentsOf(world, goods));
            EXPECT_GT(sum.silver + sum.gold + sum.stamina + sum.items.size() + sum.cards.size() + sum.books.size(), 0u)
                << id;
        }
    });
}

// Neither half fixes how many messages are used, just that together they lose and repeat nothing:
// first for an award of 600 cards, then for the card list sent at login.
TEST_F(PlayerTest, WhatExceedsOneMessageIsSplitOverSeveral) {
    ScriptedClient& client = Play();
    Edit(client, [](Player& player) { player.Award(GainKind::kPlain, {.cards = std::vector(600, kCard)}); });
    size_t shown = 0;
    for (const auto& record : client.All<MSG_GET_DATA_R>()) shown += record.cards.size();
    EXPECT_EQ(shown, 600u);

    size_t listed = 0;
    // A second login of the same role, so that its whole card list is sent afresh. `client` stays
    // valid, and `RoleOf` needs just its role id.
    for (const auto& message : Play().All<MSG_CARD_ADD_R>()) listed += message.list.size();
    EXPECT_EQ(listed, RoleOf(client).cards.size());
}

TEST_F(PlayerTest, ExperienceCarriesOverLevelsAndStopsAtTheTop) {
    // The bystander has to be in the game before the experience is granted, to receive the
    // broadcast.
    ScriptedClient& other = Play("旁观者");
    ScriptedClient& client = Play();
    int top_level = 0;
    Edit(client, [&](Player& player) {
        const auto& levels = *player.Tables().player_levels;
        top_level = levels.GetSize();
        // One point more than the total in row 2 carries the role through levels 1 and 2 and
        // leaves 1 point in level 3.
        player.Grant({.exp = levels.GetData(2)->total_experience + 1});
    });
    EXPECT_EQ(client.Last<MSG_EXP_R>().level, 3);
    EXPECT_EQ(client.Last<MSG_EXP_R>().exp, 1);
    // Reaching level 3 is not announced to others; the climb below is.
    EXPECT_THAT(other.Ids(), Not(Contains(MsgId::kBroadcastR)));

    Edit(client, [](Player& player) {
        // Added to experience the role already has, `INT_MAX` would overflow an `int`. The level
        // must stop at the last row of the table instead.
        player.Grant({.exp = INT_MAX});
        player.AddHeroExp(INT_MAX);
    });
    EXPECT_EQ(client.Last<MSG_EXP_R>().level, top_level);
    EXPECT_EQ(client.Last<MSG_HERO_EXP_R>().level, 10) << "the cap without meridians";
    EXPECT_THAT(std::string(other.Last<MSG_BROADCAST_R>().text), HasSubstr("青衫客"));
}

TEST_F(PlayerTest, StaminaRegrowsUpToItsCapOnlineAndOffline) {
    ScriptedClient& client = Play();
    // If this time counted, the wait of one second less than a full period after the payment would
    // already complete a point, and the total would be 91 instead of 90.
    LetPass(Player::kSecondsPerStamina * 3 - 1);  // time at the cap counts for nothing
    Edit(client, [](Player& player) { EXPECT_TRUE(player.Pay({.stamina = 10})); });
    LetPass(Player::kSecondsPerStamina - 1);
    EXPECT_EQ(client.Last<MSG_POWER_R>().total, 90);
    // The two waits since the payment make exactly two periods, (n - 1) + (n + 1) = 2n, hence 92.
    // The unfinished period of the first wait must be carried over, not dropped.
    LetPass(Player::kSecondsPerStamina + 1);
    EXPECT_EQ(client.Last<MSG_POWER_R>().total, 92);
    EXPECT_NE(client.Last<MSG_POWER_R>().quiet, 0);

    client.HangUp();
    // Nobody is connected during this day, so the missing points have to be made up by the next
    // login, and no further than 100.
    LetPass(kDay);
    EXPECT_EQ(Play().Last<MSG_USERINFO_R>().info.stamina, 100);
}

TEST_F(PlayerTest, ANewDayResetsTheCountersOnceEvenWhenTheClockGoesBack) {
    ScriptedClient& client = Play();
    const auto travel = [](Player& player) { player.Info().travels_today = 4; };
    Edit(client, travel);
    LetPass(kDay);
    EXPECT_THAT(client.Ids(), Contains(MsgId::kResetUserInfo));
    EXPECT_EQ(client.Last<MSG_USERINFO_R>().info.travels_today, 0);
    // Equality holds to the second because the clock stands still between calls of `LetPass`.
    EXPECT_EQ(client.Last<MSG_USERINFO_R>().info.ex.server_time, VQLib::Now());

    // The counter is set again after the reset. Going back a day and returning reaches a date that
    // has already had its reset, so the 4 must stay.
    Edit(client, travel);
    LetPass(-kDay);
    LetPass(kDay);
    EXPECT_EQ(RoleOf(client).info.travels_today, 4);
}

TEST_F(PlayerTest, AMonthCardStartsItsDaysAndIsNotHeld) {
    ScriptedClient& client = Play();
    Edit(client, [](Player& player) { player.Grant({.items = {{item_id::kMonthCard, 1}}}); });
    // The client is told about the item although the role never keeps it; see the last check.
    EXPECT_EQ(client.Last<MSG_ITEM_UPDATE_R>().item.id, item_id::kMonthCard);
    const server::Role role = RoleOf(client);
    // Dates are numbers of the form yyyymmdd. The first day counts: 10 to 31 March is 22 days and
    // 1 to 8 April is 8, which makes 30.
    EXPECT_EQ(role.info.month_card.end_date, 20310408);
    EXPECT_FALSE(role.items.contains(item_id::kMonthCard));
}

TEST_F(PlayerTest, ARoleAndTheAreasStatesSurviveARestart) {
    ScriptedClient& before = Play();
    // The task id comes in as a request and the rest through `Edit`, so both ways of changing a
    // role have to reach the disk.
    before.Send(MSG_SET_TASK_ID{.task_id = 2048});
    Edit(before, [](Player& player) {
        player.Grant({.patches = {{kCard, 3}}});
        player.SendMail("掌柜", "家书", "见字如面", std::array{1, 2});
        player.OfferReward(RewardType::kGold, 0, 50);
        server::StateOf<Diary>(player).stages[5] = {.id = 5, .break_level = 2};
        server::StateOf<Diary>(player.GetWorld()).pages = 7;
    });
    // `before` dangles from here on, as `Restart` destroys the clients.
    Restart();

    ScriptedClient& client = Play();
    EXPECT_EQ(client.Last<MSG_USERINFO_R>().info.task_id, 2048);
    EXPECT_EQ(client.Last<MSG_PATCH_ADD_R>().list[0].count, 3);
    EXPECT_EQ(client.Last<MSG_S2C_REWARD>().reward.amount, 50);
    const auto mails = client.Last<MSG_S2C_MAIL_LIST>();
    EXPECT_EQ(mails.list[mails.list.size() - 1].body.View(), "见字如面");
    Edit(client, [](Player& player) {
        EXPECT_EQ(server::StateOf<Diary>(player).stages.at(5).break_level, 2);
        // The player's diary and the world's share a type and a key but not their contents: the 7
        // belongs to the world alone.
        EXPECT_EQ(server::StateOf<Diary>(player).pages, 1);
        EXPECT_EQ(server::StateOf<Diary>(player.GetWorld()).pages, 7);
    });
}

TEST_F(PlayerTest, WorkThatFailsHalfWayLeavesNoTraceAndTellsTheClientNothing) {
    ScriptedClient& client = Play();
    const int gold = RoleOf(client).info.gold;
    // Changes the role and the world before it throws, so both have to be rolled back.
    const auto fail = [](Player& player) {
        player.Grant({.gold = 1000});
        server::StateOf<Diary>(player.GetWorld()).pages = 7;
        throw std::runtime_error("the disk is full");
    };
    EXPECT_THROW(Edit(client, fail), std::runtime_error);
    // The gold update was already due when the work failed. It must not go out, or the client
    // would show gold that the server does not have.
    EXPECT_THAT(client.Ids(), IsEmpty());
    EXPECT_TRUE(client.IsDropped());
    // The old connection is dropped, so the gold is read from a new login.
    EXPECT_EQ(Play().Last<MSG_USERINFO_R>().info.gold, gold);
    Servers().WithWorld([](server::World& world) { EXPECT_EQ(server::StateOf<Diary>(world).pages, 1); });
}

TEST_F(PlayerTest, AGiftCodeWorksOnceForEachRole) {
    using Reply = MSG_REP_CDKEY_EXCHANGE;
    ScriptedClient& client = Play();
    // The order matters: the second case is refused as used just because the first succeeded,
    // which also shows that upper and lower case are the same code.
    const std::pair<const char*, int> cases[] = {{"inkblade", kSuccess},
                                                 {"INKBLADE", Reply::kAlreadyUsed},
                                                 {"NOSUCH00", Reply::kUnknownCode},
                                                 {"SHIJIAN1", Reply::kExpired}};
    for (const auto& [code, result] : cases) {
        EXPECT_EQ(client.Ask<Reply>(MSG_CDKEY_EXCHANGE{.code = code}).result, result) << code;
        // `Ask` forgets earlier frames, so each count covers one case: a refused code shows no
        // gains.
        EXPECT_EQ(client.All<MSG_GET_DATA_R>().size(), result == kSuccess ? 1u : 0u) << code;
    }
    EXPECT_EQ(Play("旁观者").Ask<Reply>(MSG_CDKEY_EXCHANGE{.code = "INKBLADE"}).result, kSuccess);
}

TEST_F(PlayerTest, FeedbackIsKeptWhenItIsTheSendersOwn) {
    ScriptedClient& client = Play();
    // Feedback in another role's name is refused, and so is the sender's own without a text, in
    // the next line.
    EXPECT_NE(client.Ask<MSG_FEEDBACK_R>(MSG_FEEDBACK{.role_id = 5, .text = "冒名"}).result, kSuccess);
    EXPECT_NE(client.Ask<MSG_FEEDBACK_R>(MSG_FEEDBACK{.role_id = client.role_id}).result, kSuccess);
    EXPECT_EQ(client.Ask<MSG_FEEDBACK_R>(MSG_FEEDBACK{.role_id = client.role_id, .text = "好玩'); --"}).result,
              kSuccess);
    Restart();
    // The quote and the dashes must be kept as plain text and not end an SQL string. The search
    // goes through the raw bytes of the file, after the servers that took the text are gone.
    EXPECT_THAT(VQLib::ReadFile(home_ / "server.sqlite").value(), HasSubstr("好玩'); --"));
}

}  // namespace
}  // namespace test
