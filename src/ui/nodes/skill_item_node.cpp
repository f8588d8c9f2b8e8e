/*
 * Runs one slot: `Create` makes the node, and `Init` loads its layout and gives the button its
 * handler. `Init` has to come before the setters, as they look their parts up in that layout. The
 * button lies inside the menu, so what concerns it goes through `Menu()`; the other parts are
 * children of the root.
 */
#include "ui/nodes/skill_item_node.h"

namespace VQScene {

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kButton = 1000;
constexpr int kHighlight = 200;
constexpr int kFirstFrame = 300;
constexpr int kLastFrame = 304;
constexpr int kSkillName = 400;
constexpr int kMeridianName = 401;
constexpr int kPicture = 600;
constexpr int kAddMark = 1100;
}  // namespace tag

}  // namespace

CSkillItemNode* CSkillItemNode::Create(engine::Handler on_pressed) {
    auto* node = engine::make<CSkillItemNode>();
    node->Init(std::move(on_pressed));
    return node;
}

void CSkillItemNode::Init(engine::Handler on_pressed) {
    LoadLayout("skillItemLayer");
    InitMenuItemEx(Menu(), tag::kButton, std::move(on_pressed));
    SetVisible(false, tag::kHighlight);
}

engine::Node* CSkillItemNode::Menu() const {
    return Child(GetNode(), tag::kMenu);
}

void CSkillItemNode::SetSkillName(std::string_view name) {
    SetLabelString(GetNode(), tag::kSkillName, name);
}

void CSkillItemNode::SetMeridianName(std::string_view name) {
    SetLabelString(GetNode(), tag::kMeridianName, name);
}

void CSkillItemNode::SetSkillNameVisible(bool visible) {
    SetVisible(visible, tag::kSkillName);
}

void CSkillItemNode::SetMeridianNameVisible(bool visible) {
    SetVisible(visible, tag::kMeridianName);
}

void CSkillItemNode::SetImage(int book_id) {
    VisibleAddWG(book_id > 0);
    // An id of 0 or below sets no picture and leaves the placeholder as it is.
    if (book_id > 0) SetBookImage_S(GetNode(), tag::kPicture, book_id);
}

void CSkillItemNode::VisibleAddWG(bool visible) {
    SetVisible(visible, tag::kAddMark);
}

void CSkillItemNode::SetSkillStar(int stars) {
    // 3 stars show frame 302; 0 hides all five.
    SetColor(GetNode(), tag::kFirstFrame, tag::kLastFrame, stars);
}

void CSkillItemNode::SetClickEnable(bool enabled) {
    EnableMenuItem(Menu(), tag::kButton, enabled);
}

void CSkillItemNode::SetMenuItemUserData(int data) {
    SetUserData(Menu(), tag::kButton, data);
}

int CSkillItemNode::GetMenuItemUserData() const {
    // Kept on the button, apart from the node's own user data. Without the button this is 0, just
    // like a stored 0.
    return GetUserData(Menu(), tag::kButton);
}

}  // namespace VQScene
