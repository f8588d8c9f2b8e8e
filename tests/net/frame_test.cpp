/*
 * Checks how messages become frames of bytes and come back, without a connection. The helpers turn
 * a message into plain or encoded bytes and decode such bytes again; the tests alter, cut or
 * lengthen the bytes in between and look at what a frame still gives out. Further tests cover the
 * field types inside messages, whose numbers may lie at odd addresses, and the sealing of chess
 * sums. No state is shared, so the tests can run in any order.
 */
#include "net/frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/chess_seal.h"
#include "net/messages.h"

namespace VQMSG {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::byte>;

Bytes BytesOf(Frame frame) {
    Bytes bytes(frame.Length());
    frame.CopyTo(bytes);
    return bytes;
}

std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const std::byte byte : bytes) text += fmt::format("{:02x}", std::to_integer<int>(byte));
    return text;
}

Bytes Encoded(Frame frame, std::uint32_t sequence) {
    Bytes bytes(frame.Length());
    frame.EncodeTo(bytes, sequence);
    return bytes;
}

// Takes its own copy because the body is decoded in place. Peek's result is used unchecked, so the
// bytes must hold at least a whole header. The result has to own its bytes, as the local copy ends
// with the call.
std::optional<OwnedFrame> Decoded(Bytes bytes) {
    _PXNET header = *_PXNET::Peek(bytes);
    const auto body = std::span(bytes).subspan(kHeaderLength);
    if (!header.decode(body)) return std::nullopt;
    return OwnedFrame({header, body});
}

// The two byte strings are the example of docs/protocol.md.
TEST(Frame, AMessageIsLaidOutAndEncodedAsDocumented) {
    // 100109 is 0x0001870D, so the plain frame ends in 0d870100, low byte first. Its length of 23
    // shows as 1700 and stays readable in the encoded frame, as does the sequence number 7.
    const MSG_ITEM_BUY buy{.item_id = 100109};
    EXPECT_EQ(Hex(BytesOf(buy)), "000015051700000000000000000000000000000d870100");
    EXPECT_EQ(Hex(Encoded(buy, 7)), "00005505170001070000009610aae1a1a1a1a15228aea1");
}

TEST(Frame, DecodingUndoesEncodingAtEverySequenceNumber) {
    const MSG_FEEDBACK feedback{.role_id = 9, .name = "墨客", .text = "好玩"};
    // The counter starts 256 below the largest value, wraps to 0 and stops at 256, which makes 513
    // passes. The condition has to be != because the start is greater than the end.
    for (std::uint32_t sequence = UINT32_MAX - 256; sequence != 256; ++sequence) {
        const auto frame = Decoded(Encoded(feedback, sequence));
        ASSERT_TRUE(frame) << sequence;
        EXPECT_EQ(frame->View().As<MSG_FEEDBACK>().value().text.View(), "好玩");
    }
}

TEST(Frame, EncodingTwiceChangesNothingAndNeedsNoBody) {
    const Bytes once = Encoded(MSG_FIGHT_AUTO{}, 3);
    EXPECT_EQ(once.size(), kHeaderLength);
    // The input is already encoded here, and encoding it once more must leave it as it is.
    EXPECT_EQ(Encoded(Frame(once), 3), once);
    EXPECT_EQ(Decoded(once).value().Id(), MsgId::kFightAuto);
}

TEST(Frame, APlainOrAlteredFrameDoesNotDecode) {
    const MSG_CARD_BREAK request{.card_id = 1, .copy_id = 2};
    EXPECT_FALSE(Decoded(BytesOf(request)));
    const Bytes good = Encoded(request, 5);
    // One flipped bit is enough to refuse a frame, whether it sits in the id, the sequence number,
    // the check word or at either end of the body.
    for (const size_t index :
         {offsetof(_PXNET, id), offsetof(_PXNET, sequence), offsetof(_PXNET, check), kHeaderLength, good.size() - 1}) {
        Bytes altered = good;
        altered[index] ^= std::byte{0x10};
        EXPECT_FALSE(Decoded(altered)) << index;
    }
}

TEST(Frame, GivesAMessageOnlyWhenIdAndLengthFit) {
    Bytes bytes = BytesOf(MSG_MONEY_R{.total = 70});
    EXPECT_FALSE(Frame(bytes).As<MSG_GOLD_R>());
    // Bytes beyond the message do no harm, but one byte too few does, as the lengths below show.
    bytes.resize(kMaxFrameLength);
    EXPECT_EQ(Frame(bytes).As<MSG_MONEY_R>().value().total, 70);
    for (const size_t length : {sizeof(MSG_MONEY_R) - 1, kHeaderLength, size_t{3}, size_t{0}}) {
        EXPECT_FALSE(Frame(std::span(bytes).first(length)).As<MSG_MONEY_R>()) << length;
    }
}

TEST(Frame, ATextAtTheEndOfAReplyMayBeCutShort) {
    Bytes bytes = BytesOf(MSG_GET_ROLE_NAME_R{.name = "Swordsman"});
    // The bytes end right after the fifth letter with no terminator, so the text has to be bounded
    // by the frame's length.
    bytes.resize(offsetof(MSG_GET_ROLE_NAME_R, name) + 5);
    EXPECT_EQ(Frame(bytes).As<MSG_GET_ROLE_NAME_R>().value().name.View(), "Sword");
}

TEST(Frame, AListIsBoundedByItsCountAndByTheFrame) {
    MSG_CARDINFO_ADD_R three;
    for (const int id : {4, 5, 6}) three.list.Add(id);
    ASSERT_EQ(Frame(three).Head().length, 35);

    // Each pair is the count written into the frame and the size expected. Negative counts give an
    // empty list, and counts above 3 give the three whole records that the bytes hold.
    const std::pair<int, size_t> cases[] = {{3, 3}, {2, 2}, {0, 0}, {-1, 0}, {INT_MIN, 0}, {4, 3}, {INT_MAX, 3}};
    for (const auto& [count, expected] : cases) {
        Bytes bytes = BytesOf(three);
        // Written over the bytes because Add would keep the count true.
        std::memcpy(&bytes[offsetof(MSG_CARDINFO_ADD_R, list)], &count, sizeof(count));
        bytes.resize(bytes.size() + 3);  // not quite a fourth record
        EXPECT_EQ(Frame(bytes).As<MSG_CARDINFO_ADD_R>().value().list.size(), expected) << count;
    }
}

TEST(Frame, AFullListRefusesMoreAndStillFitsAFrame) {
    MSG_S2C_MAIL_LIST mails;
    // Add reports a full list by refusing the record, which ends the loop.
    while (mails.list.Add({})) {
    }
    EXPECT_EQ(mails.list.size(), 17u);
    EXPECT_LE(Frame(mails).Length(), kMaxFrameLength);

    MSG_GET_DATA_R gain;
    // A count set by hand beyond the room is cut down to the number of slots.
    gain.cards.count = 1000;
    EXPECT_EQ(gain.cards.size(), kGainSlots);
}

TEST(Frame, PassesAQueuedMessageToTheHandlerThatTakesIt) {
    // The two On overloads return opposite signs, so the result tells which one ran. The message
    // type has to be named to choose between them, while OnCards is deduced.
    struct Screen {
        int On(const MSG_MONEY_R& msg) { return msg.total; }
        int On(const MSG_GOLD_R& msg) { return -msg.total; }
        void OnCards(const MSG_CARDINFO_ADD_R& msg) { ids.assign(msg.list.begin(), msg.list.end()); }
        std::vector<int> ids;
    } screen;
    const OwnedFrame gold(MSG_GOLD_R{.total = 8});
    EXPECT_EQ(gold.View().PassTo<MSG_GOLD_R>(&screen, &Screen::On), -8);
    // The frame holds the other message, so the handler is not called and the result is 0.
    EXPECT_EQ(gold.View().PassTo<MSG_MONEY_R>(&screen, &Screen::On), 0);

    MSG_CARDINFO_ADD_R cards;
    cards.list.Add(11);
    Frame(cards).PassTo(&screen, &Screen::OnCards);
    EXPECT_THAT(screen.ids, ElementsAre(11));
}

TEST(Fields, ATextStaysInsideItsWidthAndEndsOnAWholeCharacter) {
    // Eight bytes are left beside the terminator. These characters take three bytes each in UTF-8,
    // so two fit and the third is dropped whole.
    FixedText<9> text = "一二三四";
    EXPECT_EQ(text.View(), "一二");
    // The new text is a view into the field itself, so Set has to cope with a source that overlaps
    // its target.
    text.Set(text.View().substr(3));
    EXPECT_EQ(text.View(), "二");

    const auto unterminated = std::bit_cast<FixedText<4>>(std::array{'a', 'b', 'c', 'd'});
    EXPECT_EQ(unterminated.View(), "abc");
}

TEST(Fields, MisalignedNumbersWorkWithReferencesAlgorithmsAndFormats) {
    MSG_USERINFO_R msg;
    _DBINFO& info = msg.info;
    info.team[2] = 40;
    info.silver += 7;
    info.month_card.type = MonthCardType::kSeason;
    EXPECT_EQ(std::ranges::find(info.team, 40) - info.team.begin(), 2);
    // std::min wants two references of one type, so both fields have to yield the same kind of
    // reference.
    EXPECT_EQ(std::min(info.silver, info.team[2]), 7);
    EXPECT_EQ(fmt::format("{:03} {} {}", info.silver, info.month_card.type, info.name.View()), "007 2 ");
}

TEST(ChessSeal, OpensOnlyWithTheKeyThatSealedIt) {
    const ChessKey key{.timestamp = 1700000000, .role_id = 12, .chess_progress = 3};
    for (const int sum : {0, 1, 450, -1, INT_MAX}) {
        // Each part of the key is changed by itself, then the sealed value, and each change alone
        // must be refused.
        SealedSum sealed = Seal(sum, key);
        EXPECT_EQ(Unseal(sealed, key), sum);
        EXPECT_FALSE(Unseal(sealed, {key.timestamp + 1, key.role_id, key.chess_progress}));
        EXPECT_FALSE(Unseal(sealed, {key.timestamp, key.role_id + 1, key.chess_progress}));
        EXPECT_FALSE(Unseal(sealed, {key.timestamp, key.role_id, key.chess_progress + 1}));
        sealed.value = sealed.value ^ 2;
        EXPECT_FALSE(Unseal(sealed, key));
    }
}

TEST(ChessSeal, ASavedBoardCarriesBothSumsSealed) {
    MSG_CHESS_SAVE message = SealBoard({.board = {.level_id = 2, .points = 300}, .energy = 45}, 99, 12);
    EXPECT_NE(message.board.points, 300);
    const SavedBoard saved = UnsealBoard(message, 99, 12).value();
    EXPECT_EQ(saved.board.points, 300);
    EXPECT_EQ(saved.energy, 45);

    // The right sum in plain form is refused too, since it was not sealed.
    message.board.points = 300;
    EXPECT_FALSE(UnsealBoard(message, 99, 12));
}

}  // namespace
}  // namespace VQMSG
