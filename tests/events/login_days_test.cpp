// The sign-in and the seven-day login.
#include "events/activity_fixture.h"
#include "state/back_sign_in.h"

namespace test {
namespace {

using namespace VQMSG;
using testing::StartsWith;

// Checks the two pages that reward coming back each day, the monthly sign-in and the seven-day
// login. Both show a row per day, which `DayStates` condenses to a digit each, and a claim is a
// tap on a row followed by `AwaitRewards`. Some claims run through the server, others are replies
// handed to the client, which show how it treats refusals and days out of range. Days pass with
// `SkipTime`, and a short wait lets the page catch up.
TEST_F(ActivityTest, SignsInOnceADayAndAnewEachMonth) {
    SetClock(InMarch(30, 10));
    Open("每日签到");
    for (const int day : {1, 2}) {
        const int silver = GetUserInfo().silver;
        EXPECT_TRUE(IsMarked("每日签到"));
        // Rows follow the number of sign-ins, not the date: on 30 March the first row is the one
        // to claim.
        Tap({100, 1002}, DayRows()[day - 1]);
        AwaitRewards();
        // 1200 silver for the first sign-in and 1400 for the second.
        EXPECT_EQ(GetUserInfo().silver, silver + 1000 + 200 * day);
        EXPECT_EQ(Page()->child<engine::Label>(200)->text(), std::to_string(day));
        EXPECT_THAT(DayStates(), StartsWith(std::string(day, '2') + "00"));
        EXPECT_FALSE(IsMarked("每日签到"));
        SkipTime(kDay);
        Wait(2);
    }
    // Two days after 30 March it is 1 April, so the count starts again at the first row.
    EXPECT_EQ(GetBackSignIn().GetSignInData().month, 4);
    EXPECT_THAT(DayStates(), StartsWith("100"));
    ExpectMirrorMatchesServer();
}

TEST_F(ActivityTest, TheSignInGoesByTheServersDateAndItsReply) {
    Open("每日签到");
    // The server stays silent, so the replies below are the only ones.
    Silence(kIdOf<MSG_C2S_SIGN_UP>);
    BelieveServerTime(InMarch(20, 23, 59));
    // The last sign-in was on the 12th and the server's date is the 20th, so the third day is
    // open.
    Receive(MSG_S2C_SIGN_UP_INFO{.month = 3, .days_signed = 2, .last_date = 20250312});
    EXPECT_THAT(DayStates(), StartsWith("2210"));
    EXPECT_THAT(ShownTexts(DayRows()[2]), testing::IsSupersetOf({"银两", "1600", "元宝", "30"}));
    EXPECT_FALSE(IsShown({204}, DayRows()[2]));

    // The refusal names three days too, and that number must not be taken over.
    Receive(MSG_S2C_REP_SIGN_UP{.result = kRefused, .days_signed = 3});
    EXPECT_THAT(DayStates(), StartsWith("2210"));
    Receive(MSG_S2C_REP_SIGN_UP{.result = kSuccess, .days_signed = 3});
    EXPECT_THAT(DayStates(), StartsWith("2220"));
    // The reply sets no date; the client fills in the day it believes the server has.
    EXPECT_EQ(GetBackSignIn().GetSignInData().last_date, 20250320);
}

TEST_F(ActivityTest, SevenDaysAreClaimedInAnyOrder) {
    Open("七日登录");
    EXPECT_THAT(DayStates(), StartsWith("100"));
    SkipTime(kDay);
    Wait(2);
    EXPECT_THAT(DayStates(), StartsWith("110"));

    const int gold = GetUserInfo().gold;
    // Claims the second day while the first is still open, which is why the mark stays on
    // afterwards.
    Tap({100, 1002}, DayRows()[1]);
    AwaitRewards();
    EXPECT_THAT(DayStates(), StartsWith("120"));
    EXPECT_TRUE(IsMarked("七日登录"));
    EXPECT_EQ(GetUserInfo().gold, gold + 60);
    ExpectMirrorMatchesServer();

    using Reply = MSG_S2C_REP_GET_NEW_SERVER_LOGIN_REWARD;
    // A refusal, and the numbers on either side of days 1 to 7; none may change the client's
    // record.
    for (const Reply& reply : {Reply{.day = 1, .result = kRefused}, Reply{.day = 0}, Reply{.day = 8}}) Receive(reply);
    ExpectMirrorMatchesServer();
    // Accepted although the server never sent it, so the two sides are not compared after this.
    Receive(Reply{.day = 1});
    EXPECT_THAT(DayStates(), StartsWith("220"));
    EXPECT_FALSE(IsMarked("七日登录"));
}

// In a day's slot the icon of each kind has its own size, and every frame the same.
TEST_F(ActivityTest, ADaysRewardsAreDrawnAtTheSizesOfTheirKinds) {
    const auto expect_scales = [this](std::string_view name, float icon) {
        const engine::Node* label = FindText(name, Page());
        ASSERT_TRUE(label && label->tag() > 400 && label->tag() <= 405) << name;
        // Labels 401 to 405 belong to slots 201 to 205, so the label 403 names the reward in slot
        // 203.
        const engine::Node* slot = label->parent()->childByTag(label->tag() - 200);
        ASSERT_EQ(slot->children().size(), 2) << name;
        for (const engine::Node* part : slot->children()) {
            // The slot is scaled as well as its parts, so the product is the size that is seen.
            // The frame is the part with z-order 1.
            EXPECT_FLOAT_EQ(slot->scaleX() * part->scaleX(), part->zOrder() == 1 ? 0.65f : icon) << name;
        }
    };
    Open("七日登录");
    const struct {
        std::string_view name;
        float icon;
    } cases[] = {{"银两", 0.65f}, {"元宝", 0.65f}, {"真气", 0.6f}, {"石人桩", 0.6f}, {"回春手", 0.4f}};
    for (const auto& [name, icon] : cases) expect_scales(name, icon);

    // With 19 days signed, the sign-in page opens far enough down the list to show the rewards
    // looked for next.
    Receive(MSG_S2C_SIGN_UP_INFO{.month = 3, .days_signed = 19, .last_date = 20250311});
    Choose("每日签到");
    expect_scales("宝箱", 0.65f);
    expect_scales("岳红绡", 0.6f);
}

PICTURE_TEST(ActivityTest, LoginDays) {
    Open("七日登录", [](server::Player& role) {
        // The array counts from 0, so these are days 1 and 2.
        role.Info().seven_days[0] = GiftState::kClaimed;
        role.Info().seven_days[1] = GiftState::kClaimable;
    });
    Picture("activity-seven-days");
    Receive(MSG_S2C_SIGN_UP_INFO{.month = 3, .days_signed = 19, .last_date = 20250311});
    Choose("每日签到");
    // The first row in view is day 19, claimed, followed by day 20, which can be claimed; the list
    // has moved past the earlier days.
    EXPECT_THAT(DayStates(), StartsWith("210"));
    Picture("activity-sign-in");
    Tap({100, 1003}, Page());
    Picture("activity-sign-in-help");
    Tap("知道了");
    EXPECT_FALSE(TopBox());
}

}  // namespace
}  // namespace test
