// What the sweeps over the whole game share: a role with something to show on every screen, and a way onto each.
#pragma once

#include "support/game.h"

namespace test {

using ScreenId = VQScene::SceneRoutes::ESTATUS;

// Every screen, and those among them that a logged-in player can be on.
std::vector<ScreenId> AllScreens();
std::vector<ScreenId> InGameScreens();
bool IsBeforeTheGame(ScreenId screen);

// High level, rich, and with two of every card and book and some of all goods.
void MakeVeteran(server::Player& role);

// Enters a screen directly, with data that suits a veteran.
void Visit(ScreenId screen);

}  // namespace test
