// What belongs to no area: a new role's outfit, the guide's progress, notices, feedback, gift codes and news.
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "lib/clock.h"
#include "net/account_messages.h"
#include "server/area_state.h"
#include "server/loot.h"
#include "server/notices.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

constexpr int kStartingGift = 100;
constexpr int kLevelsBetweenNews = 10;

// Codes must be written in capitals, since Redeem raises the player's letters before the search. A
// code without a last date does not expire.
struct GiftCode {
    std::string_view code;
    Gains gains;
    std::optional<int> last_date;  // YYYYMMDD
};

const std::vector<GiftCode>& GiftCodes() {
    using namespace item_id;
    // Built once, at the first call. Redeem calls this function twice, and its iterator can be
    // compared with end() only because both come from the same vector.
    static const std::vector<GiftCode> codes = {
        {"INKBLADE", {.silver = 20000, .gold = 200, .items = {{kInnerEnergy, 2000}}}},
        {"WUSEQIJU", {.items = {{kPieceBasket, 2}}}},
        {"SHIJIAN1", {.gold = 100}, 20240101},
    };
    return codes;
}

struct RedeemedCodes {
    static constexpr const char* kKey = "gift_codes";
    std::set<std::string> codes;
    SAVED_FIELDS(RedeemedCodes, codes)
};

int Redeem(Player& player, std::string code) {
    using Reply = MSG_REP_CDKEY_EXCHANGE;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and bytes outside ASCII are negative where char is signed.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto gift = std::ranges::find(GiftCodes(), code, &GiftCode::code);
    if (gift == GiftCodes().end()) return Reply::kUnknownCode;
    // The last date itself still counts; the code expires on the day after.
    if (gift->last_date && VQLib::LocalDate(VQLib::Now()) > *gift->last_date) return Reply::kExpired;
    // The code is recorded only after the other checks, so a refused attempt uses nothing up. The
    // insert fails when this player has redeemed the code before.
    if (!StateOf<RedeemedCodes>(player).codes.insert(code).second) return Reply::kAlreadyUsed;
    player.Award(GainKind::kGiftCode, gift->gains);
    return kSuccess;
}

void OnGiftCode(Player& player, const MSG_CDKEY_EXCHANGE& request) {
    player.Send(MSG_REP_CDKEY_EXCHANGE{.result = Redeem(player, std::string(request.code.View()))});
}

void OnSetTask(Player& player, const MSG_SET_TASK_ID& request) {
    const bool accepted = request.task_id >= 0;
    if (accepted) player.Info().task_id = request.task_id;
    // The reply carries the stored task id, so after a refusal the client learns which task still
    // holds, not the one it asked for.
    player.Send(MSG_SET_TASK_ID_R{.result = ResultOf(accepted), .task_id = player.Info().task_id});
}

void OnNotices(Player& player, const MSG_NOTICE_SELECT&) {
    SendNotices([&player](Frame frame) { player.Send(frame); });
}

void OnFeedback(Player& player, const MSG_FEEDBACK& request) {
    // Feedback must name the sender's own role and have some text; anything else is refused and
    // not stored.
    const bool accepted = request.role_id == player.Id() && !request.text.View().empty();
    if (accepted) player.GetWorld().Store().AddFeedback(player.Id(), request.text);
    player.Send(MSG_FEEDBACK_R{.result = ResultOf(accepted)});
}

// One empty body serves the message types that are accepted but need neither an answer nor a
// change of state.
template <Message M>
void TakeWithoutReply(Player&, const M&) {}

// The starting gift holds what the guide needs: a partner, a book, chess pieces and something to train with.
void Outfit(Player& player) {
    player.Grant({.stamina = VQData::CFormula::kBaseStamina});
    // The stamina does not depend on this row: without it, the role merely gets no gift here.
    if (const VQData::GiftRow* gift = player.Tables().gifts->GetData(kStartingGift)) player.Grant(ContentsOf(*gift));
}

void SpreadFame(Player& player) {
    const _DBINFO& info = player.Info();
    // Levels 10 and 20 make news, level 11 does not.
    if (info.level % kLevelsBetweenNews != 0) return;
    player.GetWorld().Broadcast(fmt::format("江湖传闻：{}的修为已达{}级！", info.name.View(), info.level));
}

}  // namespace

void AddSessionRules(Rules& rules) {
    rules.On(OnSetTask);
    rules.On(OnNotices);
    rules.On(OnFeedback);
    rules.On(OnGiftCode);
    rules.On(TakeWithoutReply<MSG_HEART_BEAT>);
    rules.On(TakeWithoutReply<MSG_PVE_PLAY_TIME>);
    rules.On(TakeWithoutReply<MSG_CHESS_PLAY_TIME>);
    rules.new_role.Add(Outfit);
    rules.level_up.Add(SpreadFame);
}

}  // namespace server
