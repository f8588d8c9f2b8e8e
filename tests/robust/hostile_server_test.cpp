// Every message of the catalogue on every screen: cut short, and filled with extreme numbers, unknown and real ids,
// and texts that are invalid or never end. Whatever the client makes of them, it must go on and be able to recover.
#include <climits>

#include "data/data_manager.h"
#include "lib/log.h"
#include "net/network.h"
#include "scenes/battle/scene_fight.h"
#include "scenes/core/scene_base.h"
#include "scenes/core/scene_manager.h"
#include "screen_sweep.h"
#include "server/rules/battle.h"
#include "state/back_book.h"

namespace test {
namespace {

using VQMSG::MsgId;

// The build lists the enumerators of net/message_ids.h.
constexpr uint16_t kMessageIds[] = {INKBLADE_MESSAGE_IDS};
constexpr size_t kLongestBody = VQMSG::kMaxFrameLength - VQMSG::kHeaderLength;

class HostileServer : public ScreenSweep {
protected:
    HostileServer() {
        VQLib::SetLogSink([](VQLib::LogLevel, std::string_view) {});
    }
    ~HostileServer() override { VQLib::SetLogSink({}); }

    // Shuffled, so that each screen meets the messages in another state. The two after which the others would find no
    // player worth the name come last.
    std::vector<MsgId> Catalogue() {
        const std::vector last = {MsgId::kUserInfoR, MsgId::kGameDisconnectR};
        std::vector<MsgId> ids;
        for (const uint16_t number : kMessageIds) {
            const auto id = static_cast<MsgId>(number);
            if (std::ranges::count(last, id) == 0) ids.insert(ids.begin() + Roll(ids.size() + 1), id);
        }
        ids.insert(ids.end(), last.begin(), last.end());
        return ids;
    }

    void SendVariants(MsgId id) {
        const auto& books = GetBackBook().GetMapData();
        const std::vector<int> small = {0, 1, 1, 2, 3, 5, 8};
        const std::vector<int> extreme = {INT_MAX, INT_MIN, -1, 0x7E7E7E7E, static_cast<int>(0xE5FF25E5), 0x6E257325};
        std::vector<int> mixed = {
            GetUserInfo().id, GetTeamMemId(0), books.empty() ? 0 : books.begin()->first, 1001101, 10050402,
            9000001,          100109};
        for (const auto* more : {&small, &extreme}) mixed.insert(mixed.end(), more->begin(), more->end());

        Send(id, mixed, Roll(40));
        for (const auto* words : {&small, &extreme, &std::as_const(mixed)}) Send(id, *words, kLongestBody);
        Settle();
    }

    void ExpectRecovery() {
        // Ids that name nothing have no pictures or texts.
        TakeMissing();
        HoldTheUpdateScreen(false);
        RestartAndLogin();
        ExpectMirrorMatchesServer();
    }

private:
    void Send(MsgId id, std::span<const int> words, size_t length) {
        std::vector<int> body(VQMSG::kMaxFrameLength / sizeof(int));
        for (int& word : body) word = Pick(words);
        // A result of 0, or one of the two sides, in the first words lets most handlers go on to the rest.
        for (const int first : {0, 1}) {
            if (Roll(4) > 0) body[first] = first == 0 && Roll(3) == 0;
        }
        const VQMSG::Frame frame({.id = id}, std::as_bytes(std::span(body)).first(length));
        Servers().PushEverywhere(frame);
        // Before the game a screen has a connection only now and then.
        if (IsBeforeTheGame(GetParam())) GetScene().GetCurrScene()->OnGameData(frame);
    }
};

TEST_P(HostileServer, CannotBreakTheScreen) {
    Prepare();
    for (const MsgId id : Catalogue()) {
        SCOPED_TRACE(static_cast<int>(id));
        // Entering afresh now and then also builds the screen from whatever the messages have left in the models.
        if (Screen() != GetParam() || TopBox() || Roll(16) == 0 || id == MsgId::kGameDisconnectR) {
            ASSERT_NO_FATAL_FAILURE(VisitOwnScreen());
        }
        if (!IsBeforeTheGame(GetParam())) {
            ASSERT_TRUE(GetTCPGame() && GetTCPGame()->GetState() == VQNet::CPXNetwork::ESCONNECTED);
        }
        SendVariants(id);
        Step(0.5f);
        Draw();
    }
    ExpectRecovery();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, HostileServer, testing::ValuesIn(AllScreens()), ScreenNumber);

using HostileBattle = HostileServer;

TEST_P(HostileBattle, CannotBreakTheFight) {
    constexpr int kFirstOfStream = 10002, kLastOfStream = 11006;
    Prepare();
    for (const MsgId id : Catalogue()) {
        if (static_cast<int>(id) < kFirstOfStream || static_cast<int>(id) > kLastOfStream) continue;
        SCOPED_TRACE(static_cast<int>(id));

        // A real battle, played until the enemy has cards on the field.
        Visit(GetParam());
        WithRole([](server::Player& role) {
            server::StartBattle(role, {.enemy = server::LineupOf(role.Tables(), role.GetRole())});
        });
        const auto awaits_player = [this] {
            const auto fights = NodesOf<VQScene::CSceneFight>();
            return !fights.empty() && fights.front()->AwaitsPlayer();
        };
        for (int turn = 0; turn < 2; ++turn) {
            if (turn > 0) Tap("出战");
            for (int steps = 0; steps < 400 && !awaits_player(); ++steps) Step(0.5f);
            ASSERT_TRUE(awaits_player());
        }

        SendVariants(id);
        for (int steps = 0; steps < 30; ++steps) Step(0.5f);
        Draw();
    }
    ExpectRecovery();
}

INSTANTIATE_TEST_SUITE_P(OnEachHost, HostileBattle, testing::Values(Game::ES_PVE_CHAPTER, Game::ES_PVE_TOWER),
                         ScreenNumber);

}  // namespace
}  // namespace test
