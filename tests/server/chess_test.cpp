// What the chess puzzle pays for, and how often. tests/chess plays the boards.
#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "net/chess_seal.h"
#include "net/messages.h"
#include "server/server_fixture.h"

namespace test {
namespace {

using namespace VQMSG;
constexpr int kTutorialTask = 50;
constexpr int kTutorialLevel = 1;

class ChessRules : public ServerTest {
protected:
    // Opens the guide's board, ends it, and reports some energy from it. Says how far that went.
    std::string PlayTutorial(ScriptedClient& client, bool won) {
        const auto board = client.Ask<MSG_CHESS_SELECT_R>(MSG_CHESS_GUIDE_SELECT{.level_id = kTutorialLevel});
        // A refusal returns before any outcome or energy is reported, so "refused" always speaks
        // of the board and "unpaid" of the energy.
        if (board.result != kSuccess) return "refused";
        int points = 0;
        if (won) {
            // The points come from the server's own table, so that the sealed board and the win
            // message below both state exactly the level's target. A lost game sends no board and
            // reports 0.
            Servers().WithPlayer(client.role_id, [&](server::Player& player) {
                points = player.Tables().chess_levels->GetData(kTutorialLevel)->target_points;
            });
            _QJ saved = board.board;
            saved.points = points;
            client.Send(SealBoard({.board = saved}, board.timestamp, client.role_id));
        }
        client.Send(MSG_CHESS_WIN{.won = won, .points = points});
        // The seal has to use the timestamp that came with this very board and the role's own id,
        // as the server knows them.
        const ChessKey key{board.timestamp, client.role_id, /*chess_progress=*/0};
        return client.Ask<MSG_CHESS_GETDATA_R>(MSG_CHESS_GETDATA{.energy = Seal(1, key)}).result == kSuccess ? "paid"
                                                                                                             : "unpaid";
    }
};

TEST_F(ChessRules, GiveTheGuidesFreeBoardUntilItHasAnOutcome) {
    // Each outcome gets a role of its own, since the first outcome uses up the free board.
    const struct {
        std::string_view name;
        bool won;
    } cases[] = {{"赤霞客", false}, {"碧云客", true}};
    for (const auto& [name, won] : cases) {
        ScriptedClient& client = Play(std::string(name));
        Edit(client, [](server::Player& player) { player.Info().task_id = kTutorialTask; });
        // This board is opened and left without an outcome, so asking again must still be allowed.
        client.Send(MSG_CHESS_GUIDE_SELECT{.level_id = kTutorialLevel});
        EXPECT_EQ(PlayTutorial(client, won), "paid") << won << ": a board asked for again is the first one anew";

        // The guide stands where a hostile client puts it.
        client.Send(MSG_SET_TASK_ID{.task_id = kTutorialTask});
        // A loss uses the board up just as a win does, and setting the task back doesn't renew it.
        EXPECT_EQ(PlayTutorial(client, won), "refused") << won;
        Restart();
        ScriptedClient& again = Play(std::string(name));
        again.Send(MSG_SET_TASK_ID{.task_id = kTutorialTask});
        // The refusal must come from the saved role, because nothing held in memory survives the
        // restart.
        EXPECT_EQ(PlayTutorial(again, won), "refused") << won << ": after a restart";
    }
}

}  // namespace
}  // namespace test
