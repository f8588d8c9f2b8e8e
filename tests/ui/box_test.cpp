/*
 * Opens boxes over the hub and checks which touches they take, when they close and what they tell
 * their delegate. The fixture is that delegate: a report lands in reports_ as a code and a number,
 * and on_report_ then runs inside the same call, so a test can look at the game at that very
 * moment. Open returns a weak pointer, which turns null once the box is gone. The three suite
 * names are aliases of one fixture.
 */
#include "core/guide_task.h"
#include "engine/director.h"
#include "engine/scroll_view.h"
#include "lib/gbk.h"
#include "ui/box_fixture.h"
#include "ui/boxes/loading_box.h"
#include "ui/boxes/message_box.h"
#include "ui/boxes/text_boxes.h"
#include "ui/ui_dialog.h"

namespace VQBox {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;
using Message = CVQBoxMessage;

using Box = test::BoxFixture;
using MessageBoxTest = test::BoxFixture;
using TextBox = test::BoxFixture;

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

TEST_F(Box, ItsPriorityFollowsItsDepth) {
    // One level deeper in the tree takes 129 off the priority: -258 - 129 = -387. The menu of a
    // box stands another 130 below the box itself, at -517.
    EXPECT_EQ(Open(Message::Create(Message::kOk, "浅"), GetScene().parent())->touchPriority(), -258);
    const auto deeper = Open(Message::Create(Message::kOk, "深"));
    EXPECT_EQ(deeper->touchPriority(), -387);
    EXPECT_EQ(deeper->GetMenuTouchPriority(), -517);
}

TEST_F(Box, BlocksTheScreenAtOnceAndAnswersAfterHalfASecond) {
    Wait(kReadingSeconds);
    const auto box = Open(Message::Create(Message::kOk, "稍候"));
    EXPECT_FALSE(CanTap({100, 1006}, FrameRoot()));
    // The waits add up to 0.45 and then 0.55 seconds, one on each side of the half second during
    // which the box's own button is dead.
    Wait(0.45f);
    EXPECT_FALSE(CanTap({100, 1000}, box));
    Wait(0.1f);
    EXPECT_TRUE(CanTap({100, 1000}, box));
    TapOk();
    EXPECT_TRUE(CanTap({100, 1006}, FrameRoot()));
}

TEST_F(Box, OnlyTheBoxOnTopTakesTouchesWhereverItIsInTheTree) {
    const auto lower = Open(Message::Create(Message::kOk | Message::kCancel, "下"), ScreenRoot());
    Node* lower_ok = Find({100, 1000}, lower);
    // The upper box hangs in turn from the lower box, from the lower box's parent and from the
    // scene itself.
    for (Node* parent : {static_cast<Node*>(lower), lower->parent(), static_cast<Node*>(&GetScene())}) {
        const auto upper = Open(Message::Create(Message::kClose, "上"), parent);
        Wait(kReadingSeconds);
        EXPECT_FALSE(CanTap(lower_ok));
        Tap({100, 1001}, upper);
        EXPECT_TRUE(CanTap(lower_ok));
    }

    // The loading box is opened later but at depth 0, so the raised box stays on top and its
    // button still works.
    const auto raised = Open(Message::Create(Message::kClose, "上"), &GetScene(), 999999);
    Open(CVQBoxLoading::Create());
    Tap({100, 1001}, raised);
    // Three closes come from the loop and one from the raised box; the lower box has reported
    // nothing.
    EXPECT_EQ(reports_.size(), 4u);
}

TEST_F(Box, ItsDelegateMayLeaveTheScreenOrBeGone) {
    // Leaves the screen from inside the report, so the box loses the tree it hangs in while its
    // tap is still being handled.
    on_report_ = [] { EnterSceneOther(); };
    const auto box = Open(Message::Create(Message::kOk, "走"), ScreenRoot());
    TapOk();
    Step();
    EXPECT_EQ(Screen(), ES_OTHER);
    EXPECT_EQ(box, nullptr);

    // The temporary delegate dies at the end of this statement, so the box outlives it and the tap
    // must find nobody to tell.
    VQBox::Open(Message::Create(Message::kOk, "无人"), &GetScene(), std::make_unique<CVQBoxDelegate>().get());
    TapOk();
    EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(Box, OneThatClosesAtOnceWaitsUntilItHasBeenAdded) {
    struct EmptyBox : CVQBox {
        EmptyBox() { ExitOnceAdded(); }
        void exit() override {
            CVQBox::exit();
            Report(BoxCode::kClosed);
        }
    };
    // The reference keeps the box alive after it has closed, so that its parent can still be read.
    const engine::Ref<EmptyBox> box = engine::make<EmptyBox>();
    // The box has neither parent nor delegate yet. This step must leave the pending exit alone, or
    // its report would be lost before anybody could hear it.
    Step();
    Open(box.get());
    Step();
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kClosed, 0)));
}

TEST_F(Box, TheLoadingBoxKeepsTurningAndBlocking) {
    const auto box = Open(CVQBoxLoading::Create());
    Wait(5);
    EXPECT_TRUE(box->children().front()->hasRunningActions());
    EXPECT_FALSE(CanTap({100, 1006}, FrameRoot()));
}

TEST_F(Box, TheSimpleDialogIsModalWhileShownAndHearsOfTouchesOutside) {
    struct Dialog : VQUi::CUiDialog {
        using CUiDialog::CUiDialog;
        void OnDlgOutMsg() override { ++touches_outside; }
        int touches_outside = 0;
    };
    auto* dialog = Add(engine::make<Dialog>(-500), {200, 400});
    auto* content = engine::make<Node>();
    content->setContentSize({200, 200});
    dialog->AddDialogNode(content);
    dialog->setVisible(true);
    // The content covers 200 to 400 across and 400 to 600 up, so the first tap falls inside it and
    // only the second, at 100, counts as outside.
    TapAt({300, 500});
    TapAt({100, 500});
    EXPECT_EQ(dialog->touches_outside, 1);
    EXPECT_FALSE(CanTap({100, 1006}, FrameRoot()));
    dialog->setVisible(false);
    EXPECT_TRUE(CanTap({100, 1006}, FrameRoot()));
}

TEST_F(MessageBoxTest, FlagsChooseTheCaptionsAndTheirPlaces) {
    // Flags add up: 3 is 1 + 2, and 48 is 16 + 32. With all six set, 63, only cancel and ok are
    // shown.
    const struct {
        int flags;
        std::vector<std::string> captions;  // From left to right.
    } cases[] = {
        {0, {}},       {1, {"确定"}},          {3, {"取消", "确定"}},  {4, {"关闭"}},
        {8, {"前往"}}, {48, {"放弃", "保存"}}, {63, {"取消", "确定"}},
    };
    for (const auto& [flags, captions] : cases) {
        SCOPED_TRACE(flags);
        const auto box = Open(Message::Create(flags, "文", "题", true));
        // The title and the message are the two texts besides the captions.
        EXPECT_EQ(ShownTexts(box).size(), 2 + captions.size());
        std::vector<float> buttons;
        for (Node* item : NodesOf<engine::MenuItem>(box)) {
            if (item->isShown()) buttons.push_back(item->worldBox().center().x);
        }
        std::ranges::sort(buttons);
        // Ends the test on a mismatch, since the loop below uses the index of a button to read its
        // caption.
        ASSERT_EQ(buttons.size(), captions.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_NEAR(FindText(captions[i], box)->worldBox().center().x, buttons[i], 1);
        }
        if (!buttons.empty()) {
            // The first and last centres add up to the width when the row is centred, such as 200
            // and 440 on a width of 640. A single button is both first and last, so there it must
            // stand at 320.
            EXPECT_NEAR(buttons.front() + buttons.back(), GetDesignWidth(), 1);
        }
        // Flags of 0 leave no button to tap, so the box is closed from here.
        box->exit();
    }
}

TEST_F(MessageBoxTest, ClosesAndThenReportsWithItsUserData) {
    // Runs during each report, and so checks that the box has closed before it tells its delegate.
    on_report_ = [this] { EXPECT_EQ(TopBox(), nullptr); };
    const auto ask = [this](BoxCode ok_code) {
        const auto box = Open(Message::Create(Message::kOk | Message::kCancel, Text::kSilverShort));
        box->setUserData(71);
        box->SetOkCode(ok_code);
    };
    // An empty code leaves the usual kOk in place. The last of the three boxes shows that a
    // changed ok code does not alter what cancel reports.
    ask(BoxCode{});
    EXPECT_TRUE(Shows(Text::kSilverShort));
    EXPECT_EQ(Sounds().back(), "message.mp3");
    TapOk();
    ask(BoxCode::kChessBack);
    TapOk();
    ask(BoxCode::kChessBack);
    TapCancel();
    EXPECT_THAT(reports_,
                ElementsAre(Report(BoxCode::kOk, 71), Report(BoxCode::kChessBack, 71), Report(BoxCode::kCancel, 71)));
}

TEST_F(MessageBoxTest, OnlyAMissingTitleKeepsTheLayoutsOwn) {
    const auto title_of = [this](Message* made) {
        const auto box = Open(made);
        const std::string title = TextOf({600, 400}, box);
        EXPECT_EQ(IsShown({600, 399}, box), !title.empty()) << "the banner of \"" << title << '"';
        box->exit();
        return title;
    };
    // No title leaves the one from the layout, while an empty string counts as a title and blanks
    // it, which hides the banner too.
    for (const auto& [title, shown] :
         {std::pair<Message::OptionalText, std::string_view>{std::nullopt, "提示"}, {"", ""}, {"题", "题"}}) {
        EXPECT_EQ(title_of(Message::Create(Message::kOk, "文", title)), shown);
    }
    // For a title given by id, neither a default Text nor -1 falls back to the layout's own; both
    // come out empty.
    for (const Text title : {Text{}, Text{-1}}) {
        EXPECT_EQ(title_of(Message::Create(Message::kOk, Text::kSilverShort, title)), "");
    }
    EXPECT_EQ(title_of(Message::Create(Message::kOk, Text::kSilverShort, Text::kGiftCodeTitle)),
              GetLString(Text::kGiftCodeTitle));
}

TEST_F(MessageBoxTest, OnlyALongTextCanBeDragged) {
    const auto box = Open(Message::Create(Message::kOk, Repeated("路漫漫其修远兮。", 40)));
    Wait(kReadingSeconds);
    const auto* view = NodesOf<engine::ScrollView>(box).front();
    const float top = view->minContainerOffset().y;
    // The least offset shows the start of the text, so dragging 80 upwards raises the offset by
    // the same 80.
    EXPECT_EQ(view->contentOffset().y, top);
    Drag(view->worldBox().center(), {0, 80});
    EXPECT_NEAR(view->contentOffset().y, top + 80, 1);

    box->SetText(std::nullopt, "短");
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_EQ(TextOf({6000, Node::kNoTag, 401}, box), "短");
}

TEST_F(MessageBoxTest, TheGuideLeadsToCancelOrIsSkipped) {
    // Puts the player in the middle of the chess guide before the box is made, as the guide then
    // takes over its buttons.
    const auto ask_during_guide = [this] {
        SetTaskId(guide_task::kGoToChess);
        SetTaskStep5(4);
        SetTaskStep3(1);
        return Open(Message::Create(Message::kOk | Message::kClose, "去否"));
    };
    const auto box = ask_during_guide();
    Wait(kReadingSeconds);
    EXPECT_FALSE(CanTap({100, 1000}, box));
    TapGuide();
    EXPECT_EQ(GetTaskStep5(), 5);

    ask_during_guide();
    Tap("跳过引导");
    EXPECT_EQ(GetTaskId(), guide_task::kDone);
    EXPECT_EQ(GetTaskStep5(), 0);
    // Skipping clears one step counter and leaves the other as it was set above. With the guide
    // over, the ok button answers again.
    EXPECT_EQ(GetTaskStep3(), 1);
    TapOk();
    // The box was made with a close button and no cancel button, yet following the guide is
    // reported as kCancel.
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kCancel, 0), Report(BoxCode::kOk, 0)));
}

TEST_F(TextBox, TheTypewriterShowsWholeCharactersAndRestsAStepAtTheEnd) {
    const auto box = Open(CVQBoxRunTxt::CreateWithUTF8("aé侠😀", false));
    // Puts each look in the middle of a 0.1 second step, away from the moment at which a character
    // appears.
    Wait(0.05f);
    // One character comes with each step, and the four take 1, 2, 3 and 4 bytes, so a cut at a
    // wrong byte would show. The full text stands here twice because the report waits one step
    // more. The touches change nothing, as this box cannot be skipped.
    for (std::string_view shown : {"a", "aé", "aé侠", "aé侠😀", "aé侠😀"}) {
        Touch(GetScreenCenter());
        EXPECT_THAT(ShownTexts(box), ElementsAre(shown));
        EXPECT_THAT(reports_, IsEmpty());
        Wait(0.1f);
    }
    TapAt(GetScreenCenter());
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kTextShown, 0), Report(BoxCode::kTextTouched, 0)));

    // The scene runs the closing action, not the box, which is gone when the action has done its
    // work.
    GetScene().runAction(box->ActionExit(0.2f));
    Wait(0.3f);
    EXPECT_EQ(box, nullptr);
}

TEST_F(TextBox, TheTypewriterCutsALongTextBeforeTheCharacterThatWouldNotFit) {
    // 2 + 3 x 681 bytes fit in the 2047 that show while typing; one more character would end half way.
    const std::string story = "ab" + Repeated("侠", 700);
    const auto box = Open(CVQBoxRunTxt::CreateWithUTF8(story, false));
    // 702 characters at a tenth of a second each take about 70 seconds. Here typing is still going
    // on but has passed the 683 characters that fit; a second later the whole text replaces the
    // cut one.
    Wait(69.5f);
    EXPECT_THAT(ShownTexts(box), ElementsAre("ab" + Repeated("侠", 681)));
    EXPECT_THAT(reports_, IsEmpty());
    Wait(1);
    EXPECT_THAT(ShownTexts(box), ElementsAre(story));
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kTextShown, 0)));
}

TEST_F(TextBox, ATouchTakesASkippableTypewriterToItsEnd) {
    const std::string story = Repeated("江湖", 500);
    const auto box = Open(CVQBoxRunTxt::Create(UTF82ASCII(story).text));
    TapAt(GetScreenCenter());
    // The touch skips the typing, which would take 1000 characters some 100 seconds, but the
    // report still waits for the closing step of 0.1.
    Wait(0.12f);
    EXPECT_THAT(ShownTexts(box), ElementsAre(story));
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kTextShown, 0)));
    // In GBK the byte 0x81 begins a character of two bytes. Alone it is not valid text, so no box
    // is made.
    EXPECT_EQ(CVQBoxRunTxt::Create("\x81"), nullptr);
}

TEST_F(TextBox, TheFloatingTextEndsAndThenClosesAtATouch) {
    const auto box = Open(CVQBoxCardUpgradeTxt::CreateWithUTF8("攻击+12"));
    TapAt(GetScreenCenter());
    EXPECT_THAT(reports_, IsEmpty());
    TapAt(GetScreenCenter());
    Step();
    EXPECT_EQ(box, nullptr);

    // Without text the box still reports that it has ended, but a touch then gives
    // kEmptyTextTouched and leaves the box open.
    const auto empty = Open(CVQBoxCardUpgradeTxt::Create(std::nullopt));
    Wait(2);
    TapAt(GetScreenCenter());
    EXPECT_EQ(TopBox(), empty);
    EXPECT_THAT(reports_, ElementsAre(Report(BoxCode::kFloatingTextEnded, 0), Report(BoxCode::kFloatingTextEnded, 0),
                                      Report(BoxCode::kEmptyTextTouched, 0)));
}

PICTURE_TEST(Box, MessagesAndTexts) {
    const auto picture = [this](std::string_view name, CVQBox* box, float seconds = kReadingSeconds) {
        Open(box);
        Picture(name, seconds);
        box->exit();
    };
    picture("box-message", Message::Create(Message::kOk | Message::kClose, GetLString(Text::kGoldShort)));
    picture("box-message-untitled", Message::Create(Message::kClose, Text::kChessOutOfStep));
    picture("box-message-long",
            Message::Create(Message::kOk, Repeated("路漫漫其修远兮，吾将上下而求索。", 9), "江湖告示"));
    picture("box-loading", CVQBoxLoading::Create());
    picture("box-floating-text", CVQBoxCardUpgradeTxt::CreateWithUTF8("攻击+12"), 0.2f);
    // Added before the typewriter at the same depth, so it lies over the hub and under the text.
    Add(engine::make<engine::ColorLayer>());
    // The text has 26 characters and needs 2.6 seconds, so 2.2 catches it while it is still being
    // typed.
    picture("box-typewriter", CVQBoxRunTxt::CreateWithUTF8("那一年大雪封山，有人提着一盏孤灯，叩响了听雪阁的门。"),
            2.2f);
}

}  // namespace
}  // namespace VQBox
