// The screens of the chess puzzle and its idle mode.
#include "scenes/chess/chess_shells.h"
#include "scenes/chess/scene_chess_game.h"
#include "scenes/chess/scene_chess_main.h"
#include "scenes/chess/scene_chess_on_hook.h"
#include "scenes/core/screen_table.h"

namespace VQScene {

void AddChessScreens(ScreenTable& screens) {
    screens.Add<CSceneChessMain>(CSceneBase::ES_CHESS_MAIN);
    screens.Add<CSceneChessGame>(CSceneBase::ES_CHESS_GAME);
    screens.Add<CSceneChessRank>(CSceneBase::ES_CHESS_RANK);
    screens.Add<CSceneChessShop>(CSceneBase::ES_CHESS_SHOP);
    screens.Add<CSceneChessOnHook>(CSceneBase::ES_CHESS_ON_HOOK);
}

}  // namespace VQScene
