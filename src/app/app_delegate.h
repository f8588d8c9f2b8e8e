// The game as the engine sees it. A host makes a director and hands it one of these:
//
//     engine::Director director(options);
//     director.run(std::make_unique<AppDelegate>());
#pragma once

#include <memory>

#include "engine/director.h"

class CVQGameApp;

class AppDelegate final : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // True even when the game could not start; `g_pGame->HasStarted()` tells.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    std::unique_ptr<CVQGameApp> game_;
};
