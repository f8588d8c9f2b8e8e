/*
 * Lets the player look for others by name and apply to those found. Search sends the text of the
 * field, and the reply builds a new column of rows that replaces the former results as a whole.
 * Each row carries a button that sends an application for its own player.
 */
#include "scenes/social/friend_search.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;

namespace {

namespace tag {
constexpr int kMenu = 100;  // In the root, and in a row.
constexpr int kField = 200;
constexpr int kResults = 300;
constexpr int kHint = 700;
constexpr int kFriendsTab = 100101;
constexpr int kApplicationsTab = 100102;
constexpr int kSearch = 100104;

// In a row.
constexpr int kName = 200;
constexpr int kLevel = 201;
constexpr int kApply = 100101;
}  // namespace tag

constexpr std::string_view kRowLayout = "addItemLayer";

// An application has no reply, so the greyed button is the only sign that it has gone out.
void Apply(Node* menu, int id) {
    CSceneBase::SendData(MSG_ADD_FRIEND{.id = id});
    VQUi::CUiHelper::EnableMenuItem(menu, tag::kApply, false);
}

}  // namespace

int CSceneSocialAdd::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    SetTopVisible(false);
    root_ = AddLayout("addLayer");
    Node* menu = Child(root_, tag::kMenu);
    InitMenuItemEx(menu, tag::kFriendsTab, EnterSceneSocial);
    InitMenuItemEx(menu, tag::kApplicationsTab, EnterSceneSocialApply);
    InitMenuItemEx(menu, tag::kSearch, [this] { Search(); });
    name_ = InitEditBox(root_, tag::kField);
    results_ = InitScrollView(root_, tag::kResults);
    return 1;
}

int CSceneSocialAdd::OnKeyBack() {
    EnterSceneMain();
    return 1;
}

int CSceneSocialAdd::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kFindFriendR) return frame.PassTo(this, &CSceneSocialAdd::OnRecvFindFriendR);
    return CSceneMainBase::OnGameData(frame);
}

// A text as wide as the field loses its last character to the closing NUL.
void CSceneSocialAdd::Search() const {
    // Text that cannot be sent ends the search silently and leaves the earlier results in place.
    if (!name_ || name_->text().empty() || name_->text().size() > sizeof(Name)) return;
    SendData(MSG_FIND_FRIEND{.name = name_->text()});
}

int CSceneSocialAdd::OnRecvFindFriendR(const MSG_FIND_FRIEND_R& msg) {
    if (!results_) return 1;
    const engine::Size row_size = GetLYOISize(kRowLayout);
    auto* column = engine::make<Node>();
    column->setContentSize({row_size.width, row_size.height * msg.list.size()});
    // Rows are placed from the top down: three rows of 80 make a column of 240, with positions
    // 160, 80 and 0.
    for (float y = column->contentSize().height; const _FRIEND& player : msg.list) {
        Node* row = GetLYOINode(kRowLayout);
        if (!row) break;
        y -= row_size.height;
        row->setPosition({0, y});
        SetLabelString(row, tag::kName, player.name);
        SetLabelNumber(row, tag::kLevel, player.level);
        Node* menu = Child(row, tag::kMenu);
        // The id is copied because the message may be gone by the time of the tap. The menu holds
        // the button that calls this, so its pointer is good whenever the handler runs.
        InitMenuItemEx(menu, tag::kApply, [menu, id = player.id] { Apply(menu, id); });
        column->addChild(row);
    }
    results_->container()->removeAllChildren();
    SetScrollContent(results_, column);
    // The hint goes even when nobody was found, and returns only when Enter adds the layout again.
    VisableNode(root_, tag::kHint, false);
    return 1;
}

}  // namespace VQScene
