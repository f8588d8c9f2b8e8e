/*
 * Keeps the mailbox in step with the server's messages and answers questions about it. Lists and
 * new mails are stored by id, a status update changes only a mail already held, and the queries
 * read the same records.
 */
#include "state/back_mail.h"

#include <ranges>

#include "data/data_manager.h"
#include "data/item_tables.h"

namespace VQBack {

using VQMSG::Mail;
using VQMSG::MailStatus;

int CBackMail::OnRecvMailListBackR(const VQMSG::MSG_S2C_MAIL_LIST& msg) {
    for (const Mail& mail : msg.list) Store(mail);
    return 1;
}

int CBackMail::OnRecvNewMailBackR(const VQMSG::MSG_S2C_NEW_MAIL& msg) {
    Store(msg.mail);
    // The new mail is already in the count: the 30th leaves 29 in the box.
    if (records_.size() >= kFullBox) records_.erase(records_.begin());
    return 1;
}

int CBackMail::OnRecvUpdateMailBackR(const VQMSG::MSG_S2C_UPDATE_MAIL_STATUS& msg) {
    if (const auto found = records_.find(msg.mail_id); found != records_.end()) found->second.status = msg.status;
    return 1;
}

std::optional<Mail> CBackMail::GetMailByIdx(int index) const {
    // The index counts from 0 in the order of the records. The mail is returned as a copy, so it
    // outlives its record.
    if (index < 0 || index >= std::ssize(records_)) return std::nullopt;
    return std::next(records_.begin(), index)->second;
}

bool CBackMail::HaveMailNotRead() const {
    return std::ranges::any_of(std::views::values(records_),
                               [](const Mail& mail) { return mail.status == MailStatus::kUnread; });
}

bool CBackMail::HaveAnnexToGet(int mail_id) const {
    const Mail* mail = GetData(mail_id);
    // An id that the gift table lacks does not count as an attachment.
    return mail && mail->status != MailStatus::kTaken &&
           std::ranges::any_of(mail->gift_ids, [](int id) { return Tables().gifts->GetData(id) != nullptr; });
}

}  // namespace VQBack
