/*
 * Fills the entrance's table and asks the server for the player's standing. The first placard is
 * drawn with the rank held so far, and the answer to the request draws it again through ShowRank.
 */
#include "scenes/arena/arena_entrance.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kList = 600;

// In a placard.
constexpr int kMenu = 100;
constexpr int kGo = 1;
constexpr int kRank = 400;
constexpr int kPicture = 1001;
}  // namespace tag

constexpr int kMatchRow = 0;
constexpr int kClosedRow = 1;

}  // namespace

int CSceneAthleticsMain::Enter(const EnterData& data) {
    engine::Node* root = AddLayout("athleticsNewLayer1");
    CSceneMainBase::Enter(data);
    SetTopVisible(false);
    VQUi::PlaceTable(root, tag::kList, this)->reloadData();

    SendData(MSG_FIGHT_ADD_PVP{});
    SetOneTouchEnable(ES_ATHLETICS_MAIN, false);
    SetChangeSceneFinish();
    return 1;
}

int CSceneAthleticsMain::OnRecvAddPvpR(const MSG_FIGHT_ADD_PVP_R& msg) {
    // ShowRank reads the standing through GetFightAddPvpR and not from msg, so the base handler
    // must take the message first.
    const int kept = CSceneMainBase::OnRecvAddPvpR(msg);
    ShowRank();
    return kept;
}

engine::TableCell* CSceneAthleticsMain::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout(fmt::format("athleticsNewItemLayer{}", index + 1));
    engine::Node* placard = cell->Root();
    if (index == kMatchRow) {
        // Kept for ShowRank, which runs again when the answer comes; it must be set before the
        // call below.
        match_placard_ = placard;
        InitMenuItemEx(Child(placard, tag::kMenu), tag::kGo, EnterAthleticsJhpwPws);
        ShowRank();
    } else if (index == kClosedRow) {
        // This placard stays in view, but grey and with its button off.
        EnableMenuItem(Child(placard, tag::kMenu), tag::kGo, false);
        SetNodeGray(Child(placard, tag::kPicture));
    }
    return cell;
}

void CSceneAthleticsMain::ShowRank() const {
    SetLabelNumber(match_placard_, tag::kRank, GetFightAddPvpR().rank);
}

}  // namespace VQScene
