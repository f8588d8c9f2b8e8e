/*
 * Checks the command shell through what it prints and what its line buffer holds. Standard output
 * is captured around the calls under test, so the expected strings include the echo, the control
 * characters and the prompt.
 */
#include "lib/command.h"

#include <gmock/gmock.h>

namespace VQLib {
namespace {

using testing::ElementsAre;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(CommandShell, AnswersItsOwnCommandsInAnyCase) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hELP", "\r\nHelp            Show Command, No Param\r\nVersion         Show Version, No Param"},
        {"version", "\r\n20140228"},
        {"fly away", "\r\nBad Command fly"}};
    CPXCommand shell;
    shell.Init();
    // The last argument keeps the command out of the list that Help prints, as the first case
    // proves.
    shell.AddCmd("Secret", "not listed", {}, false);
    for (const auto& [line, answer] : cases) {
        CaptureStdout();
        shell.ParseCmd(line);
        EXPECT_EQ(GetCapturedStdout(), std::string(answer) + "\r\nCommand:");
    }
}

TEST(CommandShell, KeepsEmptyWordsButTheLast) {
    std::vector<std::string> seen;
    CPXCommand shell;
    shell.AddCmd(
        "a", "", [&](CPXCommand::Arguments words) { seen.assign(words.begin(), words.end()); }, true);
    CaptureStdout();
    // The doubled space gives an empty word between b and c, while the trailing one adds none.
    shell.AddCmd("a b  c ");
    shell.ParseCmd(shell.Line());
    GetCapturedStdout();
    EXPECT_THAT(seen, ElementsAre("b", "", "c"));
    EXPECT_EQ(shell.Line(), "");
}

TEST(CommandShell, EchoesTypingUpToItsLimit) {
    CPXCommand shell;
    CaptureStdout();
    shell.AddCmdHit('a');
    shell.CancelCmd();
    shell.AddCmd(std::string(3000, 'b'));
    shell.AddCmdHit('c');
    // The cancelled letter is wiped by backspace, space, backspace. Of the 3000 letters 2046 fit,
    // and the c typed after them is neither echoed nor kept.
    EXPECT_EQ(GetCapturedStdout(), "a\b \b" + std::string(2046, 'b'));
    EXPECT_EQ(shell.Line().size(), 2046u);
}

}  // namespace
}  // namespace VQLib
