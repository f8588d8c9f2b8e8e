// Every message of the catalogue on every screen: cut short, and filled with extreme numbers, unknown and real ids,
// and texts that are invalid or never end. Whatever the client makes of them, it must go on and be able to recover.
#include <climits>

#include "engine/director.h"
#include "lib/log.h"
#include "screen_sweep.h"
#include "state/back_book.h"

namespace test {
namespace {

using VQMSG::MsgId;

// The build lists the enumerators of net/message_ids.h.
constexpr uint16_t kMessageIds[] = {INKBLADE_MESSAGE_IDS};

class HostileServer : public ScreenSweep {
protected:
    HostileServer() {
        VQLib::SetLogSink([](VQLib::LogLevel, std::string_view) {});
    }
    ~HostileServer() override { VQLib::SetLogSink({}); }

    std::vector<int> RealIds() const {
        const auto& books = GetBackBook().GetMapData();
        return {GetUserInfo().id,
                GetTeamMemId(0),
                books.empty() ? 0 : books.begin()->first,
                GetUserInfo().stage_id,
                1001101,
                10050402,
                9000001,
                100109};
    }

    void Send(uint16_t id, std::span<const int> words, size_t length) {
        // A result of 0 in either of the first two words lets most handlers go on to the rest.
        std::vector<int> body(VQMSG::kMaxFrameLength / sizeof(int));
        for (int& word : body) word = Pick(words);
        for (const int first : {0, 1}) {
            if (Roll(3) > 0) body[first] = 0;
        }
        const auto bytes = std::as_bytes(std::span(body)).first(length);
        Servers().PushEverywhere({{.id = static_cast<MsgId>(id)}, bytes});
    }
};

TEST_P(HostileServer, CannotBreakTheScreen) {
    constexpr size_t kLongest = VQMSG::kMaxFrameLength - VQMSG::kHeaderLength;
    Prepare();
    const std::vector<int> small = {0, 1, 1, 2, 3, 5, 8};
    const std::vector<int> extreme = {INT_MAX, INT_MIN, -1, 0x7E7E7E7E, static_cast<int>(0xE5FF25E5), 0x6E257325};
    std::vector<int> mixed = RealIds();
    for (const auto* more : {&small, &extreme}) mixed.insert(mixed.end(), more->begin(), more->end());

    for (const uint16_t id : kMessageIds) {
        SCOPED_TRACE(id);
        if (engine::director().hasEnded()) break;
        // Entering afresh now and then also builds the screen from whatever the messages have left in the models.
        if (Screen() != GetParam() || TopBox() || Roll(8) == 0) Visit(GetParam());
        Send(id, mixed, Roll(40));
        for (const auto* words : {&small, &extreme, &std::as_const(mixed)}) Send(id, *words, kLongest);
        Settle();
        Step(0.5f);
        Draw();
    }

    // Ids that name nothing have no pictures or texts.
    TakeMissing();
    RestartAndLogin();
    ExpectMirrorMatchesServer();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, HostileServer, testing::ValuesIn(AllScreens()), ScreenNumber);

}  // namespace
}  // namespace test
