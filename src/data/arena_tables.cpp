/*
 * Loads the arena's settings, rank rewards and robots, and writes the robots out as an SQL script.
 * The rank tables are lists, one found by position and the other by range, while the robot tables
 * are maps by id. CDataRobot also keeps an index from nick to id, which Load fills along with the
 * rows and Release must empty with them.
 */
#include "data/arena_tables.h"

#include "data/row_reader.h"
#include "lib/files.h"

namespace VQData {
namespace {

// Quotes a text for SQL, doubling each quote and backslash so that neither can end the literal
// early: a'b becomes 'a''b'.
std::string SqlLiteral(std::string_view text) {
    std::string literal = "'";
    for (const char byte : text) {
        if (byte == '\'' || byte == '\\') literal += byte;
        literal += byte;
    }
    return literal + "'";
}

}  // namespace

bool CDataPKInfo::Load(RowReader& in) {
    in.BeginRow();
    in.Cells(kSpare, row_.cooldown_seconds, row_.opens, row_.closes, row_.gift_renews, row_.fights_renew,
             row_.fight_gold_price, row_.win_points, row_.loss_points, row_.win_silver, row_.loss_silver);
    in.Last(kSpare * 3);
    G_LOGERROR(in.IsReadable() ? "athletics.csv ok" : "athletics.csv failed");
    return in.IsReadable();
}

bool CDataPKJiFen::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](RankPointsRow& row) {
        in.Cells(row.rank);
        in.Last(row.points);
        // Ranks must run from 1 without a gap, since GetData finds a row by its number: after two
        // stored rows the next must have rank 3.
        in.Require(row.rank == GetSize() + 1, "CDataPKJiFen() %d != %d", row.rank, GetSize() + 1);
    });
}

bool CDataPaiMingReward::Load(RowReader& in) {
    return in.IntoFilledList(rows_, [&](RankRewardRow& row) {
        in.Cells(row.first_rank, row.last_rank, row.silver, row.gold, row.inner_energy, row.item.id, row.item.count,
                 row.title, row.text);
        in.Last(kSpare * 3);
    });
}

const RankRewardRow* CDataPaiMingReward::GetData(int rank) const {
    // Both ends of a range count, and where ranges overlap the earlier row wins.
    return FirstWhere([&](const RankRewardRow& row) { return row.first_rank <= rank && rank <= row.last_rank; });
}

bool CDataRobotCard::Load(RowReader& in) {
    using Card = RobotCardsRow::Card;
    return in.IntoMap(rows_, &RobotCardsRow::id, [&](RobotCardsRow& row) {
        in.Cells(row.id, kSpareText);
        // Each card takes five cells, in the order of the members listed here.
        in.LastGroup(row.cards, &Card::card_id, &Card::level, &Card::experience, &Card::break_count,
                     &Card::skill_level);
    });
}

bool CDataRobotBook::Load(RowReader& in) {
    using Book = RobotBooksRow::Book;
    return in.IntoMap(rows_, &RobotBooksRow::id, [&](RobotBooksRow& row) {
        in.Cells(row.id, kSpareText);
        in.LastGroup(row.books, &Book::book_id, &Book::level);
    });
}

bool CDataRobot::Load(RowReader& in) {
    return in.IntoMap(rows_, &RobotRow::id, [&](RobotRow& row) {
        in.Cells(row.id, kSpareText, row.nick, row.level, row.sect, row.sex, row.meridian, row.hero_level,
                 row.cards_id);
        in.Last(row.books_id);
        // Stops before a row that could not be read puts its nick into the index.
        if (!in.IsReadable()) return;
        // A nick that is already there, in whatever letter case, keeps its first id and fails the
        // check below.
        const bool is_new = ids_by_nick_.try_emplace(row.nick, row.id).second;
        in.Require(is_new, "robots = error, id = %d, nick = %s", row.id, row.nick.c_str());
    });
}

const RobotRow* CDataRobot::GetDataByNick(std::string_view nick) const {
    const auto found = ids_by_nick_.find(nick);
    return found == ids_by_nick_.end() ? nullptr : GetData(found->second);
}

bool CDataRobot::Out(const std::filesystem::path& path) const {
    // The procedure also takes eight cards of five numbers and four books of two, which a robot does not hold itself.
    constexpr int kUnusedArguments = 8 * 5 + 4 * 2;
    std::string script;
    for (const auto& [id, row] : rows_) {
        script += fmt::format("call sp_robot_add({},{},{},{},{},{},{}", id, SqlLiteral(row.nick), row.level, row.sect,
                              row.sex, row.meridian, row.hero_level);
        // Seven real arguments and 48 zeros make up the 55 of each call.
        for (int i = 0; i < kUnusedArguments; ++i) script += ",0";
        script += ");\r\n";
    }
    // The second attempt runs only if the first one fails.
    return VQLib::WriteFileAtomically(path, script) || VQLib::WriteFileAtomically(path, script);
}

void CDataRobot::Release() {
    MapTable::Release();
    // Nicks left behind would make the next Load take the same robots for duplicates.
    ids_by_nick_.clear();
}

}  // namespace VQData
