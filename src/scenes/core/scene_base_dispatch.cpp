// Which handler gets which message, and the handlers that only pass theirs on to a model.
#include "scenes/core/scene_base.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "state/back_friend.h"
#include "state/back_gk_info.h"
#include "state/back_item.h"
#include "state/back_mail.h"
#include "state/back_patch.h"
#include "state/back_qiju.h"
#include "state/back_reward.h"
#include "state/back_sign_in.h"
#include "state/back_tower_info.h"
#include "state/back_vip.h"
#include "state/back_zhaomu.h"

namespace VQScene {

using namespace VQMSG;

// Routes each frame by its id to one handler, and the handlers below hand the message on to the
// model that keeps that part of the state. Control comes from `ReceiveOneMessage`, goes through
// the switch and `PassTo` to a handler, and ends in a model such as `GetBackCard()`. The handlers
// are virtual and named by member pointers, so the call reaches the override of the current screen
// without a change to the switch. The screen holds none of this data itself; it reads it back from
// the models.
int CSceneBase::OnGameData(Frame frame) {
    // clang-format off
    switch (frame.Id()) {
        // The handler's parameter fixes the message type, so a case does not name it. A new case
        // must therefore pair an id with a handler that takes the struct of that very id.
        case MsgId::kEnterMainR: return frame.PassTo(this, &CSceneBase::OnRecvEnterMainR);
        case MsgId::kGameDisconnectR: return frame.PassTo(this, &CSceneBase::OnRecvDisconnectR);
        case MsgId::kNoticeSelectR: return frame.PassTo(this, &CSceneBase::OnRecvNoticeSelectR);
        case MsgId::kBroadcastR: return frame.PassTo(this, &CSceneBase::OnRecvBroadcast);
        case MsgId::kUserInfoR: return frame.PassTo(this, &CSceneBase::OnRecvDBInfoR);
        case MsgId::kMoneyR: return frame.PassTo(this, &CSceneBase::OnRecvMoneyR);
        case MsgId::kGoldR: return frame.PassTo(this, &CSceneBase::OnRecvGoldR);
        case MsgId::kExpR: return frame.PassTo(this, &CSceneBase::OnRecvExpR);
        case MsgId::kPowerR: return frame.PassTo(this, &CSceneBase::OnRecvPowerR);
        case MsgId::kHeroExpR: return frame.PassTo(this, &CSceneBase::OnRecvHeroExpR);
        case MsgId::kSetTaskIdR: return frame.PassTo(this, &CSceneBase::OnRecvXSTaskId);
        case MsgId::kMeridiansUpdateR: return frame.PassTo(this, &CSceneBase::OnRecvMeridiansUpdateR);
        case MsgId::kHeroBookAddR: return frame.PassTo(this, &CSceneBase::OnRecvHeroBookAddR);
        case MsgId::kHeroBookDelR: return frame.PassTo(this, &CSceneBase::OnRecvHeroBookDelR);
        case MsgId::kHeroCardAddR: return frame.PassTo(this, &CSceneBase::OnRecvHeroCardAddR);
        case MsgId::kHeroCardDelR: return frame.PassTo(this, &CSceneBase::OnRecvHeroCardDelR);
        case MsgId::kTravelUpdateR: return frame.PassTo(this, &CSceneBase::OnRecvTravelUpdateR);
        // Despite its name this one ends in the item model, not in the player record.
        case MsgId::kResetUserInfo: return frame.PassTo(this, &CSceneBase::OnRecvResetUserInfo);
        case MsgId::kCardAddR: return frame.PassTo(this, &CSceneBase::OnRecvCardAddR);
        case MsgId::kCardDelR: return frame.PassTo(this, &CSceneBase::OnRecvCardDelR);
        case MsgId::kCardUpdateR: return frame.PassTo(this, &CSceneBase::OnRecvCardUpdateR);
        case MsgId::kBookAddR: return frame.PassTo(this, &CSceneBase::OnRecvBookAddR);
        case MsgId::kBookDelR: return frame.PassTo(this, &CSceneBase::OnRecvBookDelR);
        case MsgId::kBookUpdateR: return frame.PassTo(this, &CSceneBase::OnRecvBookUpdateR);
        case MsgId::kItemAddR: return frame.PassTo(this, &CSceneBase::OnRecvItemAddR);
        case MsgId::kItemDelR: return frame.PassTo(this, &CSceneBase::OnRecvItemDelR);
        case MsgId::kItemUpdateR: return frame.PassTo(this, &CSceneBase::OnRecvItemUpdateR);
        case MsgId::kPatchAddR: return frame.PassTo(this, &CSceneBase::OnRecvPatchAddR);
        case MsgId::kPatchDelR: return frame.PassTo(this, &CSceneBase::OnRecvPatchDelR);
        case MsgId::kPatchUpdateR: return frame.PassTo(this, &CSceneBase::OnRecvPatchUpdateR);
        case MsgId::kCardInfoAddR: return frame.PassTo(this, &CSceneBase::OnRecvCardInfoAddR);
        case MsgId::kBookInfoAddR: return frame.PassTo(this, &CSceneBase::OnRecvBookInfoAddR);
        case MsgId::kUpdateZmR: return frame.PassTo(this, &CSceneBase::OnRecvZMInfoR);
        case MsgId::kRecruitRewardInfo: return frame.PassTo(this, &CSceneBase::OnRecvRecruitRewardInfo);
        case MsgId::kUpdateGkIdR: return frame.PassTo(this, &CSceneBase::OnRecvGKIdR);
        case MsgId::kUpdateGkInfoR: return frame.PassTo(this, &CSceneBase::OnRecvGKInfoR);
        case MsgId::kGkFightR: return frame.PassTo(this, &CSceneBase::OnRecvGKFightR);
        case MsgId::kGkRewardR: return frame.PassTo(this, &CSceneBase::OnRecvGKRewardR);
        case MsgId::kGetGkBoxR: return frame.PassTo(this, &CSceneBase::OnRecvGKGetBoxR);
        case MsgId::kSectionInfo: return frame.PassTo(this, &CSceneBase::OnRecvSectionInfo);
        case MsgId::kGetSectionBreakRewardR: return frame.PassTo(this, &CSceneBase::OnRecvGetSectionBreakRewardR);
        case MsgId::kAddPveHomePageReward: return frame.PassTo(this, &CSceneBase::OnRecvGetAddPveHomePageReward);
        case MsgId::kDeletePveHomePageReward: return frame.PassTo(this, &CSceneBase::OnRecvGetDeletePveHomePageReward);
        case MsgId::kGetPveDailyRewardR: return frame.PassTo(this, &CSceneBase::OnRecvGetPveDailyRewardR);
        case MsgId::kTowerInfo: return frame.PassTo(this, &CSceneBase::OnRecvTowerInfoR);
        case MsgId::kUpdateTowerInfo: return frame.PassTo(this, &CSceneBase::OnRecvUpdateTower);
        case MsgId::kRepEntryTower: return frame.PassTo(this, &CSceneBase::OnRecvEnterTowerR);
        case MsgId::kRepTowerFight: return frame.PassTo(this, &CSceneBase::OnRecvTowerFightR);
        case MsgId::kRepTowerFightResetCd: return frame.PassTo(this, &CSceneBase::OnRecvTowerFightResetR);
        case MsgId::kChessGkInfoR: return frame.PassTo(this, &CSceneBase::OnRecvQJGKInfo);
        // `OnRecvQJInfo` has three overloads, so its address alone is ambiguous. The explicit
        // message type in this case and the next two selects the overload; without it the line
        // does not compile.
        case MsgId::kChessInfoR: return frame.PassTo<MSG_CHESS_INFO_R>(this, &CSceneBase::OnRecvQJInfo);
        case MsgId::kChessSelectR: return frame.PassTo<MSG_CHESS_SELECT_R>(this, &CSceneBase::OnRecvQJInfo);
        case MsgId::kChessWinR: return frame.PassTo<MSG_CHESS_WIN_R>(this, &CSceneBase::OnRecvQJInfo);
        case MsgId::kChessSaveR: return frame.PassTo(this, &CSceneBase::OnRecveChessSave);
        case MsgId::kChessGetDataR: return frame.PassTo(this, &CSceneBase::OnRecveGetZQ);
        case MsgId::kItemBuyR: return frame.PassTo(this, &CSceneBase::OnRecvItemBuyR);
        case MsgId::kVipInfo: return frame.PassTo(this, &CSceneBase::OnRecevGetVIPInfo);
        case MsgId::kRepGetVipGift: return frame.PassTo(this, &CSceneBase::OnRecevGetVIPGift);
        case MsgId::kRepVipBuyGoods: return frame.PassTo(this, &CSceneBase::OnRecevGetVIPGoods);
        case MsgId::kRepGetNewServerLoginInfo: return frame.PassTo(this, &CSceneBase::OnRecevSignIn);
        case MsgId::kSignUpInfo: return frame.PassTo(this, &CSceneBase::OnRecvSignInInfoR);
        case MsgId::kReward: return frame.PassTo(this, &CSceneBase::OnRecvReward);
        // Goes straight to the reward model and has no virtual handler here. A screen that wants
        // to react to it must catch the id in its own `OnGameData`, and still pass the frame on so
        // that the model receives it.
        case MsgId::kRepGetReward: return frame.PassTo(&GetBackReward(), &VQBack::CBackReward::OnRecvRepGetReward);
        case MsgId::kFightAddPvpR: return frame.PassTo(this, &CSceneBase::OnRecvAddPvpR);
        case MsgId::kFightGetListR: return frame.PassTo(this, &CSceneBase::OnRecvGetListR);
        case MsgId::kFightPvpInfoR: return frame.PassTo(this, &CSceneBase::OnRecvPVPInfoR);
        case MsgId::kFightGetChourenR: return frame.PassTo(this, &CSceneBase::OnRecvGetChouRenR);
        case MsgId::kPvpJifenR: return frame.PassTo(this, &CSceneBase::OnRecvPvpJiFen);
        case MsgId::kFriendInfoR: return frame.PassTo(this, &CSceneBase::OnRecvFriendInfoR);
        case MsgId::kAddFriendR: return frame.PassTo(this, &CSceneBase::OnRecvFriendAddR);
        case MsgId::kDelFriendR: return frame.PassTo(this, &CSceneBase::OnRecvFriendDelR);
        case MsgId::kUpdateFriendR: return frame.PassTo(this, &CSceneBase::OnRecvFriendUpdateR);
        // The `FriendInfo` ids, from here to `kUpdateFriendInfoR`, belong to a different model
        // than the `Friend` ids before them. The names differ by one word only, so check both the
        // id and the handler when changing either group.
        case MsgId::kFriendInfoInfoR: return frame.PassTo(this, &CSceneBase::OnRecvFriendInfoInfoR);
        case MsgId::kAddFriendInfoR: return frame.PassTo(this, &CSceneBase::OnRecvFriendInfoAddR);
        case MsgId::kDelFriendInfoR: return frame.PassTo(this, &CSceneBase::OnRecvFriendInfoDelR);
        case MsgId::kUpdateFriendInfoR: return frame.PassTo(this, &CSceneBase::OnRecvFriendInfoUpdateR);
        case MsgId::kMailList: return frame.PassTo(this, &CSceneBase::OnRecvMailListBackR);
        case MsgId::kNewMail: return frame.PassTo(this, &CSceneBase::OnRecvNewMailBackR);
        case MsgId::kUpdateMailStatus: return frame.PassTo(this, &CSceneBase::OnRecvUpdateMailBackR);
        case MsgId::kRepGetAttachment: return frame.PassTo(this, &CSceneBase::OnRecvMailRepGetBackR);
        // An id without a case is dropped with the same result as a plain success.
        // `ReceiveOneMessage` ignores the result anyway, so an unknown message disturbs nothing.
        default: return 1;
    }
    // clang-format on
}

int CSceneBase::OnRecvResetUserInfo(const MSG_S2C_RESET_USER_INFO& msg) {
    // An override that does not call this leaves the item model unaware of the reset.
    return GetBackItem().OnRecvResetUserInfo(msg);
}

// The card model does the work and supplies the result. An override that redraws from
// `GetBackCard()` has to call this first, or it draws the state from before the message.
int CSceneBase::OnRecvCardAddR(const MSG_CARD_ADD_R& msg) {
    return GetBackCard().OnRecvCardAddR(msg);
}

// An override that still needs details of the card from the model should read them before it calls
// this, since the model deals with the removal during the call.
int CSceneBase::OnRecvCardDelR(const MSG_CARD_DEL_R& msg) {
    return GetBackCard().OnRecvCardDelR(msg);
}

int CSceneBase::OnRecvCardUpdateR(const MSG_CARD_UPDATE_R& msg) {
    return GetBackCard().OnRecvCardUpdateR(msg);
}

// Books follow the same add, delete and update pattern as cards, but with structs and a model of
// their own, so a change to one family does not carry over to the other.
int CSceneBase::OnRecvBookAddR(const MSG_BOOK_ADD_R& msg) {
    return GetBackBook().OnRecvBookAddR(msg);
}

int CSceneBase::OnRecvBookDelR(const MSG_BOOK_DEL_R& msg) {
    return GetBackBook().OnRecvBookDelR(msg);
}

int CSceneBase::OnRecvBookUpdateR(const MSG_BOOK_UPDATE_R& msg) {
    return GetBackBook().OnRecvBookUpdateR(msg);
}

// The item messages feed the model that `LessZQ` reads, so they also decide the outcome of later
// checks of inner energy.
int CSceneBase::OnRecvItemAddR(const MSG_ITEM_ADD_R& msg) {
    return GetBackItem().OnRecvItemAddR(msg);
}

int CSceneBase::OnRecvItemDelR(const MSG_ITEM_DEL_R& msg) {
    return GetBackItem().OnRecvItemDelR(msg);
}

// If this update raises inner energy from 40 to 60, `LessZQ(50)` is true before the call and false
// after it. An override that checks funds should thus do so after calling this.
int CSceneBase::OnRecvItemUpdateR(const MSG_ITEM_UPDATE_R& msg) {
    return GetBackItem().OnRecvItemUpdateR(msg);
}

// Patches are kept apart from the items: `GetBackItem()` is not told of them, so look for them in
// `GetBackPatch()`.
int CSceneBase::OnRecvPatchAddR(const MSG_PATCH_ADD_R& msg) {
    return GetBackPatch().OnRecvPatchAddR(msg);
}

int CSceneBase::OnRecvPatchDelR(const MSG_PATCH_DEL_R& msg) {
    return GetBackPatch().OnRecvPatchDelR(msg);
}

int CSceneBase::OnRecvPatchUpdateR(const MSG_PATCH_UPDATE_R& msg) {
    return GetBackPatch().OnRecvPatchUpdateR(msg);
}

// Shares its model with `OnRecvRecruitRewardInfo`, so a screen that shows both kinds of data has
// to refresh on either message.
int CSceneBase::OnRecvZMInfoR(const MSG_UPDATE_ZM_R& msg) {
    return GetBackZhaoMu().OnRecvZMInfoR(msg);
}

int CSceneBase::OnRecvRecruitRewardInfo(const MSG_RECRUIT_REWARD_INFO& msg) {
    return GetBackZhaoMu().OnRecvRecruitRewardInfo(msg);
}

// This model takes the whole family of stage messages, from here to the daily reward: fights,
// boxes, sections and home page rewards alike. They change one shared state in the order of their
// arrival, at most one message per tick.
int CSceneBase::OnRecvGKIdR(const MSG_UPDATE_GKID_R& msg) {
    return GetBackGKInfo().OnRecvGKIdR(msg);
}

int CSceneBase::OnRecvGKInfoR(const MSG_UPDATE_GKINFO_R& msg) {
    return GetBackGKInfo().OnRecvGKInfoR(msg);
}

// Only passes the result to the model. The playback is not opened by this handler; that is what
// `EnterSceneFight` is for.
int CSceneBase::OnRecvGKFightR(const MSG_GK_FIGHT_R& msg) {
    return GetBackGKInfo().OnRecvGKFightR(msg);
}

int CSceneBase::OnRecvGKRewardR(const MSG_GK_REWARD_R& msg) {
    return GetBackGKInfo().OnRecvGKRewardR(msg);
}

// The struct says `BOK` where the id and the handler say `Box`. They are one message, so search
// for both spellings.
int CSceneBase::OnRecvGKGetBoxR(const MSG_GET_GK_BOK_R& msg) {
    return GetBackGKInfo().OnRecvGKGetBoxR(msg);
}

int CSceneBase::OnRecvSectionInfo(const MSG_SECTION_INFO& msg) {
    return GetBackGKInfo().OnRecvSectionInfo(msg);
}

int CSceneBase::OnRecvGetSectionBreakRewardR(const MSG_GET_SECTION_BREAK_REWARD_R& msg) {
    return GetBackGKInfo().OnRecvGetSectionBreakRewardR(msg);
}

// Home page rewards are added and deleted in the stage model, not in the reward model that
// `OnRecvReward` uses.
int CSceneBase::OnRecvGetAddPveHomePageReward(const MSG_S2C_ADD_PVE_HOME_PAGE_REWARD& msg) {
    return GetBackGKInfo().OnRecvGetAddPveHomePageReward(msg);
}

int CSceneBase::OnRecvGetDeletePveHomePageReward(const MSG_S2C_DELETE_PVE_HOME_PAGE_REWARD& msg) {
    return GetBackGKInfo().OnRecvGetDeletePveHomePageReward(msg);
}

// Takes the frame itself, not a decoded struct, and leaves the reading of its contents to the
// model.
int CSceneBase::OnRecvRepGetPveHomePageReward(const Frame& msg) {
    return GetBackGKInfo().OnRecvRepGetPveHomePageReward(msg);
}

int CSceneBase::OnRecvGetPveDailyRewardR(const MSG_GET_PVE_DAILY_REWARD_R& msg) {
    return GetBackGKInfo().OnRecvGetPveDailyRewardR(msg);
}

// The five tower handlers share a model that is separate from the one for stages, so a tower fight
// does not pass through `OnRecvGKFightR`.
int CSceneBase::OnRecvTowerInfoR(const MSG_TOWER_INFO& msg) {
    return GetBackTowerInfo().OnRecvTowerInfoR(msg);
}

int CSceneBase::OnRecvUpdateTower(const MSG_S2C_UPDATE_TOWER_INFO& msg) {
    return GetBackTowerInfo().OnRecvUpdateTower(msg);
}

int CSceneBase::OnRecvEnterTowerR(const MSG_S2C_REP_ENTRY_TOWER& msg) {
    return GetBackTowerInfo().OnRecvEnterTowerR(msg);
}

// The struct is spelled `FIGNT`, while the id and the handler say `Fight`; a search for one
// spelling misses the other.
int CSceneBase::OnRecvTowerFightR(const MSG_S2C_REP_TOWER_FIGNT& msg) {
    return GetBackTowerInfo().OnRecvTowerFightR(msg);
}

int CSceneBase::OnRecvTowerFightResetR(const MSG_S2C_REP_TOWER_FIGHT_RESET_CD& msg) {
    return GetBackTowerInfo().OnRecvTowerFightResetR(msg);
}

int CSceneBase::OnRecvQJGKInfo(const MSG_CHESS_GKINFO_R& msg) {
    return GetBackQiJu().OnRecvQJGKInfo(msg);
}

// The three overloads differ in the struct alone and lead to matching overloads of the model. A
// screen that overrides one of them hides the other two names in its own scope, but the switch
// still reaches those, since it calls through pointers to the members of `CSceneBase`.
int CSceneBase::OnRecvQJInfo(const MSG_CHESS_INFO_R& msg) {
    return GetBackQiJu().OnRecvQJInfo(msg);
}

int CSceneBase::OnRecvQJInfo(const MSG_CHESS_SELECT_R& msg) {
    return GetBackQiJu().OnRecvQJInfo(msg);
}

int CSceneBase::OnRecvQJInfo(const MSG_CHESS_WIN_R& msg) {
    return GetBackQiJu().OnRecvQJInfo(msg);
}

// The VIP handlers change names on the way: `OnRecevGetVIPInfo` here is `OnGetVIPInfo` in the
// model.
int CSceneBase::OnRecevGetVIPInfo(const MSG_S2C_VIP_INFO& msg) {
    return GetBackVIP().OnGetVIPInfo(msg);
}

int CSceneBase::OnRecevGetVIPGift(const MSG_S2C_REP_GET_VIP_GIFT& msg) {
    return GetBackVIP().OnGetVIPGift(msg);
}

// This is the reply to a purchase, as the struct and the model's `OnBuyVIPGoods` show, and not a
// list of goods.
int CSceneBase::OnRecevGetVIPGoods(const MSG_S2C_REP_VIP_BUY_GOODS& msg) {
    return GetBackVIP().OnBuyVIPGoods(msg);
}

// Serves `kSignUpInfo`. The similar `kRepGetNewServerLoginInfo` goes to `OnRecevSignIn` instead,
// so overriding one does not catch the other.
int CSceneBase::OnRecvSignInInfoR(const MSG_S2C_SIGN_UP_INFO& msg) {
    return GetBackSignIn().OnRecvSignInInfoR(msg);
}

// The model also gets `kRepGetReward` directly from the switch, so its state can change without
// this handler having run.
int CSceneBase::OnRecvReward(const MSG_S2C_REWARD& msg) {
    return GetBackReward().OnRecvReward(msg);
}

// `FriendInfo` in this name is the message about friends and goes to `GetBackFriend()`. The
// handlers that start with `OnRecvFriendInfo` and have one more word before the `R` go to
// `GetBackFriendInfo()`.
int CSceneBase::OnRecvFriendInfoR(const MSG_FRIEND_INFO_R& msg) {
    return GetBackFriend().OnRecvFriendInfoR(msg);
}

int CSceneBase::OnRecvFriendAddR(const MSG_ADD_FRIEND_R& msg) {
    return GetBackFriend().OnRecvFriendAddR(msg);
}

int CSceneBase::OnRecvFriendDelR(const MSG_DEL_FRIEND_R& msg) {
    return GetBackFriend().OnRecvFriendDelR(msg);
}

int CSceneBase::OnRecvFriendUpdateR(const MSG_UPDATE_FRIEND_R& msg) {
    return GetBackFriend().OnRecvFriendUpdateR(msg);
}

int CSceneBase::OnRecvFriendInfoInfoR(const MSG_FRIENDINFO_INFO_R& msg) {
    return GetBackFriendInfo().OnRecvFriendInfoInfoR(msg);
}

int CSceneBase::OnRecvFriendInfoAddR(const MSG_ADD_FRIENDINFO_R& msg) {
    return GetBackFriendInfo().OnRecvFriendInfoAddR(msg);
}

int CSceneBase::OnRecvFriendInfoDelR(const MSG_DEL_FRIENDINFO_R& msg) {
    return GetBackFriendInfo().OnRecvFriendInfoDelR(msg);
}

int CSceneBase::OnRecvFriendInfoUpdateR(const MSG_UPDATE_FRIENDINFO_R& msg) {
    return GetBackFriendInfo().OnRecvFriendInfoUpdateR(msg);
}

// List, new mail, status and attachment messages all end in one mail model, so a mail screen can
// redraw from it after any of the four.
int CSceneBase::OnRecvMailListBackR(const MSG_S2C_MAIL_LIST& msg) {
    return GetBackMail().OnRecvMailListBackR(msg);
}

int CSceneBase::OnRecvNewMailBackR(const MSG_S2C_NEW_MAIL& msg) {
    return GetBackMail().OnRecvNewMailBackR(msg);
}

int CSceneBase::OnRecvUpdateMailBackR(const MSG_S2C_UPDATE_MAIL_STATUS& msg) {
    return GetBackMail().OnRecvUpdateMailBackR(msg);
}

// Touches the mail model alone. Cards, books and items have handlers of their own above, so do not
// expect their models to have changed when this returns to an override.
int CSceneBase::OnRecvMailRepGetBackR(const MSG_S2C_REP_GET_ATTACHMENT& msg) {
    return GetBackMail().OnRecvMailRepGetBackR(msg);
}

}  // namespace VQScene
