/*
 * Lists the rewards of one month and works out each row's state from two facts in the shared
 * sign-in data: how many days are signed, and whether a reward waits. Tapping a row asks the
 * server to sign in. The server's messages go to the hub first, and the page then redraws from the
 * shared data. A change of month rebuilds the list, while a change within the month updates the
 * cells in place.
 */
#include "scenes/events/sign_in_page.h"

#include "data/data_manager.h"
#include "scenes/events/day_row.h"
#include "scenes/events/help_boxes.h"
#include "scenes/events/scene_activity.h"
#include "state/back_sign_in.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kHelp = 1003;
constexpr int kDaysSigned = 200;
constexpr int kList = 600;
}  // namespace tag

constexpr std::string_view kRowLayout = "activityLandOnItem";
constexpr std::string_view kSheet = "data/scene/lyoResources/activityNew.plist";

int DaysSigned() {
    return CVQPublic::GetBackSignIn().GetSignInData().days_signed;
}

// Days are signed in order, so the number signed is also the index of the next row. With 3 signed,
// rows 0 to 2 are claimed, row 3 is claimable if a reward waits, and later rows are not due.
GiftState StateOfRow(int index) {
    if (index < DaysSigned()) return GiftState::kClaimed;
    const bool due = index == DaysSigned() && CVQPublic::GetBackSignIn().HaveRewardToGet();
    return due ? GiftState::kClaimable : GiftState::kNotDue;
}

engine::Sprite* CaptionOf(GiftState state) {
    if (state == GiftState::kNotDue) return nullptr;
    return VQUi::CUiHelper::GetSpriteByPlist(
        kSheet, state == GiftState::kClaimed ? "activitySpTxtHaveGot00003.png" : "activitySpTxtCanGet00002.png");
}

}  // namespace

SignInPage::SignInPage(CSceneActivity& hub) : ActivityPage(hub, "activityLandOn"), row_size_(GetLYOISize(kRowLayout)) {
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kHelp,
                   [this] { VQBox::Open(VQBox::CVQBoxSignInTips::Create(), Hub().BoxLayer()); });
    table_ = VQUi::PlaceTable(Root(), tag::kList, this);
    // Until this call month_ is 0, so the rows placed above belong to no month yet.
    InitDaySignIn();
}

// Lists the month, scrolled so that the next reward is in view.
void SignInPage::InitDaySignIn() {
    month_ = GetBackSignIn().GetSignInData().month;
    SetLabelNumber(Root(), tag::kDaysSigned, DaysSigned());
    if (!table_) return;
    table_->reloadData();
    // The smallest offset shows the top of the list and is negative only if the rows overflow the
    // view. Adding row heights scrolls down, and 0 is the end. With an offset of -1000, rows of
    // 100 and 5 days signed, the result is -600: four rows are passed, and the last claimed one
    // stays above the next reward.
    const float top = table_->minContainerOffset().y;
    const float rows_above = std::max(0.f, static_cast<float>(DaysSigned()) - 1);
    if (top < 0) table_->setContentOffset({0, std::min(0.f, top + rows_above * row_size_.height)});
}

void SignInPage::Redraw() {
    if (month_ != GetBackSignIn().GetSignInData().month) return InitDaySignIn();
    SetLabelNumber(Root(), tag::kDaysSigned, DaysSigned());
    if (table_) table_->updateUsedCell();
}

bool SignInPage::GetGameData(Frame frame) {
    if (const auto reply = frame.As<MSG_S2C_REP_SIGN_UP>()) {
        Hub().OnRecvSignInR(*reply);
    } else if (const auto state = frame.As<MSG_S2C_SIGN_UP_INFO>()) {
        Hub().OnRecvSignInInfoR(*state);
    } else {
        return false;
    }
    Redraw();
    return true;
}

size_t SignInPage::numberOfCellsInTableView(VQUi::CVQTableView&) {
    return GetData().sign_in_rewards->GetSizeByMonth(month_);
}

engine::TableCell* SignInPage::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout(kRowLayout);
    const VQData::SignInRow* row = GetData().sign_in_rewards->GetData(month_, index);
    if (!row) return cell;

    const GiftState state = StateOfRow(index);
    // The request names no day, so it is the same from whichever row it is sent.
    DayRow{row->day, state, row->rewards, [] { CSceneBase::SendData(MSG_C2S_SIGN_UP{}); }}.ShowIn(cell->Root());
    ChangeImageEx(InitSprite(cell->Root(), DayRow::kStatusTag), CaptionOf(state));
    return cell;
}

}  // namespace VQScene
