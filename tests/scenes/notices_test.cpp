/*
 * Fills the notices screen through server messages and checks order, correction and scrolling. The
 * notices are kept outside the screen, so they are still there when it is opened again.
 */
#include "scenes/core/notice_list.h"
#include "support/game_test.h"

namespace {

using namespace VQMSG;
using testing::ElementsAre;

constexpr int kTitleTag = 101;

class NoticesTest : public test::GameTest {
protected:
    // From the top down.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (engine::Node* label : FindAll({kTitleTag})) titles.push_back(dynamic_cast<engine::Label&>(*label).text());
        return titles;
    }
};

TEST_F(NoticesTest, AreListedByIdAndKeptForTheRun) {
    Login();
    // Holds back the server's own notices, so the list has just those sent here.
    Silence(MsgId::kNoticeSelect);
    Tap("公告");
    EXPECT_EQ(Sent<MSG_NOTICE_SELECT>().at(0).for_display, 1);
    for (uint32_t id : {300, 100, 200})
        Receive(MSG_NOTICE_ADD_R{.id = id, .title = std::to_string(id), .content = "正文"});
    EXPECT_THAT(Titles(), ElementsAre("100", "200", "300"));
    EXPECT_TRUE(VQScene::NoticeList::IsSeen(200));

    // A notice with a known id replaces the old one, but the open list keeps its titles until the
    // screen is entered again.
    Receive(MSG_NOTICE_ADD_R{.id = 200, .title = "更正"});
    EXPECT_THAT(Titles(), ElementsAre("100", "200", "300"));
    Tap({100, 100101});
    Tap("公告");
    EXPECT_THAT(Titles(), ElementsAre("100", "更正", "300"));
}

TEST_F(NoticesTest, ALongListStartsAtItsTopAndScrolls) {
    Login();
    Tap("公告");
    Receive(MSG_NOTICE_ADD_R{.id = 900, .title = "长文", .content = std::string(2047, 'W')});
    const engine::Rect view = Find({201}, ScreenRoot())->worldBox();
    const auto first_title = [this] { return FindAll({kTitleTag}).front()->worldBox().center(); };
    EXPECT_TRUE(view.contains(first_title()));
    // Dragging up by 200 pushes the first title out over the top edge.
    Drag(view.center(), {0, 200});
    EXPECT_GT(first_title().y, view.top());
}

PICTURE_TEST(NoticesTest, Notices) {
    Login();
    Tap("公告");
    Picture("notices");
}

}  // namespace
