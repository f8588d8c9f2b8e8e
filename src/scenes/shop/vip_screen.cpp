/*
 * Puts up what the VIP screens share: the menu, the player's standing with its progress bar, and
 * the table that a subclass fills. ShowLayout sets root_ first, as the lookups start from it, and
 * loads the table last, so a subclass must have its rows ready before calling it. When VIP info
 * arrives, the standing and the rows are brought up to date together.
 */
#include "scenes/shop/vip_screen.h"

#include "state/back_vip.h"

namespace VQScene {

using engine::Node;

namespace {

namespace tag {
constexpr int kMissingGold = 400;
constexpr int kSentenceEnd = 401;
constexpr int kVipWord = 402;
constexpr int kGoalLevel = 403;
constexpr int kSentenceStart = 404;
constexpr int kGoldSign = 405;
constexpr int kProgressBar = 406;
constexpr int kNextLevel = 407;
constexpr int kLevel = 408;
constexpr int kProgress = 409;
constexpr int kList = 600;
constexpr int kTitlePanel = 601;

// In the title panel.
constexpr int kMenu = 100;
constexpr int kBack = 1000;
constexpr int kRecharge = 1001;
}  // namespace tag

// Listed from left to right as they appear. At the top level only the last two are left showing.
constexpr std::array kSentence{tag::kSentenceStart, tag::kGoldSign, tag::kMissingGold,
                               tag::kSentenceEnd,   tag::kVipWord,  tag::kGoalLevel};
constexpr float kWordGap = 6;

// Sets the shown parts of the sentence side by side, in the middle of the screen. Each is anchored at its centre.
void ArrangeSentence(const Node& root) {
    std::vector<Node*> parts;
    // Starts one gap short because the last part has none after it: widths 40 and 60 give -6 + 46
    // + 66 = 106.
    float width = -kWordGap;
    for (const int part_tag : kSentence) {
        Node* part = VQUi::CUiHelper::Child(&root, part_tag);
        if (!part || !part->isVisible()) continue;
        parts.push_back(part);
        width += part->contentSize().width + kWordGap;
    }
    // In a root 640 wide, a sentence of 106 starts at 267, which puts the centres of parts 40 and
    // 60 wide at 287 and 343.
    float left = (root.contentSize().width - width) / 2;
    for (Node* part : parts) {
        part->setPosition({left + part->contentSize().width / 2, part->position().y});
        left += part->contentSize().width + kWordGap;
    }
}

}  // namespace

void VipScreen::ShowLayout(std::string_view name) {
    root_ = AddLayout(name);
    Node* menu = Child(TitlePanel(), tag::kMenu);
    InitMenuItemEx(menu, tag::kBack, [] { EnterShopMain(false); });
    InitMenuItemEx(menu, tag::kRecharge, [this] { OnClickedBtnAddGold(); });
    progress_bar_ = InitProgressBar(InitSprite(root_, tag::kProgressBar));
    ShowStanding();
    table_ = VQUi::PlaceTable(root_, tag::kList, this);
    table_->reloadData();
}

Node* VipScreen::TitlePanel() const {
    return Child(root_, tag::kTitlePanel);
}

void VipScreen::RefreshRows() {
    // Does nothing until ShowLayout has placed the table.
    if (table_) table_->updateUsedCell();
}

void VipScreen::ShowStanding() {
    if (!root_) return;
    const VQBack::CBackVIP& vip = GetBackVIP();
    const bool at_top = vip.IsMaxVipLv();
    // Below the top the goal is one level up, so 4 aims at 5; at the top it is the level already
    // held.
    const int goal = at_top ? vip.GetVIPLv() : vip.GetVIPLv() + 1;
    const int total = GetUserInfo().recharge_total;
    const int threshold = vip.GetNextVipMoney();

    for (const int part : {tag::kSentenceStart, tag::kGoldSign, tag::kMissingGold, tag::kSentenceEnd, tag::kProgress})
        VisableNode(root_, part, !at_top);
    SetLabelNumber(root_, tag::kMissingGold, vip.GetNextVipNeedRechargeMoney());
    SetLabelNumber(root_, tag::kGoalLevel, goal);
    // Must come after the parts are shown or hidden and the numbers written, since both change the
    // width.
    ArrangeSentence(*root_);

    SetLabelStringEx(root_, tag::kLevel, "VIP %d", vip.GetVIPLv());
    SetLabelStringEx(root_, tag::kNextLevel, "VIP %d", goal);
    SetLabelStringEx(root_, tag::kProgress, "%d / %d", total, threshold);
    // The casts keep the fraction: 300 of 1000 gives 0.3 and a bar at 30. A threshold of 0 counts
    // as reached and avoids the division.
    const float share = threshold > 0 ? static_cast<float>(total) / static_cast<float>(threshold) : 1;
    if (progress_bar_) progress_bar_->setPercentage(100 * share);
}

// A payment may be credited, or a day begin, while the screen shows.
int VipScreen::OnRecevGetVIPInfo(const VQMSG::MSG_S2C_VIP_INFO& msg) {
    // Goes first, so that the standing and the rows are drawn from the state as it is after the
    // message.
    CSceneMainBase::OnRecevGetVIPInfo(msg);
    ShowStanding();
    RefreshRows();
    return 1;
}

}  // namespace VQScene
