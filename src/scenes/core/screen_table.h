// Owns the one instance of every screen. Each area adds its own in scenes/<area>/screens.cpp.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "scenes/core/scene_base.h"

namespace VQScene {

class ScreenTable {
public:
    using ESTATUS = CSceneBase::ESTATUS;

    // Builds every screen. A status that no area fills gets the base screen, which shows nothing.
    explicit ScreenTable(CSceneManager& manager);

    template <class Screen>
    void Add(ESTATUS status) {
        screens_.at(status) = std::make_unique<Screen>(manager_, status, NameOf(status));
    }
    // Null for a number that names no screen.
    CSceneBase* Find(ESTATUS status) const;

private:
    static std::string NameOf(ESTATUS status);

    CSceneManager& manager_;
    std::array<std::unique_ptr<CSceneBase>, CSceneBase::kStatusCount> screens_;
};

void AddHomeScreens(ScreenTable& screens);
void AddLoginScreens(ScreenTable& screens);
void AddBattleScreens(ScreenTable& screens);
void AddPveScreens(ScreenTable& screens);
void AddTravelScreens(ScreenTable& screens);
void AddChessScreens(ScreenTable& screens);
void AddCardsScreens(ScreenTable& screens);
void AddShopScreens(ScreenTable& screens);
void AddEventsScreens(ScreenTable& screens);
void AddArenaScreens(ScreenTable& screens);
void AddSocialScreens(ScreenTable& screens);

}  // namespace VQScene
