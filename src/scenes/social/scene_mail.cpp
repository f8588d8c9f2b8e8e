/*
 * Lists the player's mails in a table and opens the one that is tapped. The screen keeps no mails
 * of its own: the table's callbacks fetch the count and each mail from the store, by index. A new
 * mail therefore needs a full reload, while a changed status only has the cells in use filled
 * again.
 */
#include "scenes/social/scene_mail.h"

#include "scenes/social/open_mail_box.h"
#include "state/back_mail.h"
#include "ui/views/page_view.h"

namespace VQScene {

using namespace VQMSG;
using VQBox::CVQBoxOpenMail;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kList = 600;
constexpr int kNoMail = 700;
constexpr int kBack = 1001;

// In a row.
constexpr int kTitle = 200;
constexpr int kSender = 201;
constexpr int kDate = 202;
constexpr int kIcon = 203;
}  // namespace tag

constexpr float kLeavingSeconds = 0.3f;
constexpr std::string_view kRowLayout = "mailItemLayer";
constexpr std::string_view kIconSheet = "data/scene/lyoResources/mailNew.plist";

// The order of the tests matters: gifts still to be taken outrank the status, so an unread mail
// with gifts gets the gift icon and not the unread one.
std::string_view IconOf(const Mail& mail) {
    if (CVQPublic::GetBackMail().HaveAnnexToGet(mail.id)) return "mailItemIcon00003.png";
    if (mail.status == MailStatus::kUnread) return "mailItemIcon00001.png";
    if (mail.status == MailStatus::kTaken) return "mailItemIcon00004.png";
    return "mailItemIcon00002.png";
}

}  // namespace

int CSceneMail::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    // Cleared here as well as in ClickBack, so that a visit that ended during the wait cannot
    // leave the back button dead.
    leaving_ = false;
    root_ = AddLayout("mailLayer");
    InitMenuItemEx(Child(root_, tag::kMenu), tag::kBack, [this] { OnMenuItemBack(); });
    // Read before the table is placed, because the table gets its cell size from this field.
    cell_size_ = GetLYOISize(kRowLayout);
    table_ = VQUi::PlaceTable<VQUi::CVQTableViewEx>(root_, tag::kList, this);
    ReloadTable();
    return 1;
}

int CSceneMail::OnGameData(Frame frame) {
    const MsgId id = frame.Id();
    // The base goes first, since the table reads the store afresh and should not do so before the
    // message has been dealt with.
    const int result = CSceneMainBase::OnGameData(frame);
    if (id == MsgId::kNewMail) ReloadTable();
    if (id == MsgId::kUpdateMailStatus && table_) table_->updateUsedCell();
    return result;
}

void CSceneMail::ReloadTable() {
    if (table_) table_->reloadData();
    VisableNode(root_, tag::kNoMail, GetBackMail().GetMailData().empty());
}

size_t CSceneMail::numberOfCellsInTableView(VQUi::CVQTableView&) {
    return GetBackMail().GetMailData().size();
}

engine::TableCell* CSceneMail::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout(kRowLayout);
    const std::optional<Mail> mail = GetBackMail().GetMailByIdx(index);
    // The table needs a cell in any case, so an index without a mail returns one that is not
    // filled in.
    if (!mail) return cell;
    SetLabelString(cell->Root(), tag::kTitle, mail->title);
    SetLabelString(cell->Root(), tag::kSender, mail->sender);
    SetLabelString(cell->Root(), tag::kDate, CVQBoxOpenMail::SetTimeStr(mail->send_time));
    SetSprite(cell->Root(), tag::kIcon, GetSpriteByPlist(kIconSheet, IconOf(*mail)));
    return cell;
}

void CSceneMail::tableCellTouched(VQUi::CVQTableView&, engine::TableCell& cell) {
    if (const std::optional<Mail> mail = GetBackMail().GetMailByIdx(cell.index())) OpenMail(*mail);
}

void CSceneMail::OnClickedMenuItem(const engine::Node& item) {
    if (const Mail* mail = GetBackMail().GetData(item.userData())) OpenMail(*mail);
}

void CSceneMail::OpenMail(const Mail& mail) {
    // Only an unread mail is reported, so opening it again sends nothing once its status has
    // changed.
    if (mail.status == MailStatus::kUnread) SendData(MSG_C2S_READ_MAIL{.mail_id = mail.id});
    VQBox::Open(CVQBoxOpenMail::Create(mail.id), ManagerLayer());
}

void CSceneMail::OnMenuItemBack() {
    // The first tap sets the flag and starts the wait; further taps return here, so the screen is
    // left only once.
    if (std::exchange(leaving_, true)) return;
    root_->runAction(act::sequence({act::wait(kLeavingSeconds), act::call([this] { ClickBack(); })}));
}

void CSceneMail::ClickBack() {
    leaving_ = false;
    EnterSceneMain();
}

}  // namespace VQScene
