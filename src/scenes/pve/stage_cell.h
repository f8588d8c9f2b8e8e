// The row that shows an opponent, in a chapter or a tower.
#pragma once

#include <string_view>

#include "ui/ui_helper.h"

namespace VQData {
struct Opponent;
}

namespace VQScene {

namespace cell_layout {
constexpr std::string_view kSmall = "pveItemLayerNew2";
constexpr std::string_view kReward = "pveItemLayerNew3";
constexpr std::string_view kBoss = "pveItemLayerNew4";
constexpr std::string_view kLarge = "pveItemLayerNew5";
}  // namespace cell_layout

namespace cell_tag {
constexpr int kMenu = 100;
constexpr int kChat = 1000;
constexpr int kFight = 1001;
constexpr int kSweepOnce = 1002;
constexpr int kTalk = 1003;
constexpr int kSweepTen = 1004;

constexpr int kFirstStarSocket = 200;
constexpr int kLastStarSocket = 202;
constexpr int kSweepTenHint = 203;
constexpr int kFirstStar = 206;
constexpr int kLastStar = 208;
constexpr int kAllStarsMark = 210;

constexpr int kName = 400;
constexpr int kDescription = 401;
constexpr int kExperience = 402;
constexpr int kSilver = 403;
constexpr int kTurnsLeft = 404;
constexpr int kStamina = 405;
constexpr int kActionCaption = 406;
constexpr int kPower = 407;
constexpr int kFigureCaptions = 408;
constexpr int kSweepOnceCaption = 420;
constexpr int kSweepTenCaption = 421;
}  // namespace cell_tag

// The most stars of the cards, and of the shards, that a win may bring; 0 for none.
struct BestDrops {
    static BestDrops Of(const VQData::Opponent& opponent);
    void Include(BestDrops other);
    void ShowIn(engine::Node* parent) const;

    int card_star = 0;
    int shard_star = 0;
};

// Its head, or in a large cell its figure, and what a win over it gives.
void ShowOpponent(engine::Node* cell, const VQData::Opponent& opponent, bool large);
// The rating of an opponent's whole side.
int GetChapterPower(const VQData::Opponent& opponent);

}  // namespace VQScene
