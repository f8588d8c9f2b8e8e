/*
 * Runs the settings screen, where two tabs swap a single page under root_, and the feedback form
 * lies over the page as a layer of its own. Sound switches are stored, applied and redrawn on the
 * spot, while feedback and gift codes go to the server. Both answers arrive in OnGameData,
 * including the one to a code sent from the gift code box. A feedback text passes from the edit
 * box to a label, and it is the label that gets sent.
 */
#include "scenes/home/scene_other.h"

#include "core/game_app.h"
#include "core/settings.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "scenes/home/exchange_cdk_box.h"
#include "sdk/share_sdk.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQWav::CSound;
using Ui = VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kMenu = 100;  // Of the screen and of each page.
// Several tags here share a number, such as 1000 for this tab, a sound switch, the log-out item
// and the form's close item. They do not clash, because each is looked up in the menu of its own
// page.
constexpr int kSettingsTab = 1000;
constexpr int kAccountTab = 1001;

// The settings page.
constexpr int kVersion = 400;
constexpr int kSpareLabel = 401;
constexpr int kSupportNumber = 500;
constexpr int kSupportHint = 501;
constexpr int kGiftCode = 1004;
constexpr int kFeedback = 1006;

// The account page.
constexpr int kSecondSpareLabel = 402;
constexpr int kLogOut = 1000;

// The feedback page.
constexpr int kFeedbackBox = 300;
constexpr int kFeedbackText = 400;
constexpr int kClose = 1000;
constexpr int kSend = 1001;
}  // namespace tag

// The text to show; the tag of the same name is the label that shows it.
constexpr std::string_view kVersion = "1.0.042";
constexpr float kSupportLabelMargin = 30;

// A stored switch, with the item and the mark that show while it is on, and those that show while it is off.
struct Switch {
    const char* key;
    void (CSound::*enable)();
    void (CSound::*disable)();
    int on_item;
    int on_mark;
    int off_item;
    int off_mark;
};

constexpr Switch kSwitches[] = {
    {VQWav::kMusicOnKey, &CSound::EnableBackground, &CSound::DisableBackground, 1000, 200, 1001, 201},
    {VQWav::kEffectsOnKey, &CSound::EnableEffect, &CSound::DisableEffect, 1002, 202, 1003, 203},
};

void ShowSwitch(Node* page, const Switch& which) {
    // A switch that was never stored counts as on.
    const bool on = engine::director().settings().getBool(which.key, true);
    Node* menu = Ui::Child(page, tag::kMenu);
    Ui::VisableNode(menu, which.on_item, on);
    Ui::VisableNode(page, which.on_mark, on);
    Ui::VisableNode(menu, which.off_item, !on);
    Ui::VisableNode(page, which.off_mark, !on);
}

void SetSwitch(Node* page, const Switch& which, bool on) {
    engine::Settings& settings = engine::director().settings();
    settings.setBool(which.key, on);
    // Written out at once, so the choice does not depend on a later save.
    settings.flush();
    std::invoke(on ? which.enable : which.disable, CVQPublic::GetSound());
    // Comes after the store, because ShowSwitch reads the setting back instead of being told the
    // new value.
    ShowSwitch(page, which);
}

// Relies on the texts standing in the same order as the results: a result two above kUnknownCode
// picks the text two after kGiftCodeUnknown. A new result thus needs its text at the matching
// place. Results outside the named range get the general failure text.
Text GiftCodeRefusal(int result) {
    using Reply = MSG_REP_CDKEY_EXCHANGE;
    if (result < Reply::kUnknownCode || result > Reply::kLastNamedResult) return Text::kGiftCodeFailed;
    return Text::kGiftCodeUnknown + (result - Reply::kUnknownCode);
}

}  // namespace

int CSceneOther::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    root_ = AddLayout("otherIndexLayer");
    Node* tabs = Child(root_, tag::kMenu);
    InitMenuItemEx(tabs, tag::kSettingsTab, [this] { ShowSet(); });
    InitMenuItemEx(tabs, tag::kAccountTab, [this] { ShowAccount(); });
    ShowSet();
    SetOneTouchEnable(ES_OTHER, false);
    SetChangeSceneFinish();
    return 1;
}

// Returns the page's menu.
Node* CSceneOther::TurnToPage(std::string_view layout, int tab) {
    if (!root_) return nullptr;
    // The old page is taken out first, so there is one page at a time and page_ refers to the one
    // on show.
    if (page_) page_->removeFromParent();
    page_ = GetLYOINode(layout);
    root_->addChild(page_);
    // The open page's own tab is disabled, so it cannot be tapped to build the same page again.
    for (int each : {tag::kSettingsTab, tag::kAccountTab}) EnableMenuItem(Child(root_, tag::kMenu), each, each != tab);
    VisableNode(page_, tag::kSpareLabel, false);
    return Child(page_, tag::kMenu);
}

void CSceneOther::ShowSet() {
    Node* menu = TurnToPage("otherLayer", tag::kSettingsTab);
    for (const Switch& which : kSwitches) {
        // The item visible while the switch is on is the one that turns it off, and the other way
        // round. The handler may keep a reference to the switch, since kSwitches lasts as long as
        // the program.
        InitMenuItemEx(menu, which.on_item, [this, &which] { SetSwitch(page_, which, false); });
        InitMenuItemEx(menu, which.off_item, [this, &which] { SetSwitch(page_, which, true); });
        ShowSwitch(page_, which);
    }
    InitMenuItemEx(menu, tag::kFeedback, [this] { ShowFeedBack(); });
    InitMenuItemEx(menu, tag::kGiftCode, [this] { VQBox::Open(VQBox::CVQBoxExchangeCDK::Create(), root_); });
    SetLabelString(page_, tag::kVersion, kVersion);

    if (engine::Label* number = InitLabel(page_, tag::kSupportNumber)) {
        // The label's text from the layout serves as the format and is replaced by the result.
        // This works on each visit because the page is loaded afresh, with the pattern back in
        // place.
        number->setText(VQLib::Format(number->text(), g_settings.support_number));
    }
    // Follows the filling in of the number, since the new width starts from the current content. A
    // label 200 wide becomes 230, and its height stays.
    for (int label_tag : {tag::kSupportHint, tag::kSupportNumber}) {
        engine::Label* label = InitLabel(page_, label_tag);
        if (label)
            label->setDimensions({label->contentSize().width + kSupportLabelMargin, label->contentSize().height});
    }
}

void CSceneOther::ShowAccount() {
    InitMenuItemEx(TurnToPage("otherLayer1", tag::kAccountTab), tag::kLogOut, LogOut);
    VisableNode(page_, tag::kSecondSpareLabel, false);
}

// The game is reset and the account signed out before the login scene opens, so that scene does
// not start with the old session's state.
void CSceneOther::LogOut() {
    g_pGame->Init();
    g_pGame->SetHasLoginSDK(false);
    GetShareSDK().LoginOut();
    EnterLoginMain();
}

// --- Feedback ---

void CSceneOther::ShowFeedBack() {
    // A second tap while the form is open adds no second layer. A closed form has no parent and is
    // built anew.
    if (feedback_page_ && feedback_page_->parent()) return;
    feedback_page_ = GetLYOINode("feedbackLayer");
    root_->addChild(feedback_page_);
    Node* menu = Child(feedback_page_, tag::kMenu);
    InitMenuItemEx(menu, tag::kClose, [this] { feedback_page_->removeFromParent(); });
    InitMenuItemEx(menu, tag::kSend, [this] { SendFeedBack(); });

    feedback_box_ = InitEditBox(feedback_page_, tag::kFeedbackBox);
    if (!feedback_box_) return;
    feedback_box_->setColor(engine::kBlack);
    feedback_box_->setDelegate(this);
    // The page's menu covers the whole screen.
    feedback_box_->setTouchPriority(engine::Menu::kDefaultPriority - 1);
}

// Moves the typed text into the label, which holds the letter until it is sent, and empties the
// box. An edit that ends empty keeps the earlier letter; any other replaces it.
void CSceneOther::editingEnded(engine::EditBox& box) {
    if (box.text().empty()) return;
    SetLabelString(feedback_page_, tag::kFeedbackText, box.text());
    box.setText("");
}

void CSceneOther::SendFeedBack() {
    // Text still being typed is not in the label yet. Ending the edit first gives editingEnded the
    // chance to move it there before the label is read.
    if (feedback_box_ && feedback_box_->isEditing()) feedback_box_->endEditing();
    const engine::Label* letter = InitLabel(feedback_page_, tag::kFeedbackText);
    // The limit is the size of the message's text field in bytes, not characters: a character of
    // three bytes uses up three.
    if (!letter || letter->text().empty() || letter->text().size() > decltype(MSG_FEEDBACK::text)::kMaxBytes) {
        MessageBox(Text::kFeedbackBadLength);
        return;
    }
    SendData(MSG_FEEDBACK{.role_id = GetUserInfo().id, .name = GetUserInfo().name, .text = letter->text()});
}

// --- Replies ---

int CSceneOther::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kFeedbackR) return frame.PassTo(this, &CSceneOther::OnRecvFeedbackR);
    if (frame.Id() == MsgId::kRepCdkeyExchange) return frame.PassTo(this, &CSceneOther::OnRecvCdkeyExchange);
    return CSceneMainBase::OnGameData(frame);
}

int CSceneOther::OnRecvFeedbackR(const MSG_FEEDBACK_R& msg) {
    // After a refusal the letter stays in the label, so the player can send it again without
    // retyping.
    if (msg.result != kSuccess) {
        MessageBox(Text::kFeedbackRefused);
        return 1;
    }
    MessageBox(Text::kFeedbackAccepted);
    // Clearing the label keeps the same letter from going out twice: another tap on send now meets
    // the check for empty text.
    SetLabelString(feedback_page_, tag::kFeedbackText, "");
    if (feedback_box_) feedback_box_->setText("");
    return 1;
}

int CSceneOther::OnRecvCdkeyExchange(const MSG_REP_CDKEY_EXCHANGE& msg) {
    // Success brings up no message here; only refusals do.
    if (msg.result == kSuccess) return 1;
    ShowMessageBox(GetLString(GiftCodeRefusal(msg.result)), GetLString(Text::kGiftCodeTitle), Message::kClose, this);
    return 1;
}

}  // namespace VQScene
