/*
 * Plays the mailbox through the screen, from login to taps on rows and buttons, and compares what
 * is shown with the client's state and the messages sent. The fixture opens the mailbox for a
 * prepared role and finds buttons by tag in the box on top, so a mail has to be opened before its
 * controls can be looked up. A table of dates and a set of pictures complete the checks.
 */
#include "data/data_manager.h"
#include "data/item_tables.h"
#include "scenes/social/open_mail_box.h"
#include "state/back_mail.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace VQMSG;
using testing::SizeIs;
using VQBox::CVQBoxOpenMail;

namespace tag {
constexpr int kMenu = 100;
constexpr int kIcon = 203;
constexpr int kGiftCount = 205;
constexpr int kFirstSlot = 300;
constexpr int kControls = 601;
constexpr int kClose = 1000;
constexpr int kTake = 1001;
// Shares its number with kTake without a clash: this one is looked up under the screen's menu,
// kTake under the controls of the top box.
constexpr int kBack = 1001;
// Gifts count up from here as slots do from kFirstSlot, so the third gift has 2002 and its slot
// 302.
constexpr int kFirstGift = 2000;
}  // namespace tag

constexpr int kUnknownGift = 987654;

class MailTest : public GameTest {
protected:
    void OpenMailbox(const RoleEdit& prepare = {}) {
        Login(prepare);
        Tap("信件");
    }

    // A failed ASSERT leaves only this helper, and the calling test runs on.
    void OpenMail(std::string_view title) {
        const engine::Node* label = FindText(title);
        ASSERT_NE(label, nullptr);
        TapAt(label->worldBox().center());
    }

    engine::Node* Control(int item) const { return Find({tag::kControls, tag::kMenu, item}, TopBox()); }

    // The number of the sheet's frame that the first row shows.
    int FirstIcon() const {
        // Gives 0 when none of the four frames fits; at(0) throws if the list has no row.
        const auto* icon = NodesOf<engine::Sprite>(FindAll({tag::kIcon}, ScreenRoot()).at(0)).at(0);
        for (int number = 1; number <= 4; ++number) {
            if (icon->frame() == engine::Sprite::fromFrame(fmt::format("mailItemIcon{:05}.png", number))->frame())
                return number;
        }
        return 0;
    }
};

TEST_F(MailTest, TheWelcomeIsReadAndItsGiftTakenOnce) {
    OpenMailbox();
    const int gold = GetUserInfo().gold;
    EXPECT_EQ(FirstIcon(), 3);
    OpenMail("初入江湖");
    EXPECT_FALSE(GetBackMail().HaveMailNotRead());
    EXPECT_TRUE(Shows("2025-03-19"));

    Tap(Control(tag::kTake));
    EXPECT_GT(GetUserInfo().gold, gold);
    // Control searches the top box alone, so the mail has to be on top again before its button is
    // read.
    WaitUntil([&] { return TopBox<CVQBoxOpenMail>() != nullptr; });
    EXPECT_FALSE(CanTap(Control(tag::kTake)));
    Tap(Control(tag::kClose));
    EXPECT_EQ(FirstIcon(), 4);

    OpenMail("初入江湖");
    EXPECT_FALSE(IsEnabled({tag::kControls, tag::kMenu, tag::kTake}));
    EXPECT_FALSE(IsShown({tag::kFirstSlot}, TopBox()));
    EXPECT_EQ(TextOf({tag::kGiftCount}, TopBox()), "没有待领的附件");
    // Two openings, one message: a mail already read is not reported again.
    EXPECT_THAT(Sent<MSG_C2S_READ_MAIL>(), SizeIs(1));
    ExpectMirrorMatchesServer();
}

TEST_F(MailTest, ANewMailJoinsTheListAndChangesItsIconWhenRead) {
    OpenMailbox([](server::Player& role) { role.GetRole().mails.clear(); });
    EXPECT_TRUE(Shows("暂无来信"));
    WithRole([](server::Player& role) { role.SendMail("掌门", "家书", "见字如面"); });
    EXPECT_FALSE(Shows("暂无来信"));
    EXPECT_EQ(FirstIcon(), 1);
    OpenMail("家书");
    EXPECT_TRUE(Shows("见字如面"));
    EXPECT_EQ(FirstIcon(), 2);
}

TEST_F(MailTest, EachGiftButtonNamesItsAttachmentWhateverIdsLieBetween) {
    OpenMailbox([](server::Player& role) {
        // The unknown id and the 0 take up no slot: 2, 1 and 3 move up to slots 0, 1 and 2, and
        // slot 3 stays hidden.
        role.SendMail("掌门", "三份礼", "", std::array{kUnknownGift, 2, 0, 1, 3});
    });
    OpenMail("三份礼");
    EXPECT_EQ(TextOf({tag::kGiftCount}, TopBox()), "礼包 * 3");
    EXPECT_FALSE(IsShown({tag::kFirstSlot + 3}, TopBox()));
    EXPECT_FALSE(IsEnabled({tag::kControls, tag::kMenu, tag::kFirstGift + 3}));
    for (int slot = 0; const int id : {2, 1, 3}) {
        // Fetched before the tap, which changes the top box. The second activation must not stack
        // another box, since a single TapOk has to uncover the mail.
        const engine::Weak<engine::MenuItem> button = static_cast<engine::MenuItem*>(Control(tag::kFirstGift + slot++));
        Tap(button.get());
        button->activate();
        EXPECT_TRUE(Shows(GetData().gifts->GetData(id)->name));
        TapOk();
        EXPECT_NE(TopBox<CVQBoxOpenMail>(), nullptr);
    }
}

TEST_F(MailTest, TheWayBackWorksAfterLeavingInTheMiddleOfIt) {
    OpenMailbox();
    Tap({tag::kMenu, tag::kBack}, ScreenRoot());
    // Leaves before the first way back has finished; the screen entered anew must still take the
    // button.
    EnterSceneOther();
    EnterSceneMail();
    Tap({tag::kMenu, tag::kBack}, ScreenRoot());
    EXPECT_EQ(Screen(), ES_MAIL);
    Wait(0.4f);
    EXPECT_EQ(Screen(), ES_MAIN);
}

TEST(MailDates, AMailIsKeptForSevenCalendarDays) {
    const struct {
        int year, month, day;
        std::string_view due;
    } cases[] = {{2015, 1, 24, "2015-01-31"},
                 {2015, 1, 25, "2015-02-01"},
                 {2015, 2, 22, "2015-03-01"},
                 {2016, 2, 22, "2016-02-29"},
                 {2015, 12, 25, "2016-01-01"}};
    for (const auto& [year, month, day, due] : cases) {
        // tm_mon counts from 0 and tm_year from 1900, and -1 leaves daylight saving to mktime. At
        // 23:00 one hour too many would already give the next day.
        std::tm sent{.tm_hour = 23, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
        EXPECT_EQ(CVQBoxOpenMail::setDeleteTimeStr(std::mktime(&sent)), due);
    }
}

PICTURE_TEST(MailTest, Mail) {
    OpenMailbox([](server::Player& role) {
        role.SendMail("燕小霜", "渡口一别", "见字如面。");
        role.SendMail("云栖子", "为师有话要说", "勤加练功。");
        // The last entry is the mail just sent, so its status has to be set before the next one is
        // sent.
        role.GetRole().mails.rbegin()->second.status = MailStatus::kRead;
        role.SendMail("钱庄", "旧账已清", "银货两讫。", std::array{1});
        role.GetRole().mails.rbegin()->second.status = MailStatus::kTaken;
        // size() counts bytes: ten characters of three UTF-8 bytes make 30, so twenty rounds give
        // 600.
        std::string longest;
        while (longest.size() < 600) longest += "山高水长，后会有期。";
        role.SendMail("天下第一大镖局", "十三个字的标题最长不过如此", longest, std::array{1, 2, 3, 1, 2});
    });
    Picture("mail");
    OpenMail("初入江湖");
    Picture("mail-open");
    Tap(Control(tag::kClose));
    OpenMail("十三个字");
    Picture("mail-full");
}

}  // namespace
}  // namespace test
