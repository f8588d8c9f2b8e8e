// A player of the arena, and the tags and steps that its tests share.
#pragma once

#include "scenes/battle/scene_fight.h"
#include "support/game_test.h"
#include "support/tour.h"

namespace test {

namespace tag {
constexpr int kFoesTab = 101;
constexpr int kExchangeTab = 102;
constexpr int kList = 600;
constexpr int kStanding = 601;
constexpr int kGift = 103;
constexpr int kBuy = 104;
constexpr int kResting = 105;
constexpr int kRankList = 106;
constexpr int kOwnRank = 400;
constexpr int kFightsLeft = 401;
constexpr int kCooldown = 402;

// In a row.
constexpr int kButton = 100;
constexpr int kName = 400;
constexpr int kRank = 402;
}  // namespace tag

// Below the two hundred robots.
inline constexpr int kNewcomerRank = 201;

// Strong enough for any robot near the foot of the ladder.
inline void MakeChampion(server::Player& role) {
    MakeVeteran(role);
    role.Info().hero_level = 60;
    for (const int id : role.Info().team) {
        if (id > 0) role.GetRole().cards[id].level = 60;
    }
}

// Of age for the arena, and no more.
inline void MakeNovice(server::Player& role) {
    role.Info().level = 10;
}

class ArenaTest : public GameTest {
protected:
    void TapMatchPlacard() { Tap(FindAll({100, 1}).at(0)); }

    void OpenMatch(const RoleEdit& prepare = MakeChampion) {
        Login(prepare);
        Tap("竞技");
        TapMatchPlacard();
        ASSERT_EQ(Screen(), ES_ATHLETICS_JHPW_PWS);
    }

    // The rows in view, from the top.
    std::vector<engine::Node*> Rows() const {
        std::vector<engine::Node*> rows;
        for (engine::Node* name : FindAll({tag::kName}, Find({tag::kList}, ScreenRoot()))) {
            if (dynamic_cast<engine::Label*>(name)) rows.push_back(name->parent());
        }
        return rows;
    }

    std::vector<std::string> Column(int label_tag) const {
        std::vector<std::string> texts;
        for (engine::Node* row : Rows()) texts.push_back(row->child<engine::Label>(label_tag)->text());
        return texts;
    }

    void ScrollToEnd() { NodesOf<VQUi::CVQTableView>().at(0)->setContentOffset({}); }

    std::string Standing(int label_tag) const { return TextOf({tag::kStanding, label_tag}, ScreenRoot()); }

    void WatchFight() {
        for (int step = 0; step < 4000; ++step) {
            const auto* box = TopBox<VQScene::CSceneFight>();
            if (box && box->IsResultShown()) return Settle();
            Step(0.25f);
        }
        FAIL() << "the fight has no result";
    }
};

}  // namespace test
