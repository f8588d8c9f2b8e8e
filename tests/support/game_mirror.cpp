// Comparing the client's mirror of the player with the role on the servers.
#include <cstring>

#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_gk_info.h"
#include "state/back_item.h"
#include "state/back_mail.h"
#include "state/back_patch.h"
#include "state/back_vip.h"
#include "state/back_wulinpu.h"
#include "support/game.h"

namespace test {

using namespace VQMSG;

namespace {

using Differences = std::vector<std::string>;

// Compares raw bytes, padding and whatever follows the end of a string included, so two records
// agree only when they were filled alike.
template <class Record>
bool Same(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// All but the clocks, which the client stamps itself.
void CompareRecords(const _DBINFO& client, const _DBINFO& server, Differences& differences) {
    // Takes a pointer to member, so one lambda serves fields of every type. The name is only for
    // the report.
    const auto compare = [&]<class Field>(std::string_view name, Field _DBINFO::*field) {
        if (Same(client.*field, server.*field)) return;
        // Numbers are reported with both values, the client's first: "gold is 400, not 500".
        // Arrays and structures cannot be printed that way and are only said to differ.
        if constexpr (std::is_convertible_v<Field, int64_t>) {
            differences.push_back(fmt::format("{} is {}, not {}", name, client.*field, server.*field));
        } else {
            differences.push_back(fmt::format("{} differs", name));
        }
    };
// Makes the reported name and the member pointer from the same word, so the two cannot drift
// apart.
#define COMPARE(field) compare(#field, &_DBINFO::field)
    // A field is compared only if it is listed here, so a new one in `_DBINFO` has to be added by
    // hand.
    COMPARE(id), COMPARE(name), COMPARE(woman), COMPARE(job), COMPARE(task_id), COMPARE(recharge_total);
    COMPARE(level), COMPARE(exp), COMPARE(silver), COMPARE(gold), COMPARE(stamina), COMPARE(meal_time);
    COMPARE(hero_level), COMPARE(hero_exp), COMPARE(meridian_level), COMPARE(hero_books), COMPARE(team);
    COMPARE(stage_id), COMPARE(travel_cell), COMPARE(travels_today), COMPARE(chess_progress), COMPARE(arena);
    COMPARE(recruit_level), COMPARE(recruit_points), COMPARE(recruits), COMPARE(recruit_rewards);
    COMPARE(purchases_today), COMPARE(daily_income_waiting), COMPARE(month_card), COMPARE(seven_days);
#undef COMPARE
}

template <class Model, class Record>
void CompareModel(std::string_view kind, const Model& client, const std::map<int, Record>& server,
                  Differences& differences) {
    // The first pass finds records that the client lacks or holds with other content; the second
    // finds those that only the client has.
    for (const auto& [id, record] : server) {
        const Record* mirrored = client.GetData(id);
        if (!mirrored || !Same(*mirrored, record)) {
            differences.push_back(fmt::format("{} {} {}", kind, id, mirrored ? "differs" : "is missing"));
        }
    }
    for (const auto& [id, record] : client.GetMapData()) {
        if (!server.contains(id)) differences.push_back(fmt::format("{} {} is not the role's", kind, id));
    }
}

// A stack that has run out is as good as none.
template <class Model>
void CompareStacks(std::string_view kind, const Model& client, const std::map<int, int>& server,
                   Differences& differences) {
    // Joins both sides by id, the client's count first and the server's second. An id known to one
    // side keeps 0 for the other: three on the client alone read "item 7 counts 3, not 0", while
    // an empty stack there matches none.
    std::map<int, std::pair<int, int>> counts;
    for (const auto& [id, stack] : client.GetMapData()) counts[id].first = stack.count;
    for (const auto& [id, count] : server) counts[id].second = count;
    for (const auto& [id, both] : counts) {
        if (both.first == both.second) continue;
        differences.push_back(fmt::format("{} {} counts {}, not {}", kind, id, both.first, both.second));
    }
}

// Looks in one direction only: an id that the client alone counts as owned is not reported.
void CompareCollection(const VQBack::CBackWuLinPu& client, const std::set<int>& server, Differences& differences) {
    for (int id : server) {
        if (!client.IsCardOwned(id)) differences.push_back(fmt::format("{} is missing from the collection", id));
    }
}

}  // namespace

std::vector<std::string> Game::MirrorDifferences() {
    server::Role role;
    // Copies the role on the servers' thread, so that the comparison can run on this one.
    // `WithRole` then settles, which gives the client the chance to handle what was still on its
    // way.
    WithRole([&role](server::Player& player) { role = player.GetRole(); });

    Differences differences;
    CompareRecords(GetUserInfo(), role.info, differences);
    CompareModel("card", GetBackCard(), role.cards, differences);
    CompareModel("book", GetBackBook(), role.books, differences);
    CompareModel("stage", GetBackGKInfo(), role.stages, differences);
    CompareModel("mail", GetBackMail(), role.mails, differences);
    CompareStacks("item", GetBackItem(), role.items, differences);
    CompareStacks("patch", GetBackPatch(), role.patches, differences);
    CompareCollection(GetBackCardInfo(), role.card_collection, differences);
    CompareCollection(GetBackBookInfo(), role.book_collection, differences);
    if (GetBackVIP().GetVIPLv() != role.vip_level) differences.push_back("the VIP level differs");
    return differences;
}

}  // namespace test
