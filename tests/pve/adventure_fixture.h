// Roles that are under way, and the playing of a fight by taps.
#pragma once

#include "core/guide_task.h"
#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "scenes/battle/scene_fight.h"
#include "support/game_test.h"

namespace test {

// Chapter 1 is the stages 1 to 4: a fight after a talk, a box, a fight and the reward. Each later one has six.
constexpr int kFirstTowerKey = 11;
constexpr int kFirstTowerStage = 40;
constexpr int kLastStage = 172;

// Every fight up to the stage is won with so many stars.
inline void Reach(server::Player& role, int stage_id, int stars = 1) {
    role.Info().stage_id = stage_id;
    for (const VQData::StageRow& stage : role.Tables().stages->Rows()) {
        if (stage.IsFight() && stage.id <= stage_id)
            role.GetRole().stages[stage.id] = {.id = stage.id, .break_level = stars - 1};
    }
}

// Strong enough for any fight of the first pages.
inline void MakeStrong(server::Player& role) {
    role.Info().level = 30;
    role.Info().hero_level = 200;
    role.Info().stamina = 400;
}

class AdventureTest : public GameTest {
protected:
    void LoginAt(int stage_id, int stars = 1, int vip_level = 0) {
        Login([=](server::Player& role) {
            MakeStrong(role);
            Reach(role, stage_id, stars);
            role.GetRole().vip_level = vip_level;
        });
    }

    // In long frames, which is quicker.
    void HurryUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 4000 && !done(); ++frame) Step(0.2f);
        if (!done()) throw std::runtime_error("waited in vain; shown: " + testing::PrintToString(ShownTexts()));
    }
    bool TopBoxIs(VQBox::EBOX_TYPE type) const { return TopBox() && TopBox()->GetType() == type; }
    VQScene::CSceneFight* FightBox() const {
        const auto boxes = NodesOf<VQScene::CSceneFight>();
        return boxes.empty() ? nullptr : boxes.back();
    }

    // A new player in the first chapter, at the talk that the guide has led to.
    void GuideToTheFirstTalk() {
        Login([](server::Player& role) {
            role.Info().task_id = guide_task::kFirstStage;
            role.Info().team[0] = role.GetRole().cards.begin()->first;
        });
        for (int step = 0; step < 3; ++step) {
            HurryUntil([&] { return GuideTarget() != nullptr; });
            TapGuide();
        }
    }

    void HearOut() {
        while (TopBoxIs(VQBox::EBOX_TYPE::kNpcDialog)) TapAt({320, 500});
    }
    void AwaitResult() {
        HurryUntil([this] { return FightBox() && FightBox()->IsResultShown(); });
        HearOut();
    }
    void FightToTheResult() {
        HurryUntil([this] { return FightBox() && (FightBox()->AwaitsPlayer() || FightBox()->IsResultShown()); });
        if (!FightBox()->IsResultShown()) Tap("自动");
        AwaitResult();
    }
    // Until the stars have landed.
    void FightToTheEnd() {
        FightToTheResult();
        Tap("确定");
        Wait(2.5f);
    }
    void AwaitRewards() {
        HurryUntil([this] { return !TopBox(); });
    }

    // A row of the list by its name.
    engine::Node* Row(std::string_view name) const {
        engine::Node* label = FindText(name, ScreenRoot());
        if (!label) throw std::runtime_error("no row " + std::string(name));
        return label->parent();
    }
    void TapInRow(std::string_view name, int button) { Tap({100, button}, Row(name)); }
};

}  // namespace test
