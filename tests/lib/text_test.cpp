/*
 * Checks the text, digest and random helpers against known answers: GBK to UTF-8 and back,
 * printf-like formatting, MD5 and a 48-bit generator. The cases stand alone; only the digest one
 * writes to disk, into a temporary folder. The random one also uses the C library's own generator,
 * whose state belongs to the whole process, so it seeds that first.
 */
#include <gmock/gmock.h>

#include "lib/files.h"
#include "lib/format.h"
#include "lib/gbk.h"
#include "lib/md5.h"
#include "lib/random.h"
#include "temp_folder.h"

namespace VQLib {
namespace {

using namespace std::literals;

TEST(Gbk, ConvertsBothWays) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"plain", "plain"}, {"a\xC4\xAB\xB7\xE6z", "a墨锋z"}, {"\x80\x80", "€€"}};
    for (const auto& [gbk, utf8] : cases) {
        EXPECT_TRUE(ASCII2UTF8(gbk));
        EXPECT_EQ(ASCII2UTF8(gbk).text, utf8);
        EXPECT_EQ(UTF82ASCII(utf8).text, gbk);
    }
    // The sv suffix keeps the NUL inside the view, which is seven bytes long. Conversion ends at
    // that NUL, so "rest" is dropped without an error.
    EXPECT_EQ(ASCII2UTF8("\xC4\xAB\0rest"sv).text, "墨");
}

TEST(Gbk, OneBadSequenceFailsTheWholeTextAndOnlyThatText) {
    EXPECT_EQ(ASCII2UTF8("ok\xC4").code, 93);
    EXPECT_EQ(ASCII2UTF8("ok\xC4").text, "");
    EXPECT_EQ(UTF82ASCII("ok\xFF").code, 148);
    EXPECT_EQ(UTF82ASCII("🗡").code, 148);
    // A good text after the failures shows that no error is carried into the next call.
    EXPECT_EQ(ASCII2UTF8("\xC4\xAB").text, "墨");
}

TEST(Format, FillsInLikePrintf) {
    EXPECT_EQ(Format("%s升到%d级", "剑客"s, 12), "剑客升到12级");
    EXPECT_EQ(Format("%02d:%-3u|%lld", uint8_t{5}, 7u, 1LL << 40), "05:7  |1099511627776");
    EXPECT_EQ(Format("%0.2f%% %x %c", 12.5f, 255, 'A'), "12.50% ff A");
    EXPECT_EQ(Format("none", 1, 2), "none");
}

TEST(Format, AFormatThatDoesNotFitIsShownBare) {
    // The one argument is the int 3. A wrong type, a missing argument, a star, a position, a huge
    // width or precision, or a lone percent sign gives back the format itself.
    for (const char* format : {"%s", "%d %d", "%n", "%f", "%*d", "%1$d", "%999999999d", "%.9999d", "50%"}) {
        EXPECT_EQ(Format(format, 3), format);
    }
    EXPECT_EQ(Format("%d", "text"), "%d");
}

TEST(Format, LongOutputIsCutAtAWholeCharacter) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "墨";
    // Each 墨 takes three bytes in UTF-8, so the division rounds the limit down to whole
    // characters: a limit of 1000 would leave 999 bytes.
    EXPECT_EQ(Format("%s", text), text.substr(0, kMaxFormattedBytes / 3 * 3));
}

TEST(Md5, AgreesWithTheRfcForBytesStreamsAndFiles) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    const test::TempFolder folder;
    for (const auto& [message, digest] : cases) {
        EXPECT_EQ(Md5Of(message), digest);
        EXPECT_EQ(CPXEncrypt().MD5EncryptStream(CPXMStream::GetMStream(message)), digest);
        ASSERT_TRUE(WriteFileAtomically(folder / "file", message));
        EXPECT_EQ(Md5OfFile(folder / "file"), digest);
    }
    ASSERT_TRUE(WriteFileAtomically(folder / "file", std::string(1'000'000, 'a')));
    EXPECT_EQ(Md5OfFile(folder / "file"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(Md5OfFile(folder / "absent"), "");
    EXPECT_EQ(Md5OfFile(folder.Path()), "");
}

TEST(Random, FollowsTheCLibrarysSequence) {
    srand48(20140228);
    Random48 random(20140228);
    for (int i = 0; i < 10; ++i) {
        // lrand48 and drand48 step the same hidden state, so Next and NextReal must also share one
        // state and advance it once per call.
        EXPECT_EQ(random.Next(), lrand48());
        EXPECT_EQ(random.NextReal(), drand48());
    }
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Between(5, 4), 5);
}

}  // namespace
}  // namespace VQLib
