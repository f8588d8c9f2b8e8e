/*
 * Plays the chess scenes as a player would, by tapping nodes found by tag path or text, and
 * compares what the client shows with what the server role holds. Most tests log in through
 * LoginAt, which prepares the role and opens the level screen, then start a level or the idle
 * slots from there. Arrange replaces the running position where a test needs an exact one. One
 * test sends its own requests to the server, another plays boards without any screen, and the last
 * three take pictures.
 */
#include "core/guide_task.h"
#include "data/chess_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "engine/director.h"
#include "engine/scroll_view.h"
#include "lib/clock.h"
#include "net/chess_seal.h"
#include "net/network.h"
#include "scenes/chess/chess_boxes.h"
#include "state/back_item.h"
#include "state/back_qiju.h"
#include "support/chess_player.h"
#include "support/game_test.h"
#include "ui/boxes/message_box.h"

namespace test {
namespace {

using namespace VQMSG;
using VQScene::CChessGameResultDialog;
using VQScene::ChessBoard;

constexpr int kHour = 3600;
constexpr int kPiecesOfEachColour = 200;
const Path kStart = {200, 200100};

class ChessTest : public GameTest {
protected:
    // Progress is the number of levels already won, so the level to play is progress + 1. The
    // grant is the difference to 200, which leaves the role with exactly 200 of each colour
    // whatever it held before: one with 30 receives 170.
    void LoginAt(int progress, int task = guide_task::kDone) {
        Login([&](server::Player& role) {
            role.Info().chess_progress = progress;
            role.Info().task_id = task;
            for (const int piece : item_id::kChessPieces) {
                role.Grant({.items = {{piece, kPiecesOfEachColour - role.ItemCount(piece)}}});
            }
        });
        EnterSceneChessMain();
    }

    bool SaysExpired() const {
        const auto* box = TopBox<VQBox::CVQBoxMessage>();
        return box && FindText("超过领取时间，该奖励无法领取", box);
    }

    // A failed ASSERT leaves just this helper, and the calling test runs on from the wrong screen.
    void StartLevel() {
        Tap(kStart);
        Tap("确定");
        ASSERT_EQ(Screen(), ES_CHESS_GAME);
        Wait(0.5f);
    }

    // Puts a position on the open board, as if it had been saved so.
    void Arrange(const std::function<void(_QJ&)>& change) {
        // The change works on a copy of the current record, so what it leaves alone, such as the
        // level id, stays as the running game had it. Entering the scene again is what puts the
        // new position on the screen.
        _QJ board = GetBackQiJu().GetQiJuData();
        board.started = 1;
        change(board);
        EnterSceneChessGame(board);
    }

    void Move(POINT from, POINT to) {
        TapAt(PlaceOf(*this, from));
        TapAt(PlaceOf(*this, to));
    }

    // Stops at the first points earned, so the board is left with a score and a combo under way.
    // BestMove is dereferenced unchecked: the position must still offer a move.
    void PlayUntilALine() {
        while (GetBackQiJu().GetCurrentJF() == 0) {
            const ChessMove move = *BestMove(ShownBoard());
            Move(move.from, move.to);
        }
        Wait(1);
    }

    // Taps one fixed spot until the result dialog is the top box. The loop has no other way out,
    // so call it only when the game has ended.
    void HearOut() {
        while (!TopBox<CChessGameResultDialog>()) TapAt({320, 400});
    }

    void TapClose() { Tap(ScreenRoot()->childByTag(100)->childByTag(100100)); }

    static int Owned(int item) { return GetBackItem().GetItemNun(item); }
    static const VQData::ChessLevelRow& Level(int id) { return *GetData().chess_levels->GetData(id); }
};

TEST_F(ChessTest, ALevelIsWonPaidAndOpensTheNext) {
    LoginAt(0);
    const int energy = Owned(item_id::kInnerEnergy);
    // This button opens the idle slots, as later tests use it from progress 1 on. With no level
    // won it is disabled.
    EXPECT_FALSE(IsEnabled({200, 200102}));
    StartLevel();
    // The pieces of a level are paid when it starts, not when it ends.
    EXPECT_EQ(Owned(item_id::kRedPiece), kPiecesOfEachColour - Level(1).pieces[0]);

    PlayChess(*this);
    HearOut();
    EXPECT_TRUE(IsShown({300}, TopBox()));
    EXPECT_EQ(Sent<MSG_CHESS_WIN>().size(), 1);
    // Strictly greater, because the energy collected during play comes on top of the fixed sum for
    // the win.
    EXPECT_GT(Owned(item_id::kInnerEnergy), energy + Level(1).win_energy);

    PressBack();
    EXPECT_EQ(GetUserInfo().chess_progress, 1);
    EXPECT_EQ(TextOf({301}, ScreenRoot()), Level(2).name);
    EXPECT_TRUE(Shows("开 局"));
    ExpectMirrorMatchesServer();
}

TEST_F(ChessTest, ADraggedPieceErasesAndLinesInARowCountAsACombo) {
    LoginAt(0);
    StartLevel();
    Arrange([](_QJ& board) {
        // Red fills columns 0 to 2 of row 0, and cell 10 is row 1, column 3, so dragging that
        // piece up one cell completes the four. Blue does the same in row 6, with cell 48 at its
        // far end. The green piece in cell 24, the middle, belongs to neither line.
        for (const int cell : {0, 1, 2, 10}) board.cells[cell] = item_id::kRedPiece;
        for (const int cell : {42, 43, 44, 48}) board.cells[cell] = item_id::kBluePiece;
        board.cells[24] = item_id::kGreenPiece;
    });
    const engine::Point from = PlaceOf(*this, {3, 1});
    Drag(from, PlaceOf(*this, {3, 0}) - from);
    Move({6, 6}, {3, 6});
    Wait(6);

    // The reward table is keyed by combo and line length: the first four is paid at combo 1, the
    // second at combo 2.
    const int points = GetData().chess_rewards->GetData(1, 4)->points + GetData().chess_rewards->GetData(2, 4)->points;
    EXPECT_EQ(TextOf({201}, ScreenRoot()), fmt::format("{}/{}", points, Level(1).target_points));
    // Of 49 cells just the green one is still taken, which also shows that a move that makes a
    // line brings no drop.
    EXPECT_EQ(ShownBoard().EmptyCount(), 48);
    // This move makes no line, so three pieces drop (48 - 3 = 45) and the combo falls back to 1.
    Move({3, 3}, {3, 4});
    EXPECT_EQ(ShownBoard().EmptyCount(), 45);
    EXPECT_EQ(ShownBoard().Combo(), 1);
}

TEST_F(ChessTest, TheLastMoveLosesOnceEvenWhileADropIsAppearing) {
    LoginAt(0);
    StartLevel();
    Arrange([](_QJ& board) {
        // Two pieces are still to come and one extra move is left. The first move brings both
        // pieces out and empties the supply; the second is then the last one allowed.
        board.supply = {0, 1, 1};
        board.extra_moves = Level(1).extra_moves - 1;
        board.cells[24] = item_id::kRedPiece;
    });
    // No wait stands between the moves, so the second is touched while the dropped pieces are
    // still appearing.
    for (int moves = 0; moves < 2; ++moves) {
        const ChessMove move = *BestMove(ShownBoard());
        Touch(PlaceOf(*this, move.from));
        Touch(PlaceOf(*this, move.to));
    }
    Wait(3);
    HearOut();
    EXPECT_TRUE(IsShown({301}, TopBox()));
    // The same message reports a loss and a win, so a single one here means that the defeat was
    // reported once.
    EXPECT_EQ(Sent<MSG_CHESS_WIN>().size(), 1);
    Tap("返回");
    EXPECT_EQ(GetUserInfo().chess_progress, 0);
    StartLevel();
    ExpectMirrorMatchesServer();
}

TEST_F(ChessTest, ASavedBoardReturnsAfterANewLoginUntilItIsGivenUp) {
    LoginAt(3);
    StartLevel();
    PlayUntilALine();
    const _QJ saved = ShownBoard().Record();
    const int points = GetBackQiJu().GetCurrentJF();
    TapClose();
    // OK in the closing box keeps the board, while cancel, further down, gives it up.
    TapOk();

    RestartAndLogin();
    Tap("棋局");
    // With a saved board the start button goes straight to it, with no entry box to confirm.
    Tap(kStart);
    EXPECT_TRUE(ShownBoard().Record().cells == saved.cells);
    EXPECT_EQ(GetBackQiJu().GetCurrentJF(), points);

    TapClose();
    TapCancel();
    RestartAndLogin();
    // Level id 0 means that no game is saved.
    EXPECT_EQ(GetBackQiJu().GetQiJuData().level_id, 0);
}

TEST_F(ChessTest, TheBackKeyForgetsTheMovesAndWhatTheyEarned) {
    LoginAt(3);
    StartLevel();
    PlayUntilALine();
    PressBack();
    // The board opens again without the entry box, so the level still counts as started; just its
    // points and collected energy are back at 0.
    Tap(kStart);
    ASSERT_EQ(Screen(), ES_CHESS_GAME);
    EXPECT_EQ(GetBackQiJu().GetCurrentJF(), 0);
    EXPECT_EQ(GetBackQiJu().GetCurrentGetZQ(), 0);
}

TEST_F(ChessTest, ALostConnectionLeadsFromTheBoardToTheLogin) {
    LoginAt(3);
    StartLevel();
    CutConnection();
    WaitUntil([this] { return Shows(Text::kConnectionLost); });
    TapOk();
    EXPECT_EQ(Screen(), ES_LOGIN_MAIN);
}

TEST_F(ChessTest, LockedLevelsAndMissingPiecesStartNothing) {
    LoginAt(0);
    const auto details = [this] { return ScreenRoot()->child<engine::Layer>(5000); };
    EXPECT_TRUE(details()->isTouchEnabled());
    // At progress 0 level 2 is still locked. Choosing it leaves the details layer visible but deaf
    // to touches, with its name blank and the start button disabled.
    Tap(FindText(Level(2).name)->parent()->childByTag(300));
    EXPECT_FALSE(IsEnabled(kStart));
    EXPECT_EQ(TextOf({301}, ScreenRoot()), "");
    EXPECT_TRUE(details()->isShown());
    EXPECT_FALSE(details()->isTouchEnabled());

    WithRole([](server::Player& role) {
        // Takes all the green pieces on the server, so that the open level 1 can no longer be paid
        // for.
        ASSERT_TRUE(role.Pay({.items = {{item_id::kGreenPiece, kPiecesOfEachColour}}}));
    });
    Tap(FindText(Level(1).name)->parent()->childByTag(300));
    Tap(kStart);
    TapOk();
    EXPECT_EQ(Screen(), ES_SHOP_GOODS);
    // The shortage is found before anything is sent, so the server never hears of the attempt.
    EXPECT_THAT(Sent<MSG_CHESS_SELECT>(), testing::IsEmpty());
}

TEST_F(ChessTest, TheEntryBoxHoldsBothMenusAndTheStripUntilItCloses) {
    LoginAt(0);
    const auto touch_enabled = [this] {
        std::vector<bool> enabled;
        // The three controls are the scene's own menu, the menu of the surrounding frame and the
        // strip of levels. The cast to a reference throws if one of them is no layer, so a changed
        // tag can't pass unnoticed.
        for (engine::Node* control : {Find({200}, ScreenRoot()), Find({600, 100}, FrameRoot()), Find({1000})})
            enabled.push_back(dynamic_cast<engine::Layer&>(*control).isTouchEnabled());
        return enabled;
    };
    Tap(kStart);
    EXPECT_THAT(touch_enabled(), testing::Each(false));
    Tap("取消");
    EXPECT_THAT(touch_enabled(), testing::Each(true));
    EXPECT_EQ(Screen(), ES_CHESS_MAIN);
}

// The strip starts at its first level, and from the third on centres the level that the player has come to, or ends
// with it when that is one of the last.
TEST_F(ChessTest, TheStripCentresTheLevelComeToFromTheThirdOn) {
    // The level table is read before the first login, so the game has to be started here.
    Start();
    const int levels = GetData().chess_levels->GetSize();
    for (const int progress : {0, 1, 2, 5, levels}) {
        SCOPED_TRACE(progress);
        LoginAt(progress);
        const auto& strip = dynamic_cast<engine::ScrollView&>(*Find({1000}));
        const engine::Rect selected =
            FindText(Level(std::min(progress + 1, levels)).name, &strip)->parent()->worldBox();
        if (progress < 2) {
            EXPECT_EQ(strip.contentOffset().x, 0);
        } else if (progress < levels) {
            EXPECT_NEAR(selected.center().x, strip.worldBox().center().x, 1);
        } else {
            EXPECT_EQ(strip.contentOffset().x, strip.minContainerOffset().x);
            EXPECT_NEAR(selected.right(), strip.worldBox().right(), 1);
        }
        // Each progress needs a login of its own, as the strip is placed when the scene is
        // entered.
        Quit();
    }
}

TEST_F(ChessTest, TheServerPaysOnlySealedSumsOfAnEndedBoardAndOnlyOnce) {
    LoginAt(0);
    StartLevel();
    const int energy = Owned(item_id::kInnerEnergy);
    // The seal depends on the start time of the running board and on the role, so the key has to
    // be read while the board is open.
    const ChessKey key{GetBackQiJu().GetCurrentTimeStamp(), RoleId(), 0};
    const auto send = [this](Frame request) {
        GetTCPGame()->Send(request);
        Settle();
    };
    // The seal is right, but the board hasn't ended, so nothing is paid. The claimed win after it
    // doesn't fit the board the server knows and leaves the progress at 0.
    send(MSG_CHESS_GETDATA{.energy = Seal(50, key)});
    send(MSG_CHESS_WIN{.won = 1, .points = 9999});
    EXPECT_EQ(GetUserInfo().chess_progress, 0);

    // Reporting a loss ends the board, which leaves the seal and the size of the sum as the
    // reasons to refuse the next two requests: one is sealed for a timestamp one second off, the
    // other asks for a million.
    send(MSG_CHESS_WIN{.won = 0});
    send(MSG_CHESS_GETDATA{.energy = Seal(50, {key.timestamp + 1, key.role_id, 0})});
    send(MSG_CHESS_GETDATA{.energy = Seal(1'000'000, key)});
    EXPECT_EQ(Owned(item_id::kInnerEnergy), energy);
    // The same valid request goes out twice and the energy rises by 50, not 100.
    for (int twice = 0; twice < 2; ++twice) send(MSG_CHESS_GETDATA{.energy = Seal(50, key)});
    EXPECT_EQ(Owned(item_id::kInnerEnergy), energy + 50);
}

TEST_F(ChessTest, EveryLevelCanBeWonAndTheLaterOnesLessOften) {
    Start();
    // Plays eight games of a level with BestMove choosing, straight on a ChessBoard. The loop
    // follows the rules of the scene, so the result shows whether the tables leave the level
    // winnable.
    const auto wins_of_eight = [](const VQData::ChessLevelRow& level) {
        int wins = 0;
        for (int game = 0; game < 8; ++game) {
            _QJ record{.combo = 1};
            std::ranges::copy(level.pieces, record.supply.begin());
            ChessBoard board(record, {level.target_points, level.pieces_per_drop, level.extra_moves});
            int points = 0;
            const auto erase = [&](POINT cell) {
                // The combo is read first because erasing raises it, and the line is paid at the
                // value it had before. Without a line the size is 0, no reward row is found and
                // the lambda returns false.
                const int combo = board.Combo();
                const auto* reward = GetData().chess_rewards->GetData(combo, board.EraseAroundChess(cell).size());
                if (reward) points += reward->points;
                return reward != nullptr;
            };
            board.RandomNextRoundChess();
            // Relies on the order of the states: kGoingOn and kSupplyOut must come before kWon and
            // kLost.
            while (board.Judge(points) <= ChessBoard::State::kSupplyOut) {
                const std::optional<ChessMove> move = BestMove(board);
                // A line earns another move without a drop. Otherwise, also when no piece can
                // move, the combo restarts and new pieces fall, which may complete lines of their
                // own.
                if (move && board.Move(move->from, move->to) && erase(move->to)) continue;
                board.ResetCombo();
                for (const POINT cell : board.DropChess()) erase(cell);
            }
            wins += board.Judge(points) == ChessBoard::State::kWon;
        }
        return wins;
    };
    std::vector<int> wins;
    for (const auto& [id, level] : GetData().chess_levels->GetData()) wins.push_back(wins_of_eight(level));
    EXPECT_EQ(wins.front(), 8);
    EXPECT_LT(wins.back(), 8);
    EXPECT_THAT(wins, testing::Each(testing::Ge(1)));
}

TEST_F(ChessTest, IdleChessIsRefreshedStartedFinishedAndClaimed) {
    LoginAt(5);
    WithRole([](server::Player& role) {
        // Leaves the role exactly one pill: the first refresh uses it up, and the second must
        // report the shortage.
        role.Grant({.items = {{item_id::kRefreshPill, 1 - role.ItemCount(item_id::kRefreshPill)}}});
    });
    const int energy = Owned(item_id::kInnerEnergy);
    Tap({200, 200102});
    Tap("刷新倍率");
    EXPECT_NE(TextOf({412}), "100%");
    Tap("刷新倍率");
    EXPECT_TRUE(Shows("聚气丹不足"));
    TapCancel();

    const int reward = std::stoi(TextOf({422}));
    Tap({100, 322});
    EXPECT_FALSE(IsEnabled({100, 321}));
    EXPECT_TRUE(Shows("已经选择了12小时挂机，无法多选"));
    SkipTime(6 * kHour);
    // The slot runs 12 hours, so after 6 it shows half the reward; the tolerance of 1 covers
    // rounding.
    EXPECT_NEAR(std::stoi(TextOf({442})), reward / 2, 1);

    // The running slot must survive a new login: the remaining 6 hours pass in the new session,
    // and the claim then pays the whole reward.
    RestartAndLogin();
    EnterSceneChessOnHook();
    SkipTime(6 * kHour);
    Tap({100, 342});
    EXPECT_EQ(Owned(item_id::kInnerEnergy), energy + reward);
    EXPECT_EQ(TextOf({412}), "100%");
    ExpectMirrorMatchesServer();
}

TEST_F(ChessTest, AnUnclaimedSlotExpiresAndSaysSoOnce) {
    LoginAt(1);
    Tap({200, 200102});
    Tap({100, 321});
    PressBack();
    // Thirty hours is well past the 12 of the slot and past the time left for claiming it. The
    // message comes on the next visit, and the visit after that is silent.
    SkipTime(30 * kHour);
    Tap({200, 200102});
    EXPECT_TRUE(SaysExpired());
    TapOk();
    PressBack();
    Tap({200, 200102});
    EXPECT_EQ(TopBox(), nullptr);

    // Slots are counted from 0 in these messages, so 3 lies beyond the three there are. The reply
    // must not mark any of them as running.
    Receive(MSG_S2C_REP_START_GUAJI{.slot = 3});
    EXPECT_TRUE(IsEnabled({100, 321}));

    // A server that still names the lost slot's old multiple: the slot starts again from the plain one.
    Receive(MSG_S2C_REP_GET_GUAJI_INFO{.start_time = static_cast<int>(VQLib::Now() - 48 * kHour),
                                       .active_slot = 1,
                                       .bonus = 100,
                                       .multiples = {150, 150, 150}});
    EXPECT_TRUE(SaysExpired());
    // Slot 1 is the second one, shown under tag 412. It falls back to 100%, while the first keeps
    // the 150% the server sent.
    EXPECT_EQ(TextOf({412}), "100%");
    EXPECT_EQ(TextOf({411}), "150%");
}

TEST_F(ChessTest, ASlotThatExpiresOnScreenTurnsIdleAndKeepsItsMultiple) {
    LoginAt(1);
    WithRole([](server::Player& role) {
        role.Grant({.items = {{item_id::kRefreshPill, 1 - role.ItemCount(item_id::kRefreshPill)}}});
    });
    Tap({200, 200102});
    Tap("刷新倍率");
    const std::string multiple = TextOf({412});
    ASSERT_NE(multiple, "100%");
    Tap({100, 322});
    // Time runs out while the screen is open. Unlike an expiry found on entering, this one opens
    // no box and leaves the refreshed multiple in place.
    SkipTime(40 * kHour);
    Wait(0.1f);
    EXPECT_TRUE(IsShown({100, 322}));
    EXPECT_FALSE(IsShown({462}));
    EXPECT_EQ(TextOf({412}), multiple);
    EXPECT_EQ(TopBox(), nullptr);
}

PICTURE_TEST(ChessTest, ChessGuide) {
    LoginAt(0, guide_task::kGoToChess);
    while (!GuideTarget()) TapAt({320, 400});
    Picture("chess-guide-start");
    TapGuide();
    Picture("chess-guide-confirm");
    TapGuide();
    // The guided game costs no pieces, unlike a level started in the usual way.
    EXPECT_EQ(Owned(item_id::kRedPiece), kPiecesOfEachColour);
    Picture("chess-lesson", 3.6f);
    Picture("chess-lesson-end", 9);
    Tap("再看一遍");
    Wait(12);
    Tap("我来试试");
    PlayChess(*this);
    Picture("chess-guide-result");
    TapGuide();
    TapGuide();
    EXPECT_EQ(Screen(), ES_MAIN);
    EXPECT_EQ(GetTaskId(), guide_task::kGoToHero);
}

PICTURE_TEST(ChessTest, ChessLevels) {
    LoginAt(6);
    Picture("chess-levels");
    // Progress 6 makes level 7 the next to play, so level 8 is the first locked one.
    Tap(FindText(Level(8).name)->parent()->childByTag(300));
    Picture("chess-levels-locked");
    Tap({200, 200101});
    Picture("chess-rules");
    Drag({320, 100}, {0, 850});
    Picture("chess-rules-end", 2);
    Tap(FindAll({100, 1}).back());
    EXPECT_TRUE(IsShown(kStart));

    Tap({200, 200102});
    Tap({100, 322});
    SkipTime(5 * kHour);
    Picture("chess-idle");
    Tap({100, 301});
    Picture("chess-idle-tips");
    EnterSceneChessRank();
    Picture("chess-rank");
    EnterSceneChessShop();
    Picture("chess-shop");
    Tap({10010, 10010100});
    EXPECT_EQ(Screen(), ES_CHESS_MAIN);
}

PICTURE_TEST(ChessTest, ChessBoard) {
    LoginAt(6);
    Tap(kStart);
    Picture("chess-entry");
    Tap("确定");
    Arrange([](_QJ& board) {
        // Cells 14, 15, 17 and 18 are row 2 with a gap at column 2, and 33 is row 4, column 5.
        // Dropping that piece into the gap makes a line of five.
        for (const int cell : {14, 15, 17, 18, 33}) board.cells[cell] = item_id::kRedPiece;
        for (const int cell : {5, 13, 12, 22, 30, 36, 38, 41, 44, 1, 26})
            board.cells[cell] = item_id::kGreenPiece + cell % 4;
        board.combo = 2;
    });
    engine::TouchDispatcher& touches = engine::director().touches();
    // The touch is sent in separate steps so that the picture catches the piece while it is still
    // held over the gap.
    touches.began({0, PlaceOf(*this, {5, 4})});
    touches.moved({0, PlaceOf(*this, {2, 2})});
    Picture("chess-board");
    touches.ended({0, PlaceOf(*this, {2, 2})});
    Picture("chess-line", 0.35f);
    PlayChess(*this);
    HearOut();
    Picture("chess-result");
    // The game above was won, so the dialog of a lost one is opened by hand.
    VQBox::Open(CChessGameResultDialog::Create({.collected_energy = 35, .next_target = 600}), ScreenRoot(), nullptr,
                200);
    Picture("chess-result-lost");
}

}  // namespace
}  // namespace test
