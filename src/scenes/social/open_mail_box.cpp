/*
 * Fills the window of one mail with its texts, its dates and up to eight gift packs. initLayer
 * looks the mail up by id and collects its packs into attachments_ before it lays out the slots,
 * which are drawn from that list. Taking the gifts sends a request and greys the button, while the
 * slots stay as they are. Tapping a slot shows the name of its pack in a message box.
 */
#include "scenes/social/open_mail_box.h"

#include <chrono>

#include "data/data_manager.h"
#include "data/item_tables.h"
#include "lib/clock.h"
#include "net/records.h"
#include "state/back_mail.h"
#include "ui/boxes/message_box.h"

namespace VQBox {

using engine::Node;
using VQMSG::Mail;

namespace {

namespace tag {
constexpr int kTitle = 200;
constexpr int kAddressee = 201;
constexpr int kBody = 202;
constexpr int kSender = 203;
constexpr int kSendDate = 204;
constexpr int kGiftCount = 205;
constexpr int kDeleteDate = 206;
constexpr int kFirstHolder = 300;
constexpr int kFirstSlotLabel = 400;
constexpr int kControls = 601;

constexpr int kMenu = 100;  // In the controls.
constexpr int kClose = 1000;
constexpr int kTake = 1001;
constexpr int kFirstGift = 2000;
}  // namespace tag

// Holders, labels and gift buttons are numbered in step, so slot 3 has the tags 303, 403 and 2003.
constexpr int kSlots = 8;
constexpr std::chrono::days kTimeKept{7};
constexpr std::string_view kCountFormat = "礼包 * %d";
constexpr std::string_view kGiftPicture = "data/scene/images/produce/10012.png";

// std::tm counts years from 1900 and months from 0, so 124, 1 and 27 stand for 2024-02-27. The
// result is a bare day, to which whole days can be added.
std::chrono::sys_days LocalDay(std::time_t time) {
    const std::tm local = VQLib::LocalTime(time);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::string DateText(std::chrono::year_month_day date) {
    return VQLib::Format("%d-%02d-%02d", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace

std::string CVQBoxOpenMail::SetTimeStr(std::time_t time) {
    return DateText(LocalDay(time));
}

// Adds days to the local date, not seconds to the time, so a change of the clocks cannot shift the
// result. A mail sent on 2024-02-27 gives 2024-03-05.
std::string CVQBoxOpenMail::setDeleteTimeStr(std::time_t send_time) {
    return DateText(LocalDay(send_time) + kTimeKept);
}

Node* CVQBoxOpenMail::Menu() const {
    return Child(Root(), {tag::kControls, tag::kMenu});
}

bool CVQBoxOpenMail::initLayer() {
    const Mail* mail = GetBackMail().GetData(mail_id_);
    // A missing mail fails here before any layout is loaded.
    if (!mail || !LoadLayout("mailMoreLayer")) return false;
    InitMenuItemEx(Menu(), tag::kClose, [this] { OnItemBackCallback(); });
    InitMenuItemEx(Menu(), tag::kTake, [this] { OnItemGetCallback(); });
    EnableMenuItem(Menu(), tag::kTake, GetBackMail().HaveAnnexToGet(mail_id_));
    InitMailContext(*mail);
    InitAnnexData(*mail);
    InitMailAnnex();
    return true;
}

void CVQBoxOpenMail::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Menu());
}

void CVQBoxOpenMail::InitMailContext(const Mail& mail) {
    SetLabelString(Root(), tag::kTitle, mail.title);
    SetLabelString(Root(), tag::kAddressee, GetUserInfo().name);
    SetLabelString(Root(), tag::kBody, mail.body);
    SetLabelString(Root(), tag::kSender, mail.sender);
    SetLabelString(Root(), tag::kSendDate, SetTimeStr(mail.send_time));
    SetLabelString(Root(), tag::kDeleteDate, setDeleteTimeStr(mail.send_time));
}

void CVQBoxOpenMail::InitAnnexData(const Mail& mail) {
    attachments_.clear();
    if (mail.status == VQMSG::MailStatus::kTaken) return;
    for (const int id : mail.gift_ids) {
        // Ids without a row in the table are skipped, so the later packs move up and leave no gap.
        // The pointers lead into the table itself, whose rows must outlive this box.
        if (const VQData::GiftRow* gift = GetData().gifts->GetData(id)) attachments_.push_back(gift);
    }
}

void CVQBoxOpenMail::InitMailAnnex() {
    const int count = static_cast<int>(attachments_.size());
    // Without packs the label keeps the text of the layout.
    if (count > 0) SetLabelStringEx(Root(), tag::kGiftCount, kCountFormat, count);
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool filled = slot < count;
        VisableNode(Root(), tag::kFirstHolder + slot, filled);
        VisableNode(Root(), tag::kFirstSlotLabel + slot, filled);
        EnableMenuItem(Menu(), tag::kFirstGift + slot, filled);
        if (!filled) continue;

        SetLabelStringEx(Root(), tag::kFirstSlotLabel + slot, kCountFormat, 1);
        InitMenuItemEx(Menu(), tag::kFirstGift + slot, [this, slot] { OnItemAnnexCallback(slot); });
        if (Node* picture = SetImageHelper(Root(), tag::kFirstHolder + slot, kGiftPicture)) {
            const engine::Size room = picture->parent()->contentSize();
            picture->setPosition({room.width / 2, room.height / 2});
        }
    }
}

// Asks the store again, as the mail may have changed since the box opened. The button is greyed at
// once, without waiting for a reply, so that a second tap cannot repeat the request.
void CVQBoxOpenMail::OnItemGetCallback() {
    if (!GetBackMail().HaveAnnexToGet(mail_id_)) return;
    SendData(VQMSG::MSG_C2S_GET_ATTACHMENT{.mail_id = mail_id_});
    EnableMenuItem(Menu(), tag::kTake, false);
}

void CVQBoxOpenMail::OnItemAnnexCallback(int index) {
    if (describing_) return;
    // Set only if the message box did open; otherwise the slots would stop responding, since it is
    // the closing box that clears the flag. The index is in range because only filled slots get
    // this handler.
    describing_ = Open(CVQBoxMessage::Create(CVQBoxMessage::kOk, attachments_[index]->name), this, this) != nullptr;
}

}  // namespace VQBox
