/*
 * Shows two lists of players, friends and applicants, by moving and refilling a small pool of row
 * nodes instead of keeping a node for each player. EnterList builds the layout, the pool and the
 * places in that order; from then on Update refills the rows from the scroll offset. A place holds
 * just an id and a height, so names and levels are read from the model at every fill. When a
 * message may have changed the model, the derived screens let the base handle it first and rebuild
 * the places afterwards.
 */
#include "scenes/social/friend_lists.h"

#include "state/back_friend.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;

namespace {

namespace tag {
constexpr int kMenu = 100;  // Of the tabs in the root, and of the buttons in a row.
constexpr int kList = 200;
constexpr int kNobody = 700;
constexpr int kFirstTab = 100101;
constexpr int kSecondTab = 100102;

// In a row.
constexpr int kName = 200;
constexpr int kLevel = 201;
constexpr int kDecline = 100101;
constexpr int kTakeOn = 100102;
}  // namespace tag

// One row may be cut off at each end of the view.
constexpr int kSpareRows = 2;

// Each instantiation is a plain function, so it fits the bare function pointers in Setup. Request
// needs a member named id.
template <class Request>
void SendAbout(int id) {
    CSceneBase::SendData(Request{.id = id});
}

}  // namespace

// --- What both lists share ---

void PlayerListScreen::EnterList(const EnterData& data, const Setup& setup) {
    root_ = AddLayout(setup.layout);
    InitMenuItemEx(Child(root_, tag::kMenu), tag::kFirstTab, setup.first_tab);
    InitMenuItemEx(Child(root_, tag::kMenu), tag::kSecondTab, setup.second_tab);
    view_ = InitScrollView(root_, tag::kList);
    if (view_) view_->setDirection(engine::ScrollView::Direction::kVertical);
    // The row height is a divisor in WholeRowsInView and FillRows, so a layout without height must
    // not bring it to zero. MakePool and RebuildPositions both need it set.
    row_height_ = std::max(1.f, GetLYOISize(setup.row_layout).height);
    MakePool(setup);
    RebuildPositions();

    CSceneMainBase::Enter(data);
    SetTopVisible(false);
}

int PlayerListScreen::Update() {
    if (!CSceneMainBase::Update()) return 0;
    FillRows();
    return 1;
}

int PlayerListScreen::OnKeyBack() {
    EnterSceneMain();
    return 1;
}

// Rounds down: a view 500 high with rows of 120 holds 4. It reads view_ unchecked, so callers test
// that first.
int PlayerListScreen::WholeRowsInView() const {
    return static_cast<int>(view_->contentSize().height / row_height_);
}

void PlayerListScreen::MakePool(const Setup& setup) {
    pool_.clear();
    for (int index = 0; view_ && index < WholeRowsInView() + kSpareRows; ++index) {
        Node* row = GetLYOINode(setup.row_layout);
        if (!row) return;
        // The anchor is the top left corner because a place stores the height of the row's top.
        row->setAnchor({0, 1});
        view_->container()->addChild(row);
        pool_.push_back({.node = row});
        Node* menu = Child(row, tag::kMenu);
        // The handlers keep the row's index, not a player's id, because scrolling hands the row to
        // other players; the id is looked up at the tap. An index also stays valid when pool_
        // reallocates while it grows.
        InitMenuItemEx(menu, tag::kDecline, [this, index, send = setup.decline] { send(pool_[index].id); });
        InitMenuItemEx(menu, tag::kTakeOn, [this, index, send = setup.take_on] { send(pool_[index].id); });
    }
}

void PlayerListScreen::RebuildPositions() {
    places_.clear();
    if (!view_) return;
    const auto& players = Players().GetMapData();
    const engine::Size view = view_->contentSize();
    // The content is at least as high as the view, so that a short list still begins at the top.
    // With rows of 120 in a view of 500, two players get their tops at 500 and 380; ten players
    // make it 1200 high, with tops from 1200 down to 120.
    const float height = std::max(view.height, row_height_ * players.size());
    for (const auto& [id, player] : players) places_.push_back({id, height - row_height_ * places_.size()});
    view_->container()->setContentSize({view.width, height});
    view_->setContentOffset({0, view_->minContainerOffset().y});
    VisableNode(root_, tag::kNobody, players.empty());
    FillRows();
}

void PlayerListScreen::FillRows() {
    if (!view_) return;
    const float scrolled = view_->contentOffset().y - view_->minContainerOffset().y;
    // Scrolled by 250 with rows of 120, the first pool row shows place 2, the next one place 3,
    // and so on. Rows beyond the last place are hidden but stay in the pool.
    for (auto index = static_cast<size_t>(scrolled / row_height_); _ITEMUIDATA & row : pool_) {
        row.node->setVisible(index < places_.size());
        if (index < places_.size()) FillRow(row, places_[index]);
        ++index;
    }
}

void PlayerListScreen::FillRow(_ITEMUIDATA& row, const _FRIENDDATA& place) const {
    row.node->setPosition({0, place.y});
    const _FRIEND* player = Players().GetData(place.id);
    // The id and the labels are set together after this check, so that the buttons act on the
    // player whose name the row shows.
    if (!player) return;
    row.id = place.id;
    SetLabelString(row.node, tag::kName, player->name);
    SetLabelNumber(row.node, tag::kLevel, player->level);
}

// --- The friends ---

const VQBack::PlayerList& CSceneSocial::Players() const {
    return GetBackFriend();
}

int CSceneSocial::Enter(const EnterData& data) {
    EnterList(data, {.layout = "friendLayer",
                     .row_layout = "friendItemLayer",
                     .first_tab = EnterSceneSocialAdd,
                     .second_tab = EnterSceneSocialApply,
                     .decline = SendAbout<MSG_DEL_FRIEND>,
                     .take_on = SendAbout<MSG_FIGHT_FRIEND>});
    // The fight is given the list's root, so EnterList has to come first. OnBoxData brings the
    // bottom bar back when the fight's box has closed.
    fight_.Enter(Root(), {.on_covered = [this] { SetBottomVisible(false); }});
    return 1;
}

int CSceneSocial::Leave() {
    fight_.Leave();
    return PlayerListScreen::Leave();
}

int CSceneSocial::Update() {
    if (!PlayerListScreen::Update()) return 0;
    fight_.Update();
    return 1;
}

// The fight has first claim on a message; one that it takes does not reach the base.
int CSceneSocial::OnGameData(Frame frame) {
    return fight_.Take(frame) ? 1 : PlayerListScreen::OnGameData(frame);
}

void CSceneSocial::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    if (box.GetType() != VQBox::EBOX_TYPE::kFight) return PlayerListScreen::OnBoxData(box, code, data);
    if (fight_.HasClosed(box, code)) SetBottomVisible(true);
}

int CSceneSocial::OnRecvFriendInfoR(const MSG_FRIEND_INFO_R& msg) {
    PlayerListScreen::OnRecvFriendInfoR(msg);
    RebuildPositions();
    return 1;
}

int CSceneSocial::OnRecvFriendAddR(const MSG_ADD_FRIEND_R& msg) {
    PlayerListScreen::OnRecvFriendAddR(msg);
    // A rebuild scrolls to the top, so a failed request leaves the list where the player had it.
    if (msg.result == kSuccess) RebuildPositions();
    return 1;
}

int CSceneSocial::OnRecvFriendDelR(const MSG_DEL_FRIEND_R& msg) {
    PlayerListScreen::OnRecvFriendDelR(msg);
    if (msg.result == kSuccess) RebuildPositions();
    return 1;
}

int CSceneSocial::OnRecvFriendUpdateR(const MSG_UPDATE_FRIEND_R& msg) {
    PlayerListScreen::OnRecvFriendUpdateR(msg);
    RebuildPositions();
    return 1;
}

// --- The applications ---

const VQBack::PlayerList& CSceneSocialApply::Players() const {
    return GetBackFriendInfo();
}

int CSceneSocialApply::Enter(const EnterData& data) {
    EnterList(data, {.layout = "applyLayer",
                     .row_layout = "applyItemLayer",
                     .first_tab = EnterSceneSocial,
                     .second_tab = EnterSceneSocialAdd,
                     .decline = SendAbout<MSG_REFUSE_FRIEND>,
                     .take_on = SendAbout<MSG_ACCEPT_FRIEND>});
    return 1;
}

int CSceneSocialApply::OnGameData(Frame frame) {
    using enum MsgId;
    constexpr std::array kChanges{kFriendInfoInfoR, kAddFriendInfoR, kDelFriendInfoR, kUpdateFriendInfoR};
    // Worked out from the id up front, while the rebuild waits until the base has dealt with the
    // message.
    const bool changes_list = std::ranges::count(kChanges, frame.Id()) > 0;
    const int result = PlayerListScreen::OnGameData(frame);
    if (changes_list) RebuildPositions();
    return result;
}

}  // namespace VQScene
