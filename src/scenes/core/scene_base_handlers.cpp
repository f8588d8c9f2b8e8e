// What every screen does with the session's events, and with news for the player record and the kept frames.
#include "core/game_app.h"
#include "core/guide_task.h"
#include "lib/clock.h"
#include "scenes/core/scene_base.h"
#include "scenes/core/scene_manager.h"
#include "sdk/share_sdk.h"
#include "state/back_wulinpu.h"
#include "state/player.h"

namespace VQScene {

using namespace VQMSG;

namespace {

// Follows a reply about a slot of the team or of the hero's books. A slot that does not exist is ignored.
int FillSlot(int result, std::span<I32> slots, int slot, int id) {
    // A refused reply leaves the slots as they were and returns 0. An accepted one returns 1 even
    // if its slot is out of range, so the result tells of the server's answer and not of a write.
    if (result != kSuccess) return 0;
    // The size is taken as a signed number, so both bounds compare without conversion. With five
    // slots, 0 to 4 are written, while -1 and 5 are skipped.
    if (slot >= 0 && slot < std::ssize(slots)) slots[slot] = id;
    return 1;
}

// The kept reply is overwritten on success alone, so after a failure its readers still find the
// last good one.
template <class Reply>
int KeepIfSuccessful(const Reply& reply, Reply& kept) {
    if (reply.result != kSuccess) return 0;
    kept = reply;
    return 1;
}

}  // namespace

int CSceneBase::OnRecvEnterMainR(const MSG_ENTER_MAIN_R&) {
    // Players still inside the guide do not send this request.
    if (GetTaskId() >= guide_task::kDone) SendData(MSG_NOTICE_SELECT{.platform = GetLoginPlat()});
    SendData(MSG_C2S_GET_NEW_SERVER_LOGIN_INFO{});
    GetShareSDK().SdkSubmitExtendData();
    EnterSceneMain();
    manager_.ReleaseLoading();
    // The flag goes up after EnterSceneMain because CSceneMainBase::Enter takes a false flag as
    // the sign of the first screen after a login. Raised earlier, it would keep ResumeGuide from
    // running.
    GetPlayer().SetInGame(true);
    return 1;
}

int CSceneBase::OnGameClose() {
    // ReturnToLogin sets this flag. When a disconnect message has already sent the player back
    // with its own reason, the close that follows must not put a second box over it.
    if (!GetPlayer().IsDlgDis()) ReturnToLogin(Text::kConnectionLost);
    return 1;
}

int CSceneBase::OnRecvDisconnectR(const MSG_GAME_DISCONNECT_R& msg) {
    switch (msg.reason) {
        case MSG_GAME_DISCONNECT_R::kServerClosing:
            ReturnToLogin(Text::kServerMaintenance);
            break;
        case MSG_GAME_DISCONNECT_R::kLoggedInElsewhere:
            ReturnToLogin(Text::kLoggedInElsewhere);
            break;
        default:
            ReturnToLogin(Text::kSessionClosed);
    }
    return 1;
}

void CSceneBase::ReturnToLogin(Text reason) {
    EnterLoginMain();
    // The next login only adds to the mirror, so what was spent meanwhile, or belongs to another role, must go now.
    g_pGame->Init().SetDlgDis(true);
    // The box may be null. When it opens, it carries the reason's number as user data, so that it
    // can be told from other message boxes.
    if (Message* box = ShowMessageBox(GetLString(reason), std::nullopt, Message::kOk, nullptr)) {
        box->setUserData(static_cast<int>(reason));
    }
}

int CSceneBase::OnRecvNoticeSelectR(const MSG_NOTICE_SELECT_R&) {
    return 1;
}

int CSceneBase::OnRecvBroadcast(const MSG_BROADCAST_R& msg) {
    g_pGame->GetBroadcastR() = msg;
    return 1;
}

int CSceneBase::OnRecvDBInfoR(const MSG_USERINFO_R& msg) {
    GetPlayer().SetDBInfo(msg.info);
    GetUserInfoEx().client_time = static_cast<uint32_t>(VQLib::Now());
    return 1;
}

int CSceneBase::OnRecvMoneyR(const MSG_MONEY_R& msg) {
    // The message holds the new total, not a change, so it is assigned. Receiving it twice gives
    // the same silver. Gold and stamina are handled likewise.
    GetUserInfo().silver = msg.total;
    return 1;
}

int CSceneBase::OnRecvGoldR(const MSG_GOLD_R& msg) {
    GetUserInfo().gold = msg.total;
    return 1;
}

int CSceneBase::OnRecvExpR(const MSG_EXP_R& msg) {
    GetUserInfo().exp = msg.exp;
    GetUserInfo().level = msg.level;
    return 1;
}

int CSceneBase::OnRecvPowerR(const MSG_POWER_R& msg) {
    GetUserInfo().stamina = msg.total;
    return 1;
}

int CSceneBase::OnRecvHeroExpR(const MSG_HERO_EXP_R& msg) {
    GetUserInfo().hero_exp = msg.exp;
    GetUserInfo().hero_level = msg.level;
    return 1;
}

int CSceneBase::OnRecvXSTaskId(const MSG_SET_TASK_ID_R& msg) {
    GetPlayer().SetTaskId(msg.task_id);
    return 1;
}

int CSceneBase::OnRecvMeridiansUpdateR(const MSG_MERIDIANS_UPDATE_R& msg) {
    GetUserInfo().meridian_level = msg.meridian_level;
    return 1;
}

int CSceneBase::OnRecvHeroBookAddR(const MSG_HERO_BOOK_ADD_R& msg) {
    return FillSlot(msg.result, GetUserInfo().hero_books, msg.slot, msg.book_id);
}

int CSceneBase::OnRecvHeroBookDelR(const MSG_HERO_BOOK_DEL_R& msg) {
    // An emptied slot holds 0. Removal therefore runs through the same range check as adding does.
    return FillSlot(msg.result, GetUserInfo().hero_books, msg.slot, 0);
}

int CSceneBase::OnRecvHeroCardAddR(const MSG_HERO_CARD_ADD_R& msg) {
    return FillSlot(msg.result, GetUserInfo().team, msg.slot, msg.card_id);
}

int CSceneBase::OnRecvHeroCardDelR(const MSG_HERO_CARD_DEL_R& msg) {
    return FillSlot(msg.result, GetUserInfo().team, msg.slot, 0);
}

int CSceneBase::OnRecvTravelUpdateR(const MSG_TRAVEL_UPDATE_R& msg) {
    GetUserInfo().travel_cell = msg.cell;
    GetUserInfo().travels_today = msg.travels_today;
    return 1;
}

int CSceneBase::OnRecvCardInfoAddR(const MSG_CARDINFO_ADD_R& msg) {
    for (int template_id : msg.list) GetBackCardInfo().AddData(template_id);
    return 1;
}

int CSceneBase::OnRecvBookInfoAddR(const MSG_BOOKINFO_ADD_R& msg) {
    for (int template_id : msg.list) GetBackBookInfo().AddData(template_id);
    return 1;
}

int CSceneBase::OnRecveChessSave(const MSG_CHESS_SAVE_R& msg) {
    // A failed save matters on the chess game screen alone. There the result is 0 and OK on the
    // box reports kChessBack to this scene; on other screens the failure passes silently with 1.
    if (status_ != ES_CHESS_GAME || msg.result == kSuccess) return 1;
    if (Message* box = ShowMessageBox(GetLString(Text::kChessOutOfStep), "", Message::kOk, this)) {
        box->SetOkCode(VQBox::BoxCode::kChessBack);
    }
    return 0;
}

int CSceneBase::OnRecveGetZQ(const MSG_CHESS_GETDATA_R& msg) {
    if (msg.result == kSuccess) return 1;
    // Unlike a failed save, this is shown on whatever screen is current, and the box has just a
    // close button with no code of its own.
    ShowMessageBox(GetLString(Text::kChessOutOfStep), "", Message::kClose, this);
    return 0;
}

int CSceneBase::OnRecvItemBuyR(const MSG_ITEM_BUY_R&) {
    return 1;
}

int CSceneBase::OnRecevSignIn(const MSG_S2C_REP_GET_NEW_SERVER_LOGIN_INFO& msg) {
    GetPlayer().SetIs7DaysEnd(msg.ended);
    GetUserInfo().seven_days = msg.days;
    return 1;
}

int CSceneBase::OnRecvAddPvpR(const MSG_FIGHT_ADD_PVP_R& msg) {
    if (msg.result != kSuccess) return 0;
    // The exchange stores the new reply and hands the previous one to the old slot in one step.
    // With A current, receiving B leaves B current and A old. A refused reply returns earlier and
    // shifts nothing.
    GetOldFightAddPvpR() = std::exchange(GetFightAddPvpR(), msg);
    return 1;
}

int CSceneBase::OnRecvGetListR(const MSG_FIGHT_GET_LIST_R& msg) {
    return KeepIfSuccessful(msg, g_pGame->GetFightListR());
}

int CSceneBase::OnRecvGetChouRenR(const MSG_FIGHT_GET_CHOUREN_R& msg) {
    return KeepIfSuccessful(msg, g_pGame->GetFightChouRenR());
}

int CSceneBase::OnRecvPVPInfoR(const MSG_FIGHT_PVP_INFO_R& msg) {
    GetUserInfo().arena = msg.arena;
    return 1;
}

int CSceneBase::OnRecvPvpJiFen(const MSG_PVP_JIFEN_R& msg) {
    // Changes the points inside the current fight reply; the old reply keeps the points it had
    // when it was replaced.
    GetFightAddPvpR().points = msg.points;
    return 1;
}

}  // namespace VQScene
