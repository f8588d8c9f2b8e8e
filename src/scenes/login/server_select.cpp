/*
 * Fills two scrolling views with one row per server; tapping a row stores that server's id and
 * returns to the login screen. Update measures every frame how far each view has been dragged, and
 * Select reads that measure to ignore a tap that was really a scroll.
 */
#include "scenes/login/server_select.h"

#include <algorithm>

#include "scenes/login/title_layout.h"
#include "sdk/share_sdk.h"
#include "state/info_login.h"
#include "state/player.h"

namespace VQScene {
namespace {

using VQMSG::ServerInfo;

namespace tag {
constexpr int kRecent = 100;
constexpr int kAll = 101;
// In a row.
constexpr int kChoose = 100;
constexpr int kName = 200;
}  // namespace tag

constexpr std::string_view kRowLayout = "selectgameareaIterLayer";
constexpr float kRowGap = 4;
constexpr float kShortestDrag = 10;

}  // namespace

int CSceneLoginServerSel::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    engine::Node* root = AddLayout("selectgameareaLayer1");
    AddDriftingMist(root);

    const VQObj::CInfoLogin& info = GetLoginInfo();
    // Rows are placed from the bottom up, so the later entry stands higher. Select writes id 0,
    // which puts the latest choice on top.
    const ServerInfo* recent[] = {info.GetSvrInfoById(info.GetLoginServerId1()),
                                  info.GetSvrInfoById(info.GetLoginServerId0())};
    Fill(recent_, root, tag::kRecent, recent);

    std::vector<const ServerInfo*> listed;
    for (const ServerInfo& server : info.GetServers()) {
        // For a player who is not on the white list such a server becomes a null, so the rows
        // around it keep their places.
        listed.push_back(!server.white_list_only || GetPlayer().IsWhiteListUser() ? &server : nullptr);
    }
    Fill(all_, root, tag::kAll, listed);
    return 1;
}

int CSceneLoginServerSel::Update() {
    recent_.WatchDrag();
    all_.WatchDrag();
    return CSceneBase::Update();
}

void CSceneLoginServerSel::Fill(List& list, engine::Node* root, int view_tag,
                                std::span<const ServerInfo* const> servers) {
    auto* view = VQUi::CVQScrollView::create();
    view->FillPlaceholder(root, view_tag);
    view->setDirection(VQUi::CVQScrollViewDirection::kVertical);
    // Assigning only the view also resets both offsets to their infinities.
    list = {view};

    const float pitch = GetLYOISize(kRowLayout).height + kRowGap;
    float y = 0;
    for (const ServerInfo* server : servers) {
        if (engine::Node* row = server ? GetLYOINode(kRowLayout) : nullptr) {
            SetLabelString(row, tag::kName, server->name);
            // The list is captured by reference, so it must outlive the rows; both lists are
            // members. The id is copied, since the pointer array is gone after Enter.
            InitButton(row, tag::kChoose, [this, &list, id = server->id.Get()] { Select(list, id); });
            row->setPosition({0, y});
            view->addChild(row);
        }
        y += pitch;
    }
    // The loop adds a gap after the last row too, which is taken off here. With rows 96 high the
    // pitch is 100: three rows start at 0, 100 and 200, y ends at 300, and the content is 296
    // high. With no servers, 0 - 4 is raised to 0.
    view->setContentSize({view->getViewSize().width, std::max(y - kRowGap, 0.f)});
    view->setContentOffset({0, view->minContainerOffset().y});
}

void CSceneLoginServerSel::Select(const List& list, int server_id) {
    if (!list.AcceptsTap()) return;
    GetLoginInfo().SetLoginServerId0(server_id);
    GetShareSDK().server_selected = true;
    EnterLoginMain();
}

// Keeps the lowest and highest offset of the current drag. A view that moves from -200 to -185 has
// spread 15, too far for a tap at a limit of 10. Without a drag both go back to their infinities,
// whose difference is minus infinity, so a plain tap passes.
void CSceneLoginServerSel::List::WatchDrag() {
    if (view && view->isDragging()) {
        lowest_offset = std::min(lowest_offset, view->getContentOffset().y);
        highest_offset = std::max(highest_offset, view->getContentOffset().y);
    } else {
        *this = {view};
    }
}

bool CSceneLoginServerSel::List::AcceptsTap() const {
    return highest_offset - lowest_offset < kShortestDrag;
}

}  // namespace VQScene
