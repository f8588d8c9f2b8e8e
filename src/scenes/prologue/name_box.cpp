/*
 * Lets the player pick a sex and a name, then asks the server whether that name is free. The label
 * name_ holds the current name, whether typed or drawn, and the edit box only feeds it. Confirming
 * checks the name here first, sends the question and locks the inputs; the answer either unlocks
 * them with an error or finishes the box. Sex and name are written to the login information along
 * the way, and a request for a drawn name reads the sex from there.
 */
#include "scenes/prologue/name_box.h"

#include <algorithm>
#include <span>

#include "core/text_id.h"
#include "scenes/battle/attack_motion.h"
#include "state/info_login.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQObj::CInfoLogin;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kField = 300;
constexpr int kError = 400;
constexpr int kName = 401;
// In the menu.
constexpr int kOk = 1000;
constexpr int kRandom = 1001;
constexpr int kWoman = 1002;
constexpr int kMan = 1003;
// On the chosen one of those two.
constexpr int kAura = 1;
}  // namespace tag

// Used twice: as the edit box's own limit, and in OnClickOK against DisplayLength, where a Chinese
// character counts 2.
constexpr int kLongestName = 16;
constexpr float kNameFontSize = 32;
constexpr engine::Color kNameColor{255, 233, 176};

struct Shimmer {
    std::string_view sheet;
    engine::Point offset;
    float scale;
};
constexpr std::string_view kRays = "data/scene/images/skills/guideSkillMain.plist";
constexpr std::string_view kSparks = "data/scene/images/skills/guideSkillYellow.plist";
constexpr std::string_view kTwinkle = "data/scene/images/skills/guideSkillPurple.plist";
// Offsets are measured from the centre of the menu item, where ShowSex places the aura.
constexpr Shimmer kManAura[] = {{kRays, {0, -20}, 1}, {kSparks, {-20, -45}, 0.9f}};
constexpr Shimmer kWomanAura[] = {{kRays, {0, -20}, 1}, {kSparks, {-10, -35}, 0.9f}, {kTwinkle, {40, 255}, 0.9f}};
constexpr float kAuraFrameSeconds = 1.f / 12;

Node* MakeAura(std::span<const Shimmer> shimmers) {
    auto* aura = engine::make<Node>();
    for (const auto& [sheet, offset, scale] : shimmers) {
        Node* sprite = VQUi::CUiHelper::InitFrameAnim(aura, sheet, {.delay = kAuraFrameSeconds, .repeat = true});
        // A sheet that does not load is left out, and the node is returned all the same, so
        // ShowSex can place it without a check.
        if (!sprite) continue;
        sprite->setPosition(offset);
        sprite->setScale(scale);
    }
    return aura;
}

// A letter counts 1 and a Chinese character, which is three bytes long, 2.
int DisplayLength(std::string_view text) {
    // In UTF-8 every byte of a Chinese character is 128 or more, so each one adds 3 to the size
    // and 3 to this count. "ab" and one such character make 5 bytes, 3 of them wide: 5 - 3 / 3 =
    // 4.
    const auto wide = std::ranges::count_if(text, [](unsigned char byte) { return byte >= 128; });
    return static_cast<int>(std::ssize(text) - wide / 3);
}

}  // namespace

void CSceneLogin_Guide_SelName::OnLoaded() {
    InitMenuItemEx(Menu(), tag::kOk, [this] { OnClickOK(); });
    InitMenuItemEx(Menu(), tag::kRandom, [this] { OnClickRandom(); });
    InitMenuItemEx(Menu(), tag::kWoman, [this] { OnClickSex(true); });
    InitMenuItemEx(Menu(), tag::kMan, [this] { OnClickSex(false); });
    // Read before ShowError can overwrite the label, which also serves for the message about a bad
    // length.
    if (const engine::Label* error = InitLabel(Root(), tag::kError)) name_taken_text_ = error->text();
    HideError();
    // Must come before RequestName, which sends the stored sex with its request.
    ShowSex(false);
    InitNameField();
    RequestName();
}

void CSceneLogin_Guide_SelName::initPriority() {
    StoryBox::initPriority();
    SetMenuTouchPriority(Menu());
    SetButtonTouchPriority(field_);
}

// --- The name field: the edit box holds a text only while it is typed, and the label shows it afterwards ---

void CSceneLogin_Guide_SelName::InitNameField() {
    field_ = InitEditBox(Root(), tag::kField);
    // Without a field the label is not added to the screen, but it still exists and holds the
    // drawn name, so the other methods can go on using it.
    if (!field_) return;
    field_->setMaxLength(kLongestName);
    field_->setDelegate(this);
    field_->setColor(kNameColor);

    name_->setFontSize(kNameFontSize);
    name_->setColor(kNameColor);
    // The label takes the field's size and place, so a name appears where it was typed.
    name_->setDimensions(field_->contentSize());
    name_->setAlignment(engine::Align::kCenter, engine::VerticalAlign::kCenter);
    name_->setPosition(field_->position());
    Root()->addChild(name_, 1, tag::kName);
}

void CSceneLogin_Guide_SelName::editingBegan(engine::EditBox& field) {
    // After an accepted return the field is empty, so this clears the label and the old name does
    // not show behind the typing. After a forbidden name the field still has its text, and the
    // label shows that.
    name_->setText(field.text());
}

void CSceneLogin_Guide_SelName::editingEnded(engine::EditBox& field) {
    // An empty field leaves the label as editingBegan set it.
    if (!field.text().empty()) name_->setText(field.text());
}

void CSceneLogin_Guide_SelName::editingReturned(engine::EditBox& field) {
    // A separate string, because the field is emptied below while the text is still needed.
    const std::string typed = field.text();
    // Leaves before the field is emptied, so the player can correct the text instead of typing it
    // again.
    if (CInfoLogin::ContainSenstivity(typed)) return MessageBox(Text::kNameForbidden);
    field.setText("");
    // A name that SetNick refuses empties the label, so the label does not show a name that was
    // not stored.
    if (!typed.empty()) name_->setText(GetLoginInfo().SetNick(typed) ? typed : "");
}

// --- The buttons ---

void CSceneLogin_Guide_SelName::ShowSex(bool woman) {
    GetLoginInfo().SetWoman(woman);
    for (const int item_tag : {tag::kMan, tag::kWoman}) {
        Node* item = Child(Menu(), item_tag);
        if (!item) continue;
        // For a man, woman is false: the kMan item gives false == false, so it is chosen, and
        // kWoman gives true == false, so it is not.
        const bool chosen = (item_tag == tag::kWoman) == woman;
        EnableMenuItem(Menu(), item_tag, !chosen);
        item->removeChildByTag(tag::kAura);
        if (!chosen) continue;
        Node* aura = woman ? MakeAura(kWomanAura) : MakeAura(kManAura);
        aura->setPosition(item->contentSize().center());
        item->addChild(aura, 0, tag::kAura);
    }
}

void CSceneLogin_Guide_SelName::OnClickSex(bool woman) {
    ShowSex(woman);
    const engine::ActionPtr pulse = act::sequence({act::scaleTo(0.1f, 1.05f), act::scaleTo(woman ? 0.2f : 0.1f, 1)});
    runAction(act::on(Child(Menu(), woman ? tag::kWoman : tag::kMan), pulse));
}

void CSceneLogin_Guide_SelName::OnClickRandom() {
    RequestName();
    HideError();
}

void CSceneLogin_Guide_SelName::OnClickOK() {
    HideError();
    const std::string& name = name_->text();
    if (CInfoLogin::ContainSenstivity(name)) return MessageBox(Text::kNameForbidden);
    CInfoLogin& role = GetLoginInfo();
    // The length is tested first, so a name that is too long never reaches SetNick. Eight Chinese
    // characters count 16 and pass this test; nine count 18 and get the error.
    if (DisplayLength(name) > kLongestName || !role.SetNick(name)) return ShowError(GetLString(Text::kNameBadLength));

    role.SetJobId(job::kPalm);  // The story begins in that sect's valley.
    SendData(MSG_IS_NICK_EXIST{.name = role.GetNick()});
    // Locked until the answer comes, so no second question goes out and the field cannot change
    // the name meanwhile. OnRecvNickExistR unlocks on a refusal; on success the box ends.
    EnableRequests(false);
}

void CSceneLogin_Guide_SelName::EnableRequests(bool enabled) {
    EnableMenuItem(Menu(), tag::kOk, enabled);
    EnableMenuItem(Menu(), tag::kRandom, enabled);
    if (field_) field_->setTouchEnabled(enabled);  // The name that was asked about is the one to be created.
}

void CSceneLogin_Guide_SelName::ShowError(std::string_view text) {
    SetLabelString(Root(), tag::kError, text);
    VisableNode(Root(), tag::kError, true);
}

void CSceneLogin_Guide_SelName::HideError() {
    Hide({tag::kError});
}

// --- The server ---

void CSceneLogin_Guide_SelName::RequestName() {
    SendData(MSG_GET_ROLE_NAME{.woman = GetLoginInfo().GetWoman()});
}

// Handles the two answers this box asks for and returns 0 for every other frame; both handlers
// return 1.
int CSceneLogin_Guide_SelName::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kGetRoleNameR) return frame.PassTo(this, &CSceneLogin_Guide_SelName::OnRecvRoleNameR);
    if (frame.Id() == MsgId::kIsNickExistR) return frame.PassTo(this, &CSceneLogin_Guide_SelName::OnRecvNickExistR);
    return 0;
}

int CSceneLogin_Guide_SelName::OnRecvRoleNameR(const MSG_GET_ROLE_NAME_R& msg) {
    if (msg.result != kSuccess) {
        ShowError(name_taken_text_);
        RequestName();
        return 1;
    }
    HideError();
    name_->setText(msg.name);
    // Emptied so that the next edit starts afresh and not with an earlier text that was turned
    // down.
    if (field_) field_->setText("");
    GetLoginInfo().SetNick(msg.name);
    return 1;
}

int CSceneLogin_Guide_SelName::OnRecvNickExistR(const MSG_IS_NICK_EXIST_R& msg) {
    // Any result but success counts as a name already taken, with the layout's own error line as
    // the message.
    if (msg.result != kSuccess) {
        EnableRequests(true);
        ShowError(name_taken_text_);
        return 1;
    }
    GetLoginInfo().SetNick(name_->text());
    Finish();
    return 1;
}

}  // namespace VQScene
