/*
 * Parses version list text and writes it back, so one string comparison shows which entries were
 * kept and in what order; a second test pins how two path parts are joined.
 */
#include "update/version_list.h"

#include <gmock/gmock.h>

namespace {

TEST(VersionList, ReadsWhatIsCompleteAndStaysInside) {
    const std::string first = "url=u\npath=data/a.png\nmd5=1\n\n";
    const std::string both = first + "url=v\npath=data/b.png\nmd5=2\n\n";
    // Input, then the expected rewrite: CRLF and a missing final newline are accepted, while an
    // empty md5, a repeated path or one outside data/ drops only that entry.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {both, both},
        {"url=v\r\npath=data/b.png\r\nmd5=2\r\n\r\nurl=u\npath=data/a.png\nmd5=1", both},
        {first + "url=v\npath=data/b.png\n", first},
        {first + "url=v\npath=data/b.png\nmd5=", first},
        {first + "url=v\npath=data/a.png\nmd5=2\n\n", first},
        {"url=u\npath=/etc/passwd\nmd5=1\n\nurl=u\npath=data/../../x\nmd5=1\n\n" + first, first},
        {"url=u\npath=server.sqlite\nmd5=1\n\nurl=u\npath=data/../settings.xml\nmd5=1\n\n" + first, first},
    };
    for (const auto& [text, understood] : cases) {
        EXPECT_EQ(WriteVersionList(ParseVersionList(text)), understood) << text;
    }
}

TEST(VersionList, JoinsWithASlashUnlessAPartBringsOne) {
    EXPECT_EQ(JoinPath("a", "b"), "a/b");
    EXPECT_EQ(JoinPath("a/", "b"), "a/b");
    EXPECT_EQ(JoinPath("a", "/b"), "a/b");
    // Slashes brought by both parts are kept, not merged.
    EXPECT_EQ(JoinPath("a/", "/b"), "a//b");
    EXPECT_EQ(JoinPath("", ""), "/");
}

}  // namespace
