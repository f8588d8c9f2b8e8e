// The life of a screen and the services that it is given.
#include "scenes/core/scene_base.h"

#include "core/game_app.h"
#include "data/item_ids.h"
#include "engine/director.h"
#include "engine/layout.h"
#include "engine/scheduler.h"
#include "lib/log.h"
#include "net/network.h"
#include "scenes/core/scene_manager.h"
#include "state/back_item.h"
#include "state/player.h"

namespace VQScene {

using engine::Node;
using VQBox::BoxCode;

namespace {

// Carries a screen from `Enter` to `Leave` and gives it layouts, message boxes and fund checks. A
// tick comes in through `update`, which hands it down from parent to child; the screen without a
// child runs `Update`, takes a frame from the game connection and gives it to `OnGameData`. A
// handler may leave the screen in the middle of this, so `left_` is read last. The fund checks
// meet in `IsShort`, whose box carries the reason as its user data and reports back through
// `OnBoxData`.
std::string WithCount(int count, std::string_view name) {
    // A count of 3 puts "3" directly before the name, while 1, 0 and negative counts give the bare
    // name.
    return count > 1 ? fmt::format("{}{}", count, name) : std::string(name);
}

// The user data is a plain number that is read here as a text id, so the type is checked too: the
// number counts on a message box only.
bool TellsOfLostSession(const VQBox::CVQBox& box) {
    const Text text{box.userData()};
    return box.GetType() == VQBox::EBOX_TYPE::kMessage &&
           (text == Text::kLoggedInElsewhere || text == Text::kConnectionLost || text == Text::kSessionClosed);
}

}  // namespace

CSceneBase::CSceneBase(CSceneManager& manager, ESTATUS status, std::string name)
    : name_(std::move(name)), manager_(manager), status_(status) {}

int CSceneBase::Enter(const EnterData&) {
    // The object outlives its node tree, so links from the last showing must not send ticks or the
    // back key to an old child.
    child_ = parent_ = nullptr;
    left_ = false;
    return 1;
}

int CSceneBase::Leave() {
    GetDirector().scheduler().stopAllActions();
    RemoveAllChildren(&manager_, false);
    child_ = parent_ = nullptr;
    // An `Update` that is still running, because its message led here, returns 0 from now on.
    left_ = true;
    return 1;
}

int CSceneBase::Update() {
    ReceiveOneMessage();
    g_pGame->DownloadSpriteUpdate();
    if (g_pGame->IsMainScreenShown()) manager_.GetBroadcastLine().Update(g_pGame->GetBroadcastR(), manager_);
    return !IsLeave();
}

// The connection is asked once per call, so five waiting frames take five ticks. Having no
// connection at all is not treated as a loss: `OnGameClose` is called only when an existing one
// reports that it is unhealthy.
void CSceneBase::ReceiveOneMessage() {
    VQNet::CPXNetwork* connection = GetTCPGame();
    if (!connection) return;
    const auto [healthy, frame] = connection->Recv();
    if (!healthy) {
        OnGameClose();
        return;
    }
    // Cleared on every healthy poll, whether or not a frame has come.
    GetPlayer().SetDlgDis(false);
    if (!frame) return;
    VQLib::Log("*****Update.166: recv msg type={}, len={}*****", static_cast<int>(frame->Id()), frame->Length());
    OnGameData(*frame);
}

void CSceneBase::update(float seconds) {
    // While a child is set, this screen's own `Update` does not run, so the child receives the
    // game messages in its place.
    if (child_) {
        child_->update(seconds);
    } else {
        Update();
    }
}

void CSceneBase::keyBackClicked() {
    if (child_) {
        child_->keyBackClicked();
    } else {
        OnKeyBack();
    }
}

int CSceneBase::Show(CSceneBase* parent, const EnterData&) {
    parent_ = parent;
    return 1;
}

int CSceneBase::OnChildHide() {
    // `parent_` is cleared before the calls upwards, so a second call finds no parent and ends.
    // The call climbs the whole chain: if A shows B and B shows C, hiding C unlinks C from B and
    // then B from A.
    if (CSceneBase* parent = std::exchange(parent_, nullptr)) {
        parent->SetChildStatus(nullptr);
        parent->OnChildHide();
    }
    return 1;
}

Node* CSceneBase::AddLayout(std::string_view name, int z_order) {
    Node* root = GetLYOINode(name);
    if (!root) return nullptr;
    for (Node* child : root->children()) {
        // Only untagged children with a negative z order count as the backdrop. Left under the
        // root, it would be drawn with the root at `z_order`, by default 0, and cover the frame at
        // -1; under the manager at -2 it stays behind.
        const bool is_backdrop = child->zOrder() < 0 && child->tag() == Node::kNoTag;
        if (is_backdrop) manager_.addChild(child, kBackdropZOrder);
    }
    manager_.addChild(root, z_order);
    return root;
}

Node* CSceneBase::GetLYOINodeFromData(std::string_view xml) {
    Node* root = engine::parseLayout(xml, "data/scene/");
    if (root) root->setContentSize(GetDirector().designSize());
    return root;
}

engine::Layer* CSceneBase::ManagerLayer() const {
    return &manager_;
}

Node* CSceneBase::GetEngineScene() const {
    return manager_.GetEngineScene();
}

engine::Director& CSceneBase::GetDirector() {
    return engine::director();
}

void CSceneBase::PopScene() {
    GetScene().PopScene();
}

void CSceneBase::SendData(VQMSG::Frame frame) {
    if (VQNet::CPXNetwork* connection = GetTCPGame()) connection->Send(frame);
}

CSceneBase::Message* CSceneBase::ShowMessageBox(Message::OptionalText text, Message::OptionalText title, int buttons,
                                                VQBox::CVQBoxDelegate* delegate, bool no_animation) {
    return VQBox::Open(Message::Create(buttons, text, title, no_animation), &manager_, delegate, kMessageZOrder);
}

CSceneBase::Message* CSceneBase::MessageBox(Message::OptionalText text, int buttons, int user_data) {
    // Without a text no box is opened and the result is null.
    Message* box = text ? ShowMessageBox(text, std::nullopt, buttons, this) : nullptr;
    if (box) box->setUserData(user_data);
    return box;
}

CSceneBase::Message* CSceneBase::MessageBox(Text text, int buttons, int user_data) {
    return MessageBox(GetLString(text), buttons, user_data);
}

CSceneBase::Message* CSceneBase::MessageBoxOKCancel(std::string_view text, int user_data) {
    return MessageBox(text, Message::kOk | Message::kCancel, user_data);
}

// Only these two answers are handled here. Ok in a shortage box, for instance, has no effect
// unless an override acts on its user data.
void CSceneBase::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    if (code == BoxCode::kOk && TellsOfLostSession(box)) {
        EnterLoginMain();
    } else if (code == BoxCode::kSendFrame && data.Frame()) {
        SendData(*data.Frame());
    }
}

// The answer does not depend on `show`, which only decides about the box. Callers build `text`
// before the call, even when no box opens.
bool CSceneBase::IsShort(bool is_short, bool show, std::string_view text, int user_data) {
    if (is_short && show) MessageBox(text, Message::kOk | Message::kClose, user_data);
    return is_short;
}

bool CSceneBase::LessMoney(int cost, bool show) {
    // Having exactly the cost is enough: with 100 silver, a cost of 100 is not short and 101 is.
    return IsShort(GetUserInfo().silver < cost, show, GetLString(Text::kSilverShort), shortage::kSilver);
}

bool CSceneBase::LessMoneyBuyGoods(int price, int count, std::string_view name, bool show) {
    // `count` affects only the wording, and 0 selects the text for an action. `price` is compared
    // as it stands, so for three goods at 50 each pass 150.
    const Text text = count == 0 ? Text::kSilverShortForAction : Text::kSilverShortForGoods;
    return IsShort(GetUserInfo().silver < price, show, GetLString(text, WithCount(count, name), price),
                   shortage::kSilver);
}

bool CSceneBase::LessGold(int cost, bool show) {
    return IsShort(GetUserInfo().gold < cost, show, GetLString(Text::kGoldShort), shortage::kGold);
}

bool CSceneBase::LessGoldBuyGoods(int price, int count, std::string_view name, bool show) {
    return IsShort(GetUserInfo().gold < price, show,
                   GetLString(Text::kGoldShortForGoods, WithCount(count, name), price), shortage::kGold);
}

bool CSceneBase::LessTili(int cost, bool show) {
    return IsShort(GetUserInfo().stamina < cost, show, GetLString(Text::kStaminaShort), shortage::kStamina);
}

bool CSceneBase::LessZQ(int cost, bool show) {
    const VQBack::OwnedItem* energy = GetBackItem().GetData(item_id::kInnerEnergy);
    // Inner energy is an owned item, not a field of the player record. Without an entry for it the
    // player counts as short, even at a cost of 0.
    return IsShort(!energy || energy->count < cost, show, GetLString(Text::kEnergyShort), shortage::kEnergy);
}

}  // namespace VQScene
