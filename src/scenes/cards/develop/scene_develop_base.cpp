/*
 * Adds a bar of tabs with a back button to a growth screen, and gives the screens built on it the
 * means to switch tabs and show cards. A tab's number is added to the first tag of a group to find
 * its menu item, its plain picture and its chosen one. The tabs are in a layout of their own,
 * apart from the content that holds the cards.
 */
#include "scenes/cards/develop/scene_develop_base.h"

#include "ui/nodes/main_card_node.h"

namespace VQScene {

using engine::Node;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kFirstPlainTab = 400;
constexpr int kFirstChosenTab = 403;
constexpr int kHeader = 600;
constexpr int kBack = 1000;
constexpr int kFirstTab = 1001;
// In a card's holder.
constexpr int kCard = 1;
}  // namespace tag

}  // namespace

int CSceneDevelopBase::Enter(const EnterData& data) {
    GrowthScreen::Enter(data);
    tabs_ = AddLayout("developLayer");
    Node* menu = Child(tabs_, tag::kMenu);
    InitMenuItemEx(menu, tag::kFirstTab + kTraining, [] { EnterDevelopXL(0); });
    InitMenuItemEx(menu, tag::kFirstTab + kCombining, EnterDevelopHC);
    InitMenuItemEx(menu, tag::kFirstTab + kBreakThrough, [] { EnterDevelopTP(0); });
    InitMenuItemEx(Child(tabs_, {tag::kHeader, tag::kMenu}), tag::kBack, [this] { OnClickedBtnBack(); });
    return 1;
}

void CSceneDevelopBase::EnableTab(Tab tab, bool enabled) {
    // The chosen tab is the disabled one: it cannot be pressed again and shows its other picture.
    EnableMenuItem(Child(tabs_, tag::kMenu), tag::kFirstTab + tab, enabled);
    VisableNode(tabs_, tag::kFirstPlainTab + tab, enabled);
    VisableNode(tabs_, tag::kFirstChosenTab + tab, !enabled);
}

void CSceneDevelopBase::ShowTab(Tab tab, bool visible) {
    // Treats both pictures alike; EnableTab is what leaves one of the two showing.
    VisableNode(Child(tabs_, tag::kMenu), tag::kFirstTab + tab, visible);
    VisableNode(tabs_, tag::kFirstPlainTab + tab, visible);
    VisableNode(tabs_, tag::kFirstChosenTab + tab, visible);
}

CMainCardNode& CSceneDevelopBase::ShowCard(int holder_tag) {
    Node* holder = Child(Content(), holder_tag);
    // A card made earlier is found by its tag and reused, so repeated calls do not stack cards in
    // the holder.
    auto* card = holder ? holder->child<CMainCardNode>(tag::kCard) : nullptr;
    if (!card) {
        card = CMainCardNode::create();
        if (holder) holder->addChild(card, 0, tag::kCard);
    }
    VisableNode(Content(), holder_tag, true);
    return *card;
}

void CSceneDevelopBase::HideCard(int holder_tag) {
    // The card itself stays in the holder, where the next ShowCard finds it.
    VisableNode(Content(), holder_tag, false);
}

}  // namespace VQScene
