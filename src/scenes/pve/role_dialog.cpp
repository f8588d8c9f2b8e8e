/*
 * Builds the box of a map page's visitor from the page's reward row and the visitor's card, and
 * sends the claim. A single button serves two ends: with a reward waiting it claims and closes,
 * without one it only closes, and the caption shown tells which. The server is asked by the row's
 * id, not by the page number.
 */
#include "scenes/pve/role_dialog.h"

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "state/back_gk_info.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kPanel = 6000;
constexpr int kPortrait = 100;
constexpr int kSpeechArea = 101;
constexpr int kTitle = 200;
constexpr int kSpeech = 201;
constexpr int kName = 202;
constexpr int kMenu = 300;
constexpr int kClaim = 301;
constexpr int kClose = 302;
constexpr int kClaimCaption = 400;
constexpr int kLeaveCaption = 401;
}  // namespace tag

}  // namespace

bool ScenePveRoleDialog::initLayer() {
    const VQData::PageRewardRow* visitor = GetData().page_rewards->GetData(page_);
    if (!visitor || !LoadLayout("pvemessageLayer")) return false;

    engine::Node* panel = Child(Root(), tag::kPanel);
    SetLabelString(panel, tag::kTitle, visitor->title);
    engine::Label* speech = InitLabel(panel, tag::kSpeech);
    if (const engine::Node* area = Child(panel, tag::kSpeechArea); area && speech) {
        // The area gives the label its size for the speech; without either node the speech is left
        // out and the box still opens.
        speech->setDimensions(area->contentSize());
        speech->setText(visitor->speech);
    }
    if (const VQData::CardRow* card = GetData().cards->GetData(visitor->card_id)) {
        SetCardIcon_L(panel, tag::kPortrait, card->picture);
        SetLabelString(panel, tag::kName, card->name);
    }

    const bool waits = GetBackGKInfo().IsHaveRewardByPage(page_);
    VisableNode(panel, tag::kClaimCaption, waits);
    VisableNode(panel, tag::kLeaveCaption, !waits);
    engine::Node* menu = Child(panel, tag::kMenu);
    InitMenuItemEx(menu, tag::kClaim, [this, id = visitor->id] { OnClickedClaim(id); });
    InitMenuItemEx(menu, tag::kClose, [this] { exit(); });
    return true;
}

void ScenePveRoleDialog::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), {tag::kPanel, tag::kMenu}));
}

void ScenePveRoleDialog::OnClickedClaim(int reward_id) {
    // Asked again at the click, since the reward may have gone after the captions were chosen;
    // then nothing is sent and the box just closes.
    if (GetBackGKInfo().IsHaveRewardByPage(page_)) SendData(VQMSG::MSG_C2S_GET_PVE_HOME_PAGE_REWARD{.id = reward_id});
    exit();
}

}  // namespace VQScene
