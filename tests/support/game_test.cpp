/*
 * Derives a test's options from its own name, and when the test ends settles the reports of
 * missing content against those it expected. Real pictures need both "Picture" in the name and a
 * folder in the environment; otherwise Picture() still waits and draws, with an empty path.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <set>

#include "leak_check.h"

namespace {

const char* PictureFolder() {
    return std::getenv("INKBLADE_SCREENS");
}

}  // namespace

namespace test {

GameTest::GameTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    if (name.ends_with("Picture.Short")) options.frame_size = kShortFrame;
    options.use_gl = PictureFolder() && name.find("Picture") != std::string::npos;
    if (options.use_gl) g_leak_check_off = true;
}

GameTest::~GameTest() {
    const std::vector<std::string> reports = TakeMissing();
    std::set<std::string> unexpected(reports.begin(), reports.end());
    // Each expected text is looked for in the full list of reports, not in what remains, so two
    // texts may cover one report.
    for (const std::string& part : expected_missing_) {
        EXPECT_THAT(reports, testing::Contains(testing::HasSubstr(part)));
        std::erase_if(unexpected, [&](const std::string& report) { return report.find(part) != std::string::npos; });
    }
    EXPECT_THAT(unexpected, testing::IsEmpty()) << "the game asked for content that is not there";
}

void GameTest::Picture(std::string_view name, float seconds) {
    Wait(seconds);
    Draw(options.use_gl ? fmt::format("{}/{}-{}.png", PictureFolder(), name, GetDesignHeight()) : "");
}

}  // namespace test
