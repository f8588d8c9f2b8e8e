/*
 * Shows the arena's ranking with the player's own line, and hosts a fight on the same screen.
 * Entering sends the request; the reply fills `places_` with bare ranks, and later messages,
 * matched by id, add each player's name and level. Rows are drawn from `places_`, so a change
 * there needs a reload or an update of the row to be seen. Incoming frames are offered to the
 * fight first, then to the two handlers of the list, and last to the base.
 */
#include "scenes/arena/rank_list.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kArenaTab = 100;
constexpr int kList = 600;
constexpr int kBack = 1000;

// In a row, and for the player's own line in the root.
constexpr int kName = 400;
constexpr int kLevel = 401;
constexpr int kRank = 402;

// In a row.
constexpr int kFight = 100;
constexpr int kFightCaption = 200;
constexpr int kFirstMedal = 201;
constexpr int kPlainMark = 204;
}  // namespace tag

constexpr int kMedals = 3;

}  // namespace

int CSceneAthleticsPaihangBase::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    root_ = AddLayout("athleticsJHRankLayer");
    InitButton(root_, tag::kBack, EnterAthleticsJhpwPws);
    InitButton(root_, tag::kArenaTab, EnterAthleticsPaihangPws);
    table_ = VQUi::PlaceTable(root_, tag::kList, this);
    ShowOwnLine();
    return 1;
}

int CSceneAthleticsPaihangBase::Update() {
    if (!CSceneBase::Update()) return 0;
    // Drawn again on every update, so a new level or rank shows without a message handler of its
    // own.
    ShowOwnLine();
    return 1;
}

void CSceneAthleticsPaihangBase::ShowOwnLine() const {
    SetLabelString(root_, tag::kName, GetUserInfo().name);
    SetLabelNumber(root_, tag::kLevel, GetUserInfo().level);
    SetLabelNumber(root_, tag::kRank, GetFightAddPvpR().rank);
}

int CSceneAthleticsPaihangPws::Enter(const EnterData& data) {
    // Must come before the base places the table, which takes its row count from `places_`;
    // otherwise rows of the last visit could show until the reply arrives.
    places_.clear();
    CSceneAthleticsPaihangBase::Enter(data);
    EnableButton(root_, tag::kArenaTab, false);
    fight_.Enter(root_);
    SendData(MSG_FIGHT_GET_RANK{});
    return 1;
}

int CSceneAthleticsPaihangPws::Leave() {
    fight_.Leave();
    return CSceneAthleticsPaihangBase::Leave();
}

int CSceneAthleticsPaihangPws::Update() {
    if (!CSceneAthleticsPaihangBase::Update()) return 0;
    fight_.Update();
    return 1;
}

engine::TableCell* CSceneAthleticsPaihangPws::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    const auto& [entry, player] = places_[index];
    VQUi::LayoutCell* cell = table.CellWithLayout("athleticsJHRankItemLayer");
    engine::Node* row = cell->Root();
    SetLabelString(row, tag::kName, player.name);
    // Until the player's message arrives the id is not positive, and the level stays blank instead
    // of showing a number that nobody sent.
    SetLabelString(row, tag::kLevel, player.id > 0 ? std::to_string(player.level) : "");
    SetLabelNumber(row, tag::kRank, entry.rank);
    VisableNode(row, tag::kRank, entry.rank > kMedals);
    // Ranks 1 to 3 keep a number of their own, and all later ones share 4, which matches the four
    // tags from the first medal to the plain mark. Rank 2 gives 2; rank 57 gives 4, and its number
    // is shown as well.
    SetColor(row, tag::kFirstMedal, tag::kPlainMark, std::clamp(entry.rank.Get(), 0, kMedals + 1));

    // Challenges are made from the fight lists; here the button stays out of sight.
    InitButton(row, tag::kFight, [this, id = player.id] { OnClickedBtnFight(id); });
    EnableButton(row, tag::kFight, player.id != GetUserInfo().id);
    VisableNode(row, tag::kFight, false);
    VisableNode(row, tag::kFightCaption, false);
    return cell;
}

void CSceneAthleticsPaihangPws::OnClickedBtnFight(int player_id) {
    if (player_id > 0) SendData(MSG_FIGHT_PVP{.target_id = player_id});
}

int CSceneAthleticsPaihangPws::OnGameData(Frame frame) {
    if (fight_.Take(frame)) return 1;
    if (frame.Id() == MsgId::kFightGetRankR) return frame.PassTo(this, &CSceneAthleticsPaihangPws::OnRecvRankR);
    if (frame.Id() == MsgId::kFightRankPlayerR) {
        return frame.PassTo(this, &CSceneAthleticsPaihangPws::OnRecvRankPlayerR);
    }
    return CSceneAthleticsPaihangBase::OnGameData(frame);
}

int CSceneAthleticsPaihangPws::OnRecvAddPvpR(const MSG_FIGHT_ADD_PVP_R& msg) {
    // The base handles the message before the fight shows its result, and the base's answer is the
    // one returned.
    const int kept = CSceneAthleticsPaihangBase::OnRecvAddPvpR(msg);
    fight_.ShowPvpResult();
    return kept;
}

int CSceneAthleticsPaihangPws::OnRecvRankR(const MSG_FIGHT_GET_RANK_R& msg) {
    places_.clear();
    for (const RankEntry& entry : msg.entries) places_.push_back({.entry = entry});
    if (table_) table_->reloadData();
    return 1;
}

int CSceneAthleticsPaihangPws::OnRecvRankPlayerR(const MSG_FIGHT_RANK_PLAYER_R& msg) {
    const auto place = std::ranges::find_if(places_, [&](const Place& other) { return other.entry.id == msg.id; });
    // A player who is not in the current list is ignored, yet the message counts as handled.
    if (place == places_.end()) return 1;
    place->player = msg;
    const int index = static_cast<int>(place - places_.begin());
    // A row without a cell needs no redraw: the data is already stored, and the row is drawn from
    // it when the table next asks for its cell.
    if (table_ && table_->cellAtIndex(index)) table_->updateCellAtIndex(index);
    return 1;
}

}  // namespace VQScene
