/*
 * Plays the friend screens of one client against the server: searching, applying, accepting,
 * fighting and deleting. Other players have no client; SendAs serves their requests inside the
 * server, and the notices that follow reach the client under test. Names reads the visible rows,
 * so most tests compare what the list shows with the messages sent or the state kept.
 */
#include "engine/scroll_view.h"
#include "scenes/battle/scene_fight.h"
#include "server/world.h"
#include "state/back_friend.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace VQMSG;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace tag {
constexpr int kMenu = 100;
constexpr int kField = 200;
// Tags are unique only under one parent. This one equals the search field's, and the apply button
// in a row equals the first tab, so a lookup has to start from the right node.
constexpr int kName = 200;
constexpr int kBottomBar = 600;
constexpr int kApply = 100101;
constexpr int kFirstTab = 100101;
constexpr int kSecondTab = 100102;
}  // namespace tag

class FriendsTest : public GameTest {
protected:
    int CreateOther(std::string_view name) { return Servers().CreateRole(name, name); }

    // As if the other player's client had sent it.
    void SendAs(int role_id, Frame request) {
        Servers().WithPlayer(role_id,
                             [&](server::Player& other) { other.GetWorld().GetRules().Serve(other, request); });
        // Lets the server's notices arrive before the caller looks at the screen.
        Settle();
    }

    // Goes through the screen's own menu, because a row's button can carry the same tag.
    void TapTab(int tab) { Tap(ScreenRoot()->childByTag(tag::kMenu)->childByTag(tab)); }

    void Search(std::string_view text) {
        Type({tag::kField}, text, ScreenRoot());
        Tap("查找");
    }

    engine::ScrollView& List() const { return *NodesOf<engine::ScrollView>(ScreenRoot()).at(0); }

    // Of the rows that are not hidden, from the top.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const engine::Node* row : NodesOf<engine::Node>(List().container())) {
            const auto* name = row->child<engine::Label>(tag::kName);
            // Rows are reused, and a hidden one may still hold an old name. Nodes without a name
            // label are no rows.
            if (name && name->isShown()) names.push_back(name->text());
        }
        return names;
    }

    // The name must be on the list; the label's parent is the row.
    engine::Node* RowOf(std::string_view name) const { return FindText(name, &List())->parent(); }
};

TEST_F(FriendsTest, SearchApplyFightAndDelete) {
    Login();
    const int other = CreateOther("柳三变");
    EnterSceneSocial();
    EXPECT_TRUE(Shows("尚无好友"));
    TapTab(tag::kFirstTab);
    Search("柳");
    Tap("结交");
    EXPECT_FALSE(IsEnabled({tag::kMenu, tag::kApply}, RowOf("柳三变")));
    // An application alone makes no friend; the other side has to accept first.
    EXPECT_THAT(GetBackFriend().GetMapData(), IsEmpty());
    // The first tab works both ways: from the friends it leads to the search, and from the search
    // back to the friends.
    TapTab(tag::kFirstTab);
    SendAs(other, MSG_ACCEPT_FRIEND{.id = RoleId()});
    EXPECT_THAT(Names(), ElementsAre("柳三变"));

    // Twice, so that anything left over from the first fight would show in the second.
    for (int fight = 0; fight < 2; ++fight) {
        Tap("切磋");
        Wait(2.5f);
        const engine::Weak<VQScene::CSceneFight> box = TopBox<VQScene::CSceneFight>();
        ASSERT_TRUE(box);
        EXPECT_FALSE(FrameRoot()->childByTag(tag::kBottomBar)->isVisible());
        // Ends after 4000 steps, 1000 seconds of game time, should the result never come.
        for (int step = 0; step < 4000 && !box->IsResultShown(); ++step) Step(0.25f);
        Tap("确定");
        EXPECT_TRUE(FrameRoot()->childByTag(tag::kBottomBar)->isVisible());
        Receive(MSG_FIGHT_END_R{});  // A stray message does not spoil the next fight.
    }

    Tap("删除");
    EXPECT_THAT(Names(), IsEmpty());
    PressBack();
    EXPECT_EQ(Screen(), ES_MAIN);
    ExpectMirrorMatchesServer();
}

// The list keeps back the messages of a battle only: the arena's record, say, still reaches the player's state.
TEST_F(FriendsTest, OnlyTheBattleStreamWaitsForTheFight) {
    Login();
    EnterSceneSocial();
    Receive(MSG_FIGHT_ADD_PVP_R{.rank = 7, .points = 321});
    EXPECT_EQ(GetFightAddPvpR().rank, 7);
    EXPECT_EQ(GetFightAddPvpR().points, 321);
}

TEST_F(FriendsTest, AcceptsOneApplicantAndRefusesAnother) {
    Login();
    EnterSceneSocial();
    TapTab(tag::kSecondTab);
    // The applications arrive with their tab already open, so the list has to grow while it is on
    // show.
    for (const char* name : {"柳三变", "白无咎"}) SendAs(CreateOther(name), MSG_ADD_FRIEND{.id = RoleId()});
    EXPECT_THAT(Names(), ElementsAre("柳三变", "白无咎"));
    Tap("拒绝", RowOf("柳三变"));
    Tap("接受", RowOf("白无咎"));
    EXPECT_THAT(Names(), IsEmpty());

    RestartAndLogin();
    EnterSceneSocial();
    EXPECT_THAT(Names(), ElementsAre("白无咎"));
    // Neither answer leaves an application behind on the server: the refused one is gone as well
    // as the accepted one.
    EXPECT_THAT(GetBackFriendInfo().GetMapData(), IsEmpty());
}

TEST_F(FriendsTest, APoolOfRowsServesALongList) {
    constexpr float kRowHeight = 116;
    Login();
    EnterSceneSocial();
    MSG_FRIEND_INFO_R friends;
    for (int id = 1; id <= 20; ++id) friends.list.Add({.id = id, .name = fmt::format("友{}", id)});
    // Only the client hears of these friends; the server does not know them and will refuse the
    // deletion below.
    Receive(friends);
    // There are rows for what fits plus two, for those cut off at either edge. A view 500 high
    // would need 500 / 116 = 4, plus 2, so 6 rows for 20 friends.
    EXPECT_THAT(Names(), SizeIs(static_cast<int>(List().contentSize().height / kRowHeight) + 2));

    Drag({200, 300}, {0, 2.5f * kRowHeight});
    Step();
    // After two and a half rows the first two are out of sight, and the third is half visible.
    EXPECT_EQ(Names().front(), "友3");
    Tap("删除", RowOf("友5"));
    // A reused row must send the id of the friend it shows now, not of the one it showed before.
    EXPECT_EQ(Sent<MSG_DEL_FRIEND>().at(0).id, 5);
    EXPECT_EQ(Names().front(), "友3");  // The server has refused.

    // Far more than the 20 * 116 = 2320 of the whole list, which must stop at its last row.
    Drag({200, 200}, {0, 5000});
    Step();
    EXPECT_EQ(Names().back(), "友20");
}

TEST_F(FriendsTest, SearchesForUpTo33BytesAndListsTheResultsOneUnderAnother) {
    Login();
    EnterSceneSocialAdd();
    constexpr std::string_view kHint = "写下名号，寻访同道";
    Search("");
    // One byte over the limit, so like the empty text it is not sent.
    Search(std::string(34, 'a'));
    EXPECT_THAT(Sent<MSG_FIND_FRIEND>(), IsEmpty());
    EXPECT_TRUE(Shows(kHint));
    Search("一二三四五六七八九十百");
    // Eleven characters of three bytes are exactly 33 and may be sent, but the message's field
    // holds less. The cut falls between characters, leaving ten, and not inside the eleventh.
    EXPECT_EQ(Sent<MSG_FIND_FRIEND>().at(0).name.View(), "一二三四五六七八九十");
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_FALSE(Shows(kHint)) << "the results stand in its place, even when there are none";

    for (const char* name : {"柳三变", "柳如烟"}) CreateOther(name);
    Search("柳");
    Search("柳");
    // The second search replaces the results of the first instead of adding to them.
    EXPECT_THAT(Names(), ElementsAre("柳三变", "柳如烟"));
    EXPECT_FLOAT_EQ(RowOf("柳如烟")->worldBox().top(), RowOf("柳三变")->worldBox().bottom());
}

PICTURE_TEST(FriendsTest, Friends) {
    Login();
    EnterSceneSocial();
    Picture("friends-none");
    for (const char* name : {"柳三变", "柳如烟", "五柳先生", "柳下八字名号最长", "白无咎"}) {
        SendAs(CreateOther(name), MSG_ADD_FRIEND{.id = RoleId()});
    }
    TapTab(tag::kSecondTab);
    Picture("friends-applications");
    // Each answer removes its row, so the next tap meets another applicant.
    for (int accepted = 0; accepted < 3; ++accepted) Tap("接受");
    TapTab(tag::kFirstTab);
    Picture("friends");
    TapTab(tag::kFirstTab);
    Search("柳");
    Picture("friends-search");
}

}  // namespace
}  // namespace test
