// The base of every screen. A screen is no node: it is built once, lives for the whole run, puts a fresh node tree
// under the scene manager in `Enter`, and loses that tree in `Leave`. Remember nodes as `engine::Weak`.
//
//     int CSceneMail::Enter(const EnterData& data) {
//         CSceneMainBase::Enter(data);
//         root_ = AddLayout("mailLayer");
//         InitMenuItemEx(Child(root_, tag::kMenu), tag::kBack, EnterSceneMain);
//         return 1;
//     }
//
//     int CSceneMail::Update() {
//         if (!CSceneMainBase::Update()) return 0;  // A message has made the screen leave.
//         ...
//     }
//
// To react to a message of the list below, override its handler and call this one first, which keeps the player's
// state current. Any other message is taken in an override of `OnGameData`:
//
//     if (frame.Id() == MsgId::kFeedbackR) return frame.PassTo(this, &CSceneOther::OnRecvFeedbackR);
//     return CSceneMainBase::OnGameData(frame);
#pragma once

#include <string>
#include <string_view>

#include "core/text_id.h"
#include "core/vq_public.h"
#include "net/messages.h"
#include "scenes/core/scene_routes.h"
#include "ui/boxes/message_box.h"

namespace engine {
class Director;
}

namespace VQScene {

class CSceneFight;
class CSceneManager;

// The user data of the boxes that the fund checks open.
namespace shortage {
constexpr int kSilver = static_cast<int>(Text::kSilverShort);
constexpr int kGold = static_cast<int>(Text::kGoldShort);
constexpr int kStamina = static_cast<int>(Text::kStaminaShort);
constexpr int kEnergy = static_cast<int>(Text::kEnergyShort);
}  // namespace shortage

class CSceneBase : public VQUi::CUiHelper, public CVQPublic, public VQBox::CVQBoxDelegate, public SceneRoutes {
public:
    using Message = VQBox::CVQBoxMessage;

    CSceneBase(CSceneManager& manager, ESTATUS status, std::string name);

    ESTATUS GetStatus() const { return status_; }
    const std::string& GetName() const { return name_; }
    bool IsLeave() const { return left_; }

    // --- Driven by the scene manager ---

    virtual int Enter(const EnterData& data);
    virtual int Leave();
    // Handles at most one message of the game server. 0 when the screen has been left meanwhile.
    virtual int Update();
    virtual int OnKeyBack() { return 1; }
    virtual int OnShareSDKLoginSucceed() { return 1; }
    virtual int OnShareSDKLoginFailed() { return 1; }
    virtual int OnShareSDKLoginCancel() { return 1; }

    virtual void keyBackClicked();
    virtual bool touchBegan(const engine::Touch&) { return false; }
    virtual void touchMoved(const engine::Touch&) {}
    virtual void touchEnded(const engine::Touch&) {}
    virtual void touchCancelled(const engine::Touch&) {}
    virtual void touchesBegan(std::span<const engine::Touch>) {}
    virtual void touchesMoved(std::span<const engine::Touch>) {}
    virtual void touchesEnded(std::span<const engine::Touch>) {}
    virtual void touchesCancelled(std::span<const engine::Touch>) {}

    // --- A screen shown inside another, which gets that one's `update` and back key ---

    void SetChildStatus(CSceneBase* child) { child_ = child; }
    virtual void update(float seconds);
    virtual int Show(CSceneBase* parent, const EnterData& data);
    virtual int OnChildShow() { return 1; }
    virtual int OnChildHide();

    // --- Services ---

    // Dropped silently while there is no game connection.
    static void SendData(VQMSG::Frame frame);

    // Each opens a message above everything else and returns it; null when it could not be made. All but the first
    // report to this screen, with their user data.
    Message* ShowMessageBox(Message::OptionalText text, Message::OptionalText title, int buttons,
                            VQBox::CVQBoxDelegate* delegate, bool no_animation = false);
    Message* MessageBox(Message::OptionalText text, int buttons = Message::kOk, int user_data = 0);
    Message* MessageBox(Text text, int buttons = Message::kOk, int user_data = 0);
    Message* MessageBoxOKCancel(std::string_view text, int user_data = 0);

    // Whether the player is short of silver, gold, stamina or inner energy. With `show`, a box then tells them so.
    bool LessMoney(int cost, bool show = true);
    bool LessMoneyBuyGoods(int price, int count, std::string_view name, bool show = true);
    bool LessGold(int cost, bool show = true);
    bool LessGoldBuyGoods(int price, int count, std::string_view name, bool show = true);
    bool LessTili(int cost, bool show = true);
    bool LessZQ(int cost, bool show = true);

    // Opens the playback of a battle. The chapter id is 0 outside the adventure. The code is in scenes/battle/.
    static CSceneFight* EnterSceneFight(engine::Node* parent, VQBox::CVQBoxDelegate* delegate, bool automatic,
                                        int chapter_id);

    // --- Results and messages ---

    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    virtual int OnGameData(VQMSG::Frame frame);
    // The connection is lost.
    virtual int OnGameClose();

    // The session.
    virtual int OnRecvEnterMainR(const VQMSG::MSG_ENTER_MAIN_R& msg);
    virtual int OnRecvDisconnectR(const VQMSG::MSG_GAME_DISCONNECT_R& msg);
    virtual int OnRecvNoticeSelectR(const VQMSG::MSG_NOTICE_SELECT_R& msg);
    virtual int OnRecvBroadcast(const VQMSG::MSG_BROADCAST_R& msg);

    // The player record.
    virtual int OnRecvDBInfoR(const VQMSG::MSG_USERINFO_R& msg);
    virtual int OnRecvMoneyR(const VQMSG::MSG_MONEY_R& msg);
    virtual int OnRecvGoldR(const VQMSG::MSG_GOLD_R& msg);
    virtual int OnRecvExpR(const VQMSG::MSG_EXP_R& msg);
    virtual int OnRecvPowerR(const VQMSG::MSG_POWER_R& msg);
    virtual int OnRecvHeroExpR(const VQMSG::MSG_HERO_EXP_R& msg);
    virtual int OnRecvXSTaskId(const VQMSG::MSG_SET_TASK_ID_R& msg);
    virtual int OnRecvMeridiansUpdateR(const VQMSG::MSG_MERIDIANS_UPDATE_R& msg);
    virtual int OnRecvHeroBookAddR(const VQMSG::MSG_HERO_BOOK_ADD_R& msg);
    virtual int OnRecvHeroBookDelR(const VQMSG::MSG_HERO_BOOK_DEL_R& msg);
    virtual int OnRecvHeroCardAddR(const VQMSG::MSG_HERO_CARD_ADD_R& msg);
    virtual int OnRecvHeroCardDelR(const VQMSG::MSG_HERO_CARD_DEL_R& msg);
    virtual int OnRecvTravelUpdateR(const VQMSG::MSG_TRAVEL_UPDATE_R& msg);
    virtual int OnRecvResetUserInfo(const VQMSG::MSG_S2C_RESET_USER_INFO& msg);

    // What the player owns.
    virtual int OnRecvCardAddR(const VQMSG::MSG_CARD_ADD_R& msg);
    virtual int OnRecvCardDelR(const VQMSG::MSG_CARD_DEL_R& msg);
    virtual int OnRecvCardUpdateR(const VQMSG::MSG_CARD_UPDATE_R& msg);
    virtual int OnRecvBookAddR(const VQMSG::MSG_BOOK_ADD_R& msg);
    virtual int OnRecvBookDelR(const VQMSG::MSG_BOOK_DEL_R& msg);
    virtual int OnRecvBookUpdateR(const VQMSG::MSG_BOOK_UPDATE_R& msg);
    virtual int OnRecvItemAddR(const VQMSG::MSG_ITEM_ADD_R& msg);
    virtual int OnRecvItemDelR(const VQMSG::MSG_ITEM_DEL_R& msg);
    virtual int OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg);
    virtual int OnRecvPatchAddR(const VQMSG::MSG_PATCH_ADD_R& msg);
    virtual int OnRecvPatchDelR(const VQMSG::MSG_PATCH_DEL_R& msg);
    virtual int OnRecvPatchUpdateR(const VQMSG::MSG_PATCH_UPDATE_R& msg);
    virtual int OnRecvCardInfoAddR(const VQMSG::MSG_CARDINFO_ADD_R& msg);
    virtual int OnRecvBookInfoAddR(const VQMSG::MSG_BOOKINFO_ADD_R& msg);
    virtual int OnRecvZMInfoR(const VQMSG::MSG_UPDATE_ZM_R& msg);
    virtual int OnRecvRecruitRewardInfo(const VQMSG::MSG_RECRUIT_REWARD_INFO& msg);

    // Stages and towers.
    virtual int OnRecvGKIdR(const VQMSG::MSG_UPDATE_GKID_R& msg);
    virtual int OnRecvGKInfoR(const VQMSG::MSG_UPDATE_GKINFO_R& msg);
    virtual int OnRecvGKFightR(const VQMSG::MSG_GK_FIGHT_R& msg);
    virtual int OnRecvGKRewardR(const VQMSG::MSG_GK_REWARD_R& msg);
    virtual int OnRecvGKGetBoxR(const VQMSG::MSG_GET_GK_BOK_R& msg);
    virtual int OnRecvSectionInfo(const VQMSG::MSG_SECTION_INFO& msg);
    virtual int OnRecvGetSectionBreakRewardR(const VQMSG::MSG_GET_SECTION_BREAK_REWARD_R& msg);
    virtual int OnRecvGetAddPveHomePageReward(const VQMSG::MSG_S2C_ADD_PVE_HOME_PAGE_REWARD& msg);
    virtual int OnRecvGetDeletePveHomePageReward(const VQMSG::MSG_S2C_DELETE_PVE_HOME_PAGE_REWARD& msg);
    virtual int OnRecvRepGetPveHomePageReward(const VQMSG::Frame& msg);
    virtual int OnRecvGetPveDailyRewardR(const VQMSG::MSG_GET_PVE_DAILY_REWARD_R& msg);
    virtual int OnRecvTowerInfoR(const VQMSG::MSG_TOWER_INFO& msg);
    virtual int OnRecvUpdateTower(const VQMSG::MSG_S2C_UPDATE_TOWER_INFO& msg);
    virtual int OnRecvEnterTowerR(const VQMSG::MSG_S2C_REP_ENTRY_TOWER& msg);
    virtual int OnRecvTowerFightR(const VQMSG::MSG_S2C_REP_TOWER_FIGNT& msg);
    virtual int OnRecvTowerFightResetR(const VQMSG::MSG_S2C_REP_TOWER_FIGHT_RESET_CD& msg);

    // Chess.
    virtual int OnRecvQJGKInfo(const VQMSG::MSG_CHESS_GKINFO_R& msg);
    virtual int OnRecvQJInfo(const VQMSG::MSG_CHESS_INFO_R& msg);
    virtual int OnRecvQJInfo(const VQMSG::MSG_CHESS_SELECT_R& msg);
    virtual int OnRecvQJInfo(const VQMSG::MSG_CHESS_WIN_R& msg);
    virtual int OnRecveChessSave(const VQMSG::MSG_CHESS_SAVE_R& msg);
    virtual int OnRecveGetZQ(const VQMSG::MSG_CHESS_GETDATA_R& msg);

    // The shop and the events.
    virtual int OnRecvItemBuyR(const VQMSG::MSG_ITEM_BUY_R& msg);
    virtual int OnRecevGetVIPInfo(const VQMSG::MSG_S2C_VIP_INFO& msg);
    virtual int OnRecevGetVIPGift(const VQMSG::MSG_S2C_REP_GET_VIP_GIFT& msg);
    virtual int OnRecevGetVIPGoods(const VQMSG::MSG_S2C_REP_VIP_BUY_GOODS& msg);
    virtual int OnRecevSignIn(const VQMSG::MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO& msg);
    virtual int OnRecvSignInInfoR(const VQMSG::MSG_S2C_SIGN_UP_INFO& msg);
    virtual int OnRecvReward(const VQMSG::MSG_S2C_REWARD& msg);

    // The arena.
    virtual int OnRecvAddPvpR(const VQMSG::MSG_FIGHT_ADD_PVP_R& msg);
    virtual int OnRecvGetListR(const VQMSG::MSG_FIGHT_GET_LIST_R& msg);
    virtual int OnRecvPVPInfoR(const VQMSG::MSG_FIGHT_PVP_INFO_R& msg);
    virtual int OnRecvGetChouRenR(const VQMSG::MSG_FIGHT_GET_CHOUREN_R& msg);
    virtual int OnRecvPvpJiFen(const VQMSG::MSG_PVP_JIFEN_R& msg);

    // Friends and mail.
    virtual int OnRecvFriendInfoR(const VQMSG::MSG_FRIEND_INFO_R& msg);
    virtual int OnRecvFriendAddR(const VQMSG::MSG_ADD_FRIEND_R& msg);
    virtual int OnRecvFriendDelR(const VQMSG::MSG_DEL_FRIEND_R& msg);
    virtual int OnRecvFriendUpdateR(const VQMSG::MSG_UPDATE_FRIEND_R& msg);
    virtual int OnRecvFriendInfoInfoR(const VQMSG::MSG_FRIENDINFO_INFO_R& msg);
    virtual int OnRecvFriendInfoAddR(const VQMSG::MSG_ADD_FRIENDINFO_R& msg);
    virtual int OnRecvFriendInfoDelR(const VQMSG::MSG_DEL_FRIENDINFO_R& msg);
    virtual int OnRecvFriendInfoUpdateR(const VQMSG::MSG_UPDATE_FRIENDINFO_R& msg);
    virtual int OnRecvMailListBackR(const VQMSG::MSG_S2C_MAIL_LIST& msg);
    virtual int OnRecvNewMailBackR(const VQMSG::MSG_S2C_NEW_MAIL& msg);
    virtual int OnRecvUpdateMailBackR(const VQMSG::MSG_S2C_UPDATE_MAIL_STATUS& msg);
    virtual int OnRecvMailRepGetBackR(const VQMSG::MSG_S2C_REP_GET_ATTACHMENT& msg);

protected:
    // What lies under the manager, from the back. Boxes added at 0 come after the layout, and so cover it.
    static constexpr int kBackdropZOrder = -2;
    static constexpr int kFrameZOrder = -1;
    static constexpr int kMessageZOrder = 999999;

    // Loads a layout, adds it under the manager and returns its root. Its backdrop goes behind the in-game frame.
    engine::Node* AddLayout(std::string_view name, int z_order = 0);
    // A layout that is already in memory, as large as the window.
    static engine::Node* GetLYOINodeFromData(std::string_view xml);

    // The parent of all that the screen shows.
    engine::Layer* ManagerLayer() const;
    engine::Node* GetEngineScene() const;
    static engine::Director& GetDirector();
    static void PopScene();

private:
    void ReceiveOneMessage();
    void ReturnToLogin(Text reason);
    bool IsShort(bool is_short, bool show, std::string_view text, int user_data);

    std::string name_;
    CSceneManager& manager_;
    ESTATUS status_;
    CSceneBase* child_ = nullptr;
    CSceneBase* parent_ = nullptr;
    bool left_ = true;
};

}  // namespace VQScene
