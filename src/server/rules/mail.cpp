// Mail: the welcome, reading, and taking what is attached.
#include <ranges>

#include "data/data_manager.h"
#include "data/item_tables.h"
#include "lib/clock.h"
#include "net/social_messages.h"
#include "server/loot.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

constexpr std::time_t kSecondsKept = 7 * 24 * 3600;
constexpr std::array kWelcomeGifts{3};

void SendWelcome(Player& player) {
    player.SendMail("客栈掌柜", "初入江湖，薄礼一份",
                    "听闻少侠初入江湖，小店备下行囊一只，内有盘缠与干粮，聊壮行色。\n"
                    "此去山高水长，若想结交同道，尽可来客栈坐坐；待到武艺有成，不妨登台一试身手。",
                    kWelcomeGifts);
}

// The client cannot be told to drop a mail, so those past their date go only at login.
void SendMails(Player& player) {
    // Whole dates are compared, not seconds: at a login on the 10th at 15:00 the oldest date kept
    // is the 3rd, and a mail sent on the 3rd at 01:00 still stays.
    const int oldest_kept = VQLib::LocalDate(VQLib::Now() - kSecondsKept);
    std::erase_if(player.GetRole().mails,
                  [&](const auto& entry) { return VQLib::LocalDate(entry.second.send_time) < oldest_kept; });
    player.SendList<MSG_S2C_MAIL_LIST>(player.GetRole().mails | std::views::values);
}

// The id comes from the client, so each caller must deal with null. The pointer leads into the
// role's own mails, so a status set through it stays with the role.
Mail* FindMail(Player& player, int id) {
    const auto found = player.GetRole().mails.find(id);
    return found == player.GetRole().mails.end() ? nullptr : &found->second;
}

void SetStatus(Player& player, Mail& mail, MailStatus status) {
    mail.status = status;
    player.Send(MSG_S2C_UPDATE_MAIL_STATUS{.mail_id = mail.id, .status = status});
}

void OnRead(Player& player, const MSG_C2S_READ_MAIL& request) {
    Mail* mail = FindMail(player, request.mail_id);
    // Only an unread mail moves on to read. Without this check, reading a mail again would turn
    // taken back into read, and AttachmentsOf would offer its gifts once more.
    if (mail && mail->status == MailStatus::kUnread) SetStatus(player, *mail, MailStatus::kRead);
}

// Nothing when the mail has no attachment, or none any more.
std::optional<Gains> AttachmentsOf(const Player& player, const Mail& mail) {
    if (mail.status == MailStatus::kTaken) return std::nullopt;
    // Stays empty until a gift id with a row in the table turns up, so a mail whose ids are all
    // unknown counts as one without attachment and is not marked taken.
    std::optional<Gains> gains;
    for (const int id : mail.gift_ids) {
        const VQData::GiftRow* gift = player.Tables().gifts->GetData(id);
        if (gift) (gains ? *gains : gains.emplace()) += ContentsOf(*gift);
    }
    return gains;
}

void OnTakeAttachments(Player& player, const MSG_C2S_GET_ATTACHMENT& request) {
    Mail* mail = FindMail(player, request.mail_id);
    const std::optional<Gains> gains = mail ? AttachmentsOf(player, *mail) : std::nullopt;
    if (gains) {
        // This mark is what keeps a second request from being paid.
        SetStatus(player, *mail, MailStatus::kTaken);
        player.Award(GainKind::kMail, *gains);
    }
    player.Send(MSG_S2C_REP_GET_ATTACHMENT{.result = ResultOf(gains.has_value())});
}

}  // namespace

void AddMailRules(Rules& rules) {
    rules.On(OnRead);
    rules.On(OnTakeAttachments);
    rules.new_role.Add(SendWelcome);
    rules.login.Add(SendMails);
}

}  // namespace server
