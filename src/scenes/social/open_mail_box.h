// One mail in full, with its attached gift packs and the button that takes them. It shows the mail as it was when the
// box opened.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "net/social_messages.h"
#include "ui/boxes/box.h"

namespace VQData {
struct GiftRow;
}

namespace VQBox {

class CVQBoxOpenMail : public CVQBox, public CVQBoxDelegate {
public:
    // Null for a mail that the player does not have.
    static CVQBoxOpenMail* Create(int mail_id) { return Make<CVQBoxOpenMail>(mail_id); }
    explicit CVQBoxOpenMail(int mail_id) : mail_id_(mail_id) {}

    // The local date of a time, and the date on which a mail sent then is due for deletion.
    static std::string SetTimeStr(std::time_t time);
    static std::string setDeleteTimeStr(std::time_t send_time);

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kOpenMail; }
    void OnBoxData(CVQBox&, BoxCode, const BoxData&) override { describing_ = false; }

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    engine::Node* Menu() const;
    void InitMailContext(const VQMSG::Mail& mail);
    void InitAnnexData(const VQMSG::Mail& mail);
    void InitMailAnnex();

    void OnItemGetCallback();
    void OnItemAnnexCallback(int index);
    void OnItemBackCallback() { exit(); }

    int mail_id_;
    std::vector<const VQData::GiftRow*> attachments_;
    bool describing_ = false;  // While the name of a gift pack is shown.
};

}  // namespace VQBox
