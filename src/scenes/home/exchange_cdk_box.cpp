/*
 * Checks a typed gift code before it goes to the server. The code must have exactly eight bytes,
 * all of them plain letters or digits; a code that fails is answered with a message on the spot
 * and stays in the box for correction. Neither refusing nor sending closes the box.
 */
#include "scenes/home/exchange_cdk_box.h"

#include "core/text_id.h"
#include "net/player_messages.h"
#include "ui/boxes/message_box.h"

namespace VQBox {
namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kClose = 101;
constexpr int kExchange = 102;
constexpr int kCode = 200;
}  // namespace tag

constexpr int kCodeLength = 8;
constexpr int kMessageZOrder = 999999;

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool CVQBoxExchangeCDK::initLayer() {
    code_box_ = InitEditBox(LoadLayout("exchangeLayer"), tag::kCode);
    if (!code_box_) return false;
    code_box_->setMaxLength(kCodeLength);
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kClose, [this] { exit(); });
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kExchange, [this] { Exchange(); });
    return true;
}

void CVQBoxExchangeCDK::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
    // The edit box is no menu item, so it is given the menu's touch priority separately.
    SetPriorityOf(code_box_, GetMenuTouchPriority());
}

void CVQBoxExchangeCDK::Exchange() {
    const std::string& code = code_box_->text();
    // The size counts bytes. One three-byte character and five letters make 8 and pass here, but
    // fail the next check, which takes each byte by itself.
    if (code.size() != kCodeLength) {
        Refuse(GetLString(Text::kGiftCodeBadLength, kCodeLength), "");
    } else if (!std::ranges::all_of(code, IsLetterOrDigit)) {
        Refuse(GetLString(Text::kGiftCodeBadCharacter), std::nullopt);
    } else {
        SendData(VQMSG::MSG_CDKEY_EXCHANGE{.code = code});
    }
}

void CVQBoxExchangeCDK::Refuse(std::string_view reason, std::optional<std::string_view> title) {
    Open(CVQBoxMessage::Create(CVQBoxMessage::kClose, reason, title), this, nullptr, kMessageZOrder);
}

}  // namespace VQBox
