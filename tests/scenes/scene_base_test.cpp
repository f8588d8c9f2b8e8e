/*
 * Checks what all screens share: taking in server messages, broadcasts, lost connections, checks
 * for funds, and passing the back key to a child screen. Receive hands over a message and lets the
 * client deal with it, while Push only queues it, which lets a test count messages per frame.
 * After a lost or closed session the tests log in again and compare the client's copy of the
 * player with the server's, since nothing of the old session may remain in it.
 */
#include "scenes/core/scene_base.h"

#include "core/game_app.h"
#include "data/item_ids.h"
#include "scenes/core/scene_manager.h"
#include "state/back_card.h"
#include "support/game_test.h"

namespace {

using namespace VQMSG;
using testing::IsEmpty;
using testing::SizeIs;
using VQBox::CVQBoxMessage;
namespace shortage = VQScene::shortage;

class BaseScreenTest : public test::GameTest {
protected:
    VQScene::CSceneBase& Current() { return *GetScene().GetCurrScene(); }
};

TEST_F(BaseScreenTest, AFrameHandlesTwoMessages) {
    Login();
    // Three messages wait at once: the first frame ends with a total of 2, and the third is left
    // for the next.
    for (int total : {1, 2, 3}) Servers().Push(MSG_MONEY_R{.total = total});
    Step();
    EXPECT_EQ(GetUserInfo().silver, 2);
    Step();
    EXPECT_EQ(GetUserInfo().silver, 3);
}

TEST_F(BaseScreenTest, RefusedShortAndStrayMessagesChangeNothing) {
    Login();
    // Fills the last valid slots, 7 for cards and 3 for books, so a wrong deletion or overwrite
    // further down would be seen.
    Receive(MSG_HERO_CARD_ADD_R{.slot = 7, .card_id = 5});
    Receive(MSG_HERO_BOOK_ADD_R{.slot = 3, .book_id = 6});
    const _DBINFO before = GetUserInfo();
    EXPECT_EQ(before.team[7], 5);
    EXPECT_EQ(before.hero_books[3], 6);

    // Slots just outside the range at both ends, 8 for cards and 4 for books, and the extremes of
    // int.
    for (int slot : {-1, 8, INT_MAX}) Receive(MSG_HERO_CARD_ADD_R{.slot = slot, .card_id = 9});
    for (int slot : {-1, 4, INT_MIN}) Receive(MSG_HERO_BOOK_ADD_R{.slot = slot, .book_id = 9});
    Receive(MSG_HERO_CARD_DEL_R{.result = kRefused, .slot = 7});
    Receive(MSG_HERO_BOOK_DEL_R{.result = kRefused, .slot = 3});
    const MSG_GOLD_R gold{.total = 77};
    // A gold message cut to 10 bytes of its body must be dropped whole, not read in part.
    Receive(Frame(gold.header.frame, Frame(gold).Body().first(10)));
    Receive(Frame(_PXNET{.id = MsgId{9}}, {}));
    // Compares the whole record byte by byte, so a stray write to any field counts.
    EXPECT_EQ(std::memcmp(&before, &GetUserInfo(), sizeof before), 0);
    EXPECT_EQ(Screen(), ES_MAIN);
}

TEST_F(BaseScreenTest, TheRecordIsStampedWithTheDevicesTime) {
    Login();
    // The client time of 5 is replaced by the device's clock; the server time of 9 stays as sent.
    Receive(MSG_USERINFO_R{.info = {.ex = {.client_time = 5, .server_time = 9}}});
    EXPECT_EQ(GetUserInfoEx().client_time, test::InMarch(12, 10));
    EXPECT_EQ(GetUserInfoEx().server_time, 9);
}

TEST_F(BaseScreenTest, KeepsTheLastTwoArenaRecords) {
    Login();
    Receive(MSG_FIGHT_ADD_PVP_R{.rank = 30});
    Receive(MSG_FIGHT_ADD_PVP_R{.rank = 20});
    // A refused record moves nothing along: 20 stays the latest and 30 the one before. The points
    // that follow go to the latest.
    Receive(MSG_FIGHT_ADD_PVP_R{.result = kRefused, .rank = 10});
    Receive(MSG_PVP_JIFEN_R{.points = 400});
    EXPECT_EQ(GetOldFightAddPvpR().rank, 30);
    EXPECT_EQ(GetFightAddPvpR().rank, 20);
    EXPECT_EQ(GetFightAddPvpR().points, 400);
}

TEST_F(BaseScreenTest, ABroadcastCrossesTheDesignAsOftenAsItSays) {
    // Has to be set before the login. The line still starts at 640, the width of the design, not
    // at the 1440 of the frame.
    options.frame_size = {1440, 2560};
    Login();
    const auto line_x = [this] { return FindText("天下大事")->worldBox().left(); };
    Receive(MSG_BROADCAST_R{.text = "天下大事", .repeats = 3, .interval = 10});
    EXPECT_EQ(line_x(), 640);
    Wait(5);
    EXPECT_NEAR(FindText("天下大事")->worldBox().right(), 0, 1);

    // The interval of 10 runs from the end of a pass: after 9 seconds the line is still out on the
    // left, and one more starts it again.
    SkipTime(9);
    EXPECT_LT(line_x(), 0);
    SkipTime(1);
    EXPECT_EQ(line_x(), 640);
    EXPECT_EQ(std::ranges::count(ShownTexts(), "天下大事"), 1);

    // The passes are counted across screens: the third one runs on the new screen, and after it
    // the line is gone.
    EnterSceneMain();
    SkipTime(15);
    EXPECT_TRUE(Shows("天下大事"));
    EnterSceneMain();
    SkipTime(15);
    EXPECT_FALSE(Shows("天下大事"));
}

TEST_F(BaseScreenTest, ALostConnectionGivesTheLoginScreenOneBoxAndAFreshMirror) {
    Login();
    const int card = GetBackCard().GetMapData().begin()->first;
    CutConnection();
    // Time for the loss to be noticed again; there must still be one box.
    Wait(2);
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
    EXPECT_THAT(NodesOf<CVQBoxMessage>(), SizeIs(1));
    EXPECT_TRUE(Shows(Text::kConnectionLost));

    // The card goes on the server while the client is out, so a copy kept from the old session
    // would differ.
    Login([card](server::Player& role) { role.RemoveCard(card); });
    ExpectMirrorMatchesServer();
}

TEST_F(BaseScreenTest, AClosedSessionTellsItsReasonAndLeavesAFreshMirror) {
    // 38 and 39 have texts of their own; 7 gets the general one.
    const std::pair<int, Text> cases[] = {
        {38, Text::kLoggedInElsewhere}, {39, Text::kServerMaintenance}, {7, Text::kSessionClosed}};
    Login();
    for (const auto& [reason, text] : cases) {
        // Taken anew each round, as the card of the round before is gone.
        const int card = GetBackCard().GetMapData().begin()->first;
        Receive(MSG_GAME_DISCONNECT_R{.reason = reason});
        EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
        EXPECT_TRUE(Shows(text)) << reason;

        Login([card](server::Player& role) { role.RemoveCard(card); });
        ExpectMirrorMatchesServer();
    }

    // The server's farewell and the loss that follows it are one event, even on a screen that pumps.
    StopServers();
    EXPECT_THAT(NodesOf<CVQBoxMessage>(), SizeIs(1));
    // This screen handles network events too, so a loss reported late would throw the player back
    // to the login screen.
    EnterLoginServerSel();
    Wait(1);
    EXPECT_EQ(Screen(), ES_LOGIN_SERVER_SEL);
}

TEST_F(BaseScreenTest, FundChecksTellWhatIsShortOnlyWhenAsked) {
    Login();
    // All four funds stand at 100, so 100 is enough and 101 is short by one.
    Receive(MSG_MONEY_R{.total = 100});
    Receive(MSG_GOLD_R{.total = 100});
    Receive(MSG_POWER_R{.total = 100});
    Receive(MSG_ITEM_UPDATE_R{.item = {item_id::kInnerEnergy, 100}});
    VQScene::CSceneBase& screen = Current();
    // A count of 0 names a service, 1 leaves the number out, and 3 puts it before the goods.
    const struct {
        std::function<bool(int, bool)> is_short;
        std::string text;
        int user_data;
    } cases[] = {
        {[&](int n, bool show) { return screen.LessMoney(n, show); }, GetLString(Text::kSilverShort),
         shortage::kSilver},
        {[&](int n, bool show) { return screen.LessGold(n, show); }, GetLString(Text::kGoldShort), shortage::kGold},
        {[&](int n, bool show) { return screen.LessTili(n, show); }, GetLString(Text::kStaminaShort),
         shortage::kStamina},
        {[&](int n, bool show) { return screen.LessZQ(n, show); }, GetLString(Text::kEnergyShort), shortage::kEnergy},
        {[&](int n, bool show) { return screen.LessMoneyBuyGoods(n, 0, "游历", show); }, "此次游历需要101银两",
         shortage::kSilver},
        {[&](int n, bool show) { return screen.LessMoneyBuyGoods(n, 1, "酒", show); }, "购买酒需要101银两",
         shortage::kSilver},
        {[&](int n, bool show) { return screen.LessMoneyBuyGoods(n, 3, "酒", show); }, "购买3酒需要101银两",
         shortage::kSilver},
        {[&](int n, bool show) { return screen.LessGoldBuyGoods(n, 3, "酒", show); }, "3酒需要101元宝",
         shortage::kGold},
    };
    for (const auto& [is_short, text, user_data] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(is_short(100, true));
        // Without the flag the shortage is only returned and no box opens.
        EXPECT_TRUE(is_short(101, false));
        EXPECT_EQ(TopBox(), nullptr);
        EXPECT_TRUE(is_short(101, true));
        EXPECT_TRUE(Shows(text));
        ASSERT_NE(TopBox(), nullptr);
        // The box carries the kind of shortage as its user data, which tells apart what its
        // buttons should lead to.
        EXPECT_EQ(TopBox()->userData(), user_data);
        TapCancel();
    }
    EXPECT_EQ(screen.MessageBox(std::nullopt), nullptr);
}

TEST_F(BaseScreenTest, ChessRefusalsAreToldWhereTheyMatter) {
    Login();
    // On the hub a refused save passes silently, but a refused request for the data is told. On
    // the chess screen the save is told too.
    Receive(MSG_CHESS_SAVE_R{.result = kRefused});
    Receive(MSG_CHESS_GETDATA_R{});
    EXPECT_EQ(TopBox(), nullptr);
    Receive(MSG_CHESS_GETDATA_R{.result = kRefused});
    EXPECT_TRUE(Shows(Text::kChessOutOfStep));

    EnterSceneChessGame({.level_id = 1});
    Receive(MSG_CHESS_SAVE_R{.result = kRefused});
    EXPECT_TRUE(Shows(Text::kChessOutOfStep));
}

TEST_F(BaseScreenTest, AChildScreenGetsTheBackKeyUntilItHides) {
    Login();
    VQScene::CSceneBase& child = *GetScene().GetStatus(ES_NULL);
    EnterSceneAnnouncement(VQScene::enter::Notices::kFromHub);
    // From here the back key goes to the child, so the notices screen stays. Once the child
    // reports that it is hidden, the key leads back to the hub.
    Current().SetChildStatus(&child);
    child.Show(&Current(), {});
    PressBack();
    EXPECT_EQ(Screen(), ES_ANNOUNCEMENT);
    child.OnChildHide();
    PressBack();
    EXPECT_EQ(Screen(), ES_MAIN);
}

}  // namespace
