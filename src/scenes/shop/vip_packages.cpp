/*
 * Runs the two VIP package lists: the shared screen draws the rows and handles taps, while each
 * subclass supplies the ids, a package's state, the order and the answer for one already bought. A
 * tap opens a detail box, whose kTakePackage brings the package id back to OnPackageWanted, and
 * that acts on StateOf. The daily list asks once more before it sends its request; the other sends
 * at once. Rows and the detail box go by package id, but states and requests go by vip_level.
 */
#include "scenes/shop/vip_packages.h"

#include "data/data_manager.h"
#include "scenes/events/gift_detail_box.h"
#include "state/back_vip.h"

namespace VQScene {

using engine::Node;
using VQBox::BoxCode;
using VQData::VipPackageRow;
using VQMSG::GiftState;
using Ui = VQUi::CUiHelper;

namespace {

namespace tag {
// In the title panel.
constexpr int kPrivilegeTitle = 600;
constexpr int kDailyTitle = 601;

// In a row.
constexpr int kDescription = 401;
constexpr int kName = 403;
constexpr int kFrame = 404;
constexpr int kIcon = 600;
constexpr int kOffer = 1100;
constexpr int kPrice = 1102;  // In the offer.
constexpr int kBoughtMark = 2000;
}  // namespace tag

// Every four rows the wrapping and its frame grow finer.
constexpr int kRowsPerGrade = 4;
constexpr std::array kFrameOfGrade{1, 2, 3, 6, 4};

void ShowWrapping(Node* row, int index) {
    const int grade = index / kRowsPerGrade;
    // Five grades cover rows 0 to 19. From row 20 on the first picture is used and the frame is
    // left alone, which also keeps the index within the array.
    const bool graded = grade < std::ssize(kFrameOfGrade);
    const std::string picture = fmt::format("gift_v{}.png", graded ? grade + 1 : 1);
    Ui::SetSprite(row, tag::kIcon, Ui::GetSpriteByPlist("data/scene/lyoResources/shopVIP.plist", picture));

    engine::Sprite* frame = Ui::InitSprite(row, tag::kFrame);
    if (!frame || !graded) return;
    const auto file = fmt::format("data/scene/lyoResources/sprite9/ListLayer0t000{}.png", kFrameOfGrade[grade]);
    Ui::ChangeImageEx(frame, engine::Sprite::fromFile(file));
}

}  // namespace

// The ids and the row size must be set before ShowLayout, because that loads the table, which asks
// for both.
void VipPackageScreen::ShowPackages(std::vector<int> ids, int title_tag) {
    packages_ = std::move(ids);
    row_size_ = GetLYOISize("shopVIPItem");
    ShowLayout("shopVIPPrerogativePackage");
    // Has to follow ShowLayout, which sets the root that TitlePanel() searches.
    for (const int title : {tag::kPrivilegeTitle, tag::kDailyTitle})
        VisableNode(TitlePanel(), title, title == title_tag);
}

engine::TableCell* VipPackageScreen::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout("shopVIPItem");
    // Set ahead of the null check, so a row without package data does not keep the id of the
    // package its cell showed before.
    cell->setUserData(packages_[index]);
    const VipPackageRow* package = GetData().vip_packages->GetData(packages_[index]);
    if (!package) return cell;

    Node* row = cell->Root();
    const GiftState state = StateOf(*package);
    SetLabelBMFontString(row, tag::kName, package->name);
    SetLabelString(row, tag::kDescription, package->description);
    SetLabelNumber(Child(row, tag::kOffer), tag::kPrice, package->gold_price);
    // The bought mark takes the place of the offer. A package that is not due yet keeps its price
    // but is greyed below.
    VisableNode(row, tag::kOffer, state != GiftState::kClaimed);
    VisableNode(row, tag::kBoughtMark, state == GiftState::kClaimed);
    ShowWrapping(row, index);
    SetNodeGray(row, state == GiftState::kNotDue);
    return cell;
}

// The box's button is always live: pressing it is how the player learns why a package cannot be had.
void VipPackageScreen::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) {
    auto* box = VQBox::Open(CSceneGrowUpBagDetail::Create(CSceneGrowUpBagDetail::kVipPackage), ManagerLayer(), this);
    // The cell hands over the package id; the player's answer arrives in OnBoxData.
    if (box) box->ShowGift(cell.userData(), true);
}

void VipPackageScreen::OnPackageWanted(int package_id) {
    const VipPackageRow* package = GetData().vip_packages->GetData(package_id);
    if (!package) return;
    // The state is asked for again, not remembered from the row, since it may have changed while
    // the box was open.
    switch (StateOf(*package)) {
        case GiftState::kClaimable:
            // The check returns true when gold is short, and then nothing is ordered.
            if (!LessGoldBuyGoods(package->gold_price, 1, package->name)) Order(*package);
            break;
        case GiftState::kClaimed:
            TellAlreadyBought();
            break;
        case GiftState::kNotDue:
            // The text is given the level the package needs, then the player's own. OK on this box
            // leads through OnBoxData to recharging, the way to a higher level.
            ShowMessageBox(GetLString(Text::kVipLevelTooLow, package->vip_level, GetBackVIP().GetVIPLv()),
                           GetLString(Text::kVipPackageTitle), Message::kOk | Message::kCancel, this);
            break;
        default:
            ShowMessageBox("vip type erro", "vip erro", Message::kOk, this);
            break;
    }
}

void VipPackageScreen::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    VipScreen::OnBoxData(box, code, data);
    // The base class has had its turn with the box; if the screen is being left by now, no order
    // or new box may follow.
    if (IsLeave()) return;
    if (code == BoxCode::kTakePackage) OnPackageWanted(data.Int());
    // Applies to a plain kOk only, so a message box whose OK means something else needs a code of
    // its own.
    if (code == BoxCode::kOk && box.GetType() == VQBox::EBOX_TYPE::kMessage) OnClickedBtnAddGold();
}

int VipPackageScreen::OnRecevGetVIPGift(const VQMSG::MSG_S2C_REP_GET_VIP_GIFT& msg) {
    VipScreen::OnRecevGetVIPGift(msg);
    // Draws the rows again so that a package just bought changes from its offer to the bought
    // mark.
    RefreshRows();
    return 1;
}

// --- Once a day ---

int CShopVIPDailyPackage::Enter(const EnterData& data) {
    VipPackageScreen::Enter(data);
    ShowPackages(GetData().vip_packages->GetDataDailyPackageList(), tag::kDailyTitle);
    return 1;
}

GiftState CShopVIPDailyPackage::StateOf(const VipPackageRow& package) const {
    return GetBackVIP().GetVipDailyPackageMsg(package.vip_level);
}

void CShopVIPDailyPackage::Order(const VipPackageRow& package) {
    const std::string question = GetLString(Text::kVipDailyPackageConfirm, package.gold_price, package.name);
    // If no box comes up, nothing is ordered, because the request is sent only from its answer.
    if (Message* box = ShowMessageBox(question, "", Message::kOk | Message::kCancel, this)) {
        // The level, not the package id, is what comes back as data.Int() and what the request
        // takes.
        box->setUserData(package.vip_level);
        // With the usual kOk the shared handler would send the player off to recharge.
        box->SetOkCode(BoxCode::kBuyDailyPackage);
    }
}

void CShopVIPDailyPackage::TellAlreadyBought() {
    ShowMessageBox(GetLString(Text::kVipDailyPackageTaken), GetLString(Text::kVipPackageTitle), Message::kClose, this);
}

void CShopVIPDailyPackage::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    VipPackageScreen::OnBoxData(box, code, data);
    // The shared handler tests for kTakePackage and kOk, so this code passes through it without
    // effect there.
    if (code == BoxCode::kBuyDailyPackage) GetBackVIP().SendGetDailyPackage(data.Int());
}

// --- Once and for all ---

int CShopVIPPrerogativePackage::Enter(const EnterData& data) {
    VipPackageScreen::Enter(data);
    ShowPackages(GetData().vip_packages->GetDataPerogativePackageIdList(), tag::kPrivilegeTitle);
    return 1;
}

GiftState CShopVIPPrerogativePackage::StateOf(const VipPackageRow& package) const {
    return GetBackVIP().GetVipPrerogativeMsg(package.vip_level);
}

void CShopVIPPrerogativePackage::Order(const VipPackageRow& package) {
    // No question is put first: the detail box and the gold check are all that come before the
    // request.
    GetBackVIP().SendGetPrerogativePackage(package.vip_level);
}

void CShopVIPPrerogativePackage::TellAlreadyBought() {
    ShowMessageBox(GetLString(Text::kVipPackageTaken), GetLString(Text::kVipPackageTitle),
                   Message::kGo | Message::kClose, this);
}

}  // namespace VQScene
