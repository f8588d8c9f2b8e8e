/*
 * Decides whether a role may take a name, and draws random names by the same test. The checks run
 * in a fixed order and stop at the first failure, so the database is asked last, and only about
 * names that have passed the in-memory ones.
 */
#include "server/role_names.h"

#include <algorithm>

#include "data/arena_tables.h"
#include "data/data_manager.h"
#include "data/text_tables.h"
#include "lib/gbk.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kPlainTries = 20;
constexpr int kTries = 40;
constexpr int kSuffixes = 10000;

bool IsWellFormed(std::string_view name) {
    // Bytes from 0x80 up are parts of multi-byte UTF-8 characters, so they pass here; the
    // conversion to GBK judges the characters themselves.
    const auto allowed = [](unsigned char byte) { return byte >= 0x80 || std::isalnum(byte) || byte == '`'; };
    const Conversion gbk = UTF82ASCII(name);
    return gbk && !gbk.text.empty() && gbk.text.size() <= VQData::CDataUserName::kMaxGbkBytes &&
           std::ranges::all_of(name, allowed);
}

}  // namespace

bool IsFreeName(World& world, std::string_view name) {
    const VQData::Tables& tables = world.Tables();
    return IsWellFormed(name) && !tables.sensitive_words->HasWordIn(name) && !tables.robots->GetDataByNick(name) &&
           !world.Store().IdOfName(name);
}

std::string RandomFreeName(World& world, bool woman) {
    std::string name;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        name = world.Tables().names->RandName(woman, world.Random()).value_or("少侠");
        // Attempts 0 to 19 use plain names; from attempt 20 a number drawn below 10000 is
        // appended.
        if (attempt >= kPlainTries) name += std::to_string(world.Random().Below(kSuffixes));
        if (IsFreeName(world, name)) break;
    }
    return name;
}

}  // namespace server
