// The companions, their degrees of affection and the pastimes that raise it. No screen shows them.
#pragma once

#include <array>

#include "data/table.h"

namespace VQData {

struct BeautyRow {
    int id = 0;
    std::string name;
    std::string epithet;
    int card_id = 0;
    int player_level = 0;
    std::array<int, 10> bonuses{};  // By degree of affection.
    std::string description;
};

class CDataBeauty : public MapTable<BeautyRow> {
public:
    CDataBeauty() : MapTable("girlds.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct BeautyCharmRow {
    int degree = 0;
    std::string name;
    int lowest_affection = 0;
    int highest_affection = 0;
    std::string greeting;
    std::string farewell;
};

class CDataBeautyType : public ListTable<BeautyCharmRow> {
public:
    CDataBeautyType() : ListTable("girlcharm.csv") {}

    // The degrees cannot be looked up; `Rows` lists them.
    const BeautyCharmRow* GetData(int, int) const { return nullptr; }

private:
    bool Load(RowReader& in) override;
};

struct BeautyPastimeRow {
    int id = 0;
    std::string name;
    int silver = 0;
    int gold = 0;
    int affection = 0;
    int daily_limit = 0;
    int cooldown_seconds = 0;
};

class CDataBeautyChain : public MapTable<BeautyPastimeRow> {
public:
    CDataBeautyChain() : MapTable("girlpeiyu.csv") {}

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
