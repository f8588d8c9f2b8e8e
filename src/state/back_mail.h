// The mailbox, by mail id.
#pragma once

#include <optional>

#include "net/social_messages.h"
#include "state/back_base.h"

namespace VQBack {

class CBackMail : public RecordModel<VQMSG::Mail> {
public:
    // A new mail that brings the box to this size pushes out the one with the lowest id.
    static constexpr size_t kFullBox = 30;

    int OnRecvMailListBackR(const VQMSG::MSG_S2C_MAIL_LIST& msg);
    int OnRecvNewMailBackR(const VQMSG::MSG_S2C_NEW_MAIL& msg);
    int OnRecvUpdateMailBackR(const VQMSG::MSG_S2C_UPDATE_MAIL_STATUS& msg);
    // What a taken attachment changes arrives as a status update.
    int OnRecvMailRepGetBackR(const VQMSG::MSG_S2C_REP_GET_ATTACHMENT&) { return 1; }

    const Map& GetMailData() const { return records_; }
    std::optional<VQMSG::Mail> GetMailByIdx(int index) const;
    bool HaveMailNotRead() const;
    // Whether the mail has an attachment that is not taken yet.
    bool HaveAnnexToGet(int mail_id) const;
};

}  // namespace VQBack
