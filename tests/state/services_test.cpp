/*
 * Checks the stores behind mail, friends, rewards, sign-in and payment by handing them server
 * replies and reading the result. Refused replies and unknown ids are mixed with valid ones to
 * show that they change nothing. The payment test alone logs in, as it follows an order from the
 * channel to the message sent.
 */
#include "sdk/share_sdk.h"
#include "state/back_friend.h"
#include "state/back_mail.h"
#include "state/back_pay.h"
#include "state/back_reward.h"
#include "state/back_sign_in.h"
#include "state/player.h"
#include "support/game_test.h"

namespace VQBack {
namespace {

using namespace VQMSG;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class Services : public test::GameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(Services, TheThirtiethMailPushesOutTheLowestId) {
    CBackMail& mailbox = GetBackMail();
    // Fills the mailbox with 29 mails, the most it keeps.
    for (int id = 101; id <= 129; ++id) mailbox.OnRecvNewMailBackR({.mail = {.id = id}});
    EXPECT_EQ(mailbox.GetMailByIdx(0)->id, 101);

    // As the lowest id, 7 is itself pushed out at once. 130 then pushes out 101, which leaves 102
    // to 130 at positions 0 to 28.
    mailbox.OnRecvNewMailBackR({.mail = {.id = 7}});
    EXPECT_EQ(mailbox.GetMailByIdx(0)->id, 101);
    mailbox.OnRecvNewMailBackR({.mail = {.id = 130}});
    EXPECT_EQ(mailbox.GetMailByIdx(0)->id, 102);
    EXPECT_EQ(mailbox.GetMailByIdx(28)->id, 130);
    EXPECT_FALSE(mailbox.GetMailByIdx(29) || mailbox.GetMailByIdx(-1));
}

TEST_F(Services, AnAttachmentWaitsUntilItIsTaken) {
    constexpr int kGift = 1;
    constexpr int kUnknownGift = -5;
    CBackMail& mailbox = GetBackMail();
    MSG_S2C_MAIL_LIST list;
    // The gift lies in the last of five places, so a search that stops at the first 0 would miss
    // it.
    list.list.Add({.id = 1, .gift_ids = {0, 0, 0, 0, kGift}});
    list.list.Add({.id = 2, .status = MailStatus::kRead, .gift_ids = {kUnknownGift}});
    mailbox.OnRecvMailListBackR(list);
    EXPECT_TRUE(mailbox.HaveMailNotRead() && mailbox.HaveAnnexToGet(1));
    EXPECT_FALSE(mailbox.HaveAnnexToGet(2));

    mailbox.OnRecvUpdateMailBackR({.mail_id = 1, .status = MailStatus::kTaken});
    // There is no mail 3, and an update must not create an unread one.
    mailbox.OnRecvUpdateMailBackR({.mail_id = 3, .status = MailStatus::kUnread});
    EXPECT_FALSE(mailbox.HaveMailNotRead() || mailbox.HaveAnnexToGet(1));
}

TEST_F(Services, ARefusalChangesNeitherFriendsNorRewards) {
    CBackFriend& friends = GetBackFriend();
    friends.OnRecvFriendAddR({.player = {.id = 1}});
    friends.OnRecvFriendAddR({.result = kRefused, .player = {.id = 2}});
    friends.OnRecvFriendDelR({.result = kRefused, .id = 1});
    // Returns how many friends were changed: 0 here, because the refused addition left no friend
    // 2.
    EXPECT_EQ(friends.OnRecvFriendUpdateR({.id = 2}), 0);
    EXPECT_EQ(friends.OnRecvFriendUpdateR({.id = 1, .level = 8, .hero_level = 9}), 1);
    ASSERT_THAT(friends.GetFriendData(), ElementsAre(Key(1)));
    EXPECT_EQ(friends.GetData(1)->hero_level, 9);
    friends.OnRecvFriendDelR({.id = 1});
    EXPECT_THAT(friends.GetFriendData(), IsEmpty());

    CBackReward& rewards = GetBackReward();
    for (const int key : {1, 2}) rewards.OnRecvReward({.reward = {.key = key}});
    // The refusal keeps reward 1, while the accepted claim removes reward 2.
    rewards.OnRecvRepGetReward({.result = kRefused, .reward = {.key = 1}});
    rewards.OnRecvRepGetReward({.reward = {.key = 2}});
    EXPECT_THAT(rewards.GetMapData(), ElementsAre(Key(1)));
}

TEST_F(Services, TheSignInGoesByTheServersDate) {
    CBackSignIn& sign_in = GetBackSignIn();
    EXPECT_FALSE(sign_in.HaveActivity());
    sign_in.OnRecvSignInInfoR({.month = 3, .days_signed = 1, .last_date = 20250311});
    EXPECT_TRUE(sign_in.HaveActivity() && sign_in.HaveRewardToGet());

    // The two clocks disagree on the day. The last sign-in was on 11 March, so only the server's
    // date makes it today.
    GetUserInfoEx().client_time = test::InMarch(12, 9);
    GetUserInfoEx().server_time = test::InMarch(11, 9);
    EXPECT_TRUE(sign_in.HadSignInToday());
}

TEST_F(Services, APaymentGoesThroughTheChannelToTheServer) {
    Login();
    Silence(MsgId::kPayCallback);
    EXPECT_FALSE(GetPlayer().GetBackPay().pay(999));
    EXPECT_TRUE(GetPlayer().GetBackPay().pay(1));
    Wait(0.1f);

    // The channel's result has to be in these fields before OnSDKPayReCall reads them.
    GetShareSDK().pay_order_id = std::string(24, 'x');
    GetShareSDK().pay_amount = 6.9f;
    GetPlayer().GetBackPay().OnSDKPayReCall();
    Settle();

    const auto orders = Sent<MSG_C2S_PAY_CALLBACK>();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].amount, 30);
    // The fraction of 6.9 is cut off, not rounded up to 7.
    EXPECT_EQ(orders[1].amount, 6);
    EXPECT_EQ(orders[1].order_id.View(), std::string(24, 'x'));
}

}  // namespace
}  // namespace VQBack
