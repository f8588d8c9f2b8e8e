#include "data/stage_tables.h"

#include <algorithm>

#include "data/row_reader.h"
#include "data/saturate.h"

namespace VQData {
namespace {

void ReadMembers(RowReader& in, Opponent& opponent) {
    using Member = Opponent::Member;
    in.Group(opponent.members, &Member::card_id, &Member::level, &Member::count);
}

// A number that a cell lacks stays 0.
ActionModuleRow::Moment ParseMoment(std::string_view date, std::string_view time) {
    ActionModuleRow::Moment moment;
    VQLib::ParseTriple(date, '/', moment.month, moment.day, moment.year);
    VQLib::ParseTriple(time, ':', moment.time.hours, moment.time.minutes, moment.time.seconds);
    return moment;
}

}  // namespace

bool CDataFightMapTitle::Load(RowReader& in) {
    return in.IntoList(rows_, [&](ChapterRow& row) {
        in.Cells(kSpareText, row.number, row.type, kSpare, row.label, row.name, row.break_reward_text,
                 row.pass_reward_text, row.story);
        in.Group(row.reward_icons);
        in.Cells(row.pass_card_id, row.break_card_id);
        in.Last(row.pass_stamina);
    });
}

const ChapterRow* CDataFightMapTitle::GetData(int number) const {
    return FirstWhere([&](const ChapterRow& row) { return row.type == ChapterRow::kNormal && row.number == number; });
}

bool CDataFightMapTitle::IsSpecialMap(int key) const {
    const ChapterRow* row = GetDataByKey(key);
    return row && row->type == ChapterRow::kSpecial;
}

int CDataFightMapTitle::IsSpecialMapCanEnter(int key) const {
    const ChapterRow* row = GetDataByKey(key);
    return row ? row->number : 0;
}

int CDataFightMapTitle::GetKeyByFightId(int number) const {
    const ChapterRow* row = GetData(number);
    return row ? static_cast<int>(row - rows_.data()) : 0;
}

bool CDataFightMap::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](StageRow& row) {
        in.Cells(row.chapter_number, kSpareText, row.type, row.id, row.name, row.unlock_stage, kSpare);
        in.Group(row.opponents);
        in.Cells(kSpareText, row.description, row.daily_income, row.daily_limit, row.stamina, row.dialogue_id,
                 row.win_dialogue_id);
        in.Last(row.gift_id);
        in.Require(CheckType(row.type), "CDataFightMap() CheckType error");
        in.Require(row.id == GetSize() + 1, "CDataFightMap() %d != %d", row.id, GetSize() + 1);
    });
}

bool CDataFightMap::CheckType(int type) {
    return type == StageRow::kFight || type == StageRow::kBox || type == StageRow::kReward || type == StageRow::kElite;
}

int CDataFightMap::GetFightNodeNum(int chapter_number) const {
    if (!Numbered(chapter_number)) return 0;
    int fights = 0;
    auto stage = std::ranges::find(rows_, chapter_number, &StageRow::chapter_number);
    for (; stage != rows_.end() && stage->chapter_number == chapter_number; ++stage) {
        if (stage->IsFight()) ++fights;
    }
    return fights;
}

bool CDataFightMap::Link(const CDataFightMapTitle& chapters) {
    for (StageRow& stage : rows_) {
        stage.chapter = chapters.GetData(stage.chapter_number);
        if (!stage.chapter) {
            G_LOGERROR("CDataFightMap::Link(%d,%d) error", stage.id, stage.chapter_number);
            return false;
        }
    }
    return true;
}

bool CDataFightNPC::Load(RowReader& in) {
    return in.IntoMap(rows_, &OpponentRow::id, [&](OpponentRow& row) {
        in.Cells(row.id, row.card_id, row.hp, row.level, row.silver, row.experience, row.chess_pieces, row.inner_energy,
                 row.drop_item_id, kSpare);
        ReadMembers(in, row);
    });
}

bool CDataPveFirstMsg::Load(RowReader& in) {
    return in.IntoMap(rows_, &PageRewardRow::id, [&](PageRewardRow& row) {
        in.Cells(row.id, row.gift_id, row.chapter_number, kSpare, row.speech, row.title, row.card_id, kSpare);
    });
}

const PageRewardRow* CDataPveFirstMsg::GetDataBySectionId(int chapter_number) const {
    return FirstWhere([&](const PageRewardRow& row) { return row.chapter_number == chapter_number; });
}

bool CDataGKTanSuo::Load(RowReader& in) {
    const auto read = [&](auto&& field, const char* name) {
        in.Cells(field);
        if (!in.IsReadable()) G_LOGERROR("read (explore.csv) %s failed", name);
        return in.IsReadable();
    };
    in.BeginRow();
    if (!in.IsReadable()) {
        G_LOGERROR("read (explore.csv) failed");
        return false;
    }
    float elite = 0;
    float normal = 0;
    if (!(read(row_.stamina, "nPower") && read(elite, "nBossElite") && read(normal, "nBossNormal") &&
          read(kSpareFloat, "nGKReward") && read(row_.cooldown_seconds, "nCDTimer") &&
          read(row_.lifetime_seconds, "nLiveTime") && read(row_.type, "nType"))) {
        return false;
    }
    const int elite_threshold = Truncate(elite * kCertain);
    row_.thresholds = {elite_threshold, Sum(elite_threshold, Truncate(normal * kCertain)), kCertain};
    G_LOGERROR("explore ok");
    return true;
}

bool CDataGKReward::Load(RowReader& in) {
    using Chance = ExploreRewardRow::Chance;
    return in.IntoMap(rows_, &ExploreRewardRow::id, [&](ExploreRewardRow& row) {
        in.Cells(row.id);
        in.Group(row.items, &Chance::weight, &Chance::id, &Chance::count);
        in.Group(row.cards, &Chance::weight, &Chance::id, &Chance::count);
        in.Last(kSpare * 6);
    });
}

bool CDataActionModule::Load(RowReader& in) {
    return in.IntoMap(rows_, &ActionModuleRow::id, [&](ActionModuleRow& row) {
        std::string start_time, end_time, start_date, end_date;
        in.Cells(row.id, row.kind, row.target_id, start_time, end_time, start_date);
        in.Last(end_date);
        row.start = ParseMoment(start_date, start_time);
        row.end = ParseMoment(end_date, end_time);
    });
}

int TowerRow::ResetPrice(int resets_used) const {
    const float price = static_cast<float>(reset_price) + static_cast<float>(resets_used) * reset_price_step;
    return std::min(reset_price_cap, Truncate(price));
}

bool CDataTowerTitle::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](TowerRow& row) {
        in.Cells(row.id, row.clear_gift_id, row.name, row.reset_limit, row.reset_price, row.reset_price_step);
        in.Last(row.reset_price_cap);
    });
}

const TowerRow* CDataTowerTitle::GetData(int id) const {
    return FirstWhere([&](const TowerRow& row) { return row.id == id; });
}

bool CDataTowerNode::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](TowerFloorRow& row) {
        in.Cells(row.tower_id, row.floor, kSpareText, row.name, row.description, row.card_id, row.dialogue_id,
                 row.level, row.hp, row.chess_pieces, row.inner_energy, row.silver, row.experience, kSpare,
                 row.drop_item_id, row.stamina);
        ReadMembers(in, row);
    });
}

const TowerFloorRow* CDataTowerNode::GetData(int tower_id, int floor) const {
    return FirstWhere([&](const TowerFloorRow& row) { return row.tower_id == tower_id && row.floor == floor; });
}

int CDataTowerNode::GetTowerAllPowerNeed(int tower_id) const {
    int stamina = 0;
    for (const TowerFloorRow& row : rows_) {
        if (row.tower_id == tower_id) stamina = Sum(stamina, row.stamina);
    }
    return stamina;
}

}  // namespace VQData
