// What one side brings to a battle, with every value worked out: from a role, an opponent of the tables or a robot.
#pragma once

#include <string>
#include <vector>

namespace VQData {
struct BookRow;
struct Opponent;
struct RobotRow;
struct Tables;
}  // namespace VQData

namespace server {

struct Role;

struct Skill {
    const VQData::BookRow* book = nullptr;  // never null in a lineup
    int level = 0;
};

struct Fighter {
    int card_id = 0;  // 0 for the hero
    int level = 0;
    int sect = 0;
    int star = 0;
    int cost = 0;  // in leader points
    int hp = 0;
    int attack = 0;
    std::vector<Skill> skills;

    bool IsHero() const { return card_id == 0; }
};

struct Lineup {
    std::string name;
    int level = 0;
    int hp = 0;  // of the side itself
    bool woman = false;
    std::vector<Fighter> fighters;
};

// Cards and books without a row are left out.
Lineup LineupOf(const VQData::Tables& tables, const Role& role);
Lineup LineupOf(const VQData::Tables& tables, const VQData::Opponent& opponent);  // a stage's, or a tower floor
Lineup LineupOf(const VQData::Tables& tables, const VQData::RobotRow& robot);

}  // namespace server
