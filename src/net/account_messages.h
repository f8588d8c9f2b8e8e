// Everything before the game is entered: notices, the server list, accounts, login and role creation.
#pragma once

#include "net/codes.h"
#include "net/frame.h"

namespace VQMSG {

using AccountName = FixedText<260>;
using Digest = FixedText<33>;  // an MD5 in lowercase hexadecimal

// --- With the login server ---

struct MSG_ACCOUNT_GET_SERVER_INFO {
    BareHeader<MsgId::kAccountGetServerInfo, 15> header;
};

struct ServerInfo {
    I32 id;
    Name name;
    U32 address;  // IPv4, in network byte order
    U16 port;
    I32 white_list_only;
    Unused<8> unused_47;
};

struct MSG_ACCOUNT_GET_SERVER_INFO_R {
    BareHeader<MsgId::kAccountGetServerInfoR, 23> header;
    I32 result;
    LongList<ServerInfo> list;
};

// Asks which account a channel's session belongs to.
struct MSG_C2L_RQ_SEND_SID {
    BareHeader<MsgId::kRqSendSid, 148> header;
    Packed<EPLAT> platform;
    FixedText<129> session_id;
};

struct MSG_L2C_RQ_SEND_SID_R {
    Header<MsgId::kRqSendSidR, 580, 321> header;
    Unused<8> unused_19;
    AccountName account;
    Unused<33> unused_287;
    AccountName nickname;
};

struct MSG_ACCOUNT_REGISTER {
    Header<MsgId::kAccountRegister, 515> header;
    Unused<4> unused_19;
    Packed<EPLAT> login_type;
    AccountName account;
    Digest password;
    FixedText<65> device_id;
    FixedText<65> device_model;
    FixedText<65> system_version;
};

struct MSG_ACCOUNT_REGISTER_R {
    BareHeader<MsgId::kAccountRegisterR, 24> header;
    I32 result;
    Unused<4> unused_19;
    U8 white_listed;
};

struct MSG_ACCOUNT_MODIFY_PASSWD {
    Header<MsgId::kAccountModifyPasswd, 353> header;
    Unused<8> unused_19;
    AccountName account;
    Digest old_password;
    Digest new_password;
};

struct MSG_ACCOUNT_MODIFY_PASSWD_R {
    BareHeader<MsgId::kAccountModifyPasswdR, 19> header;
    I32 result;
};

// --- With either server ---

// Answered by `MSG_NOTICE_SELECT_R` and one `MSG_NOTICE_ADD_R` for each notice.
struct MSG_NOTICE_SELECT {
    Header<MsgId::kNoticeSelect, 24> header;
    U32 platform;
    U8 for_display;  // 1 from the screens that list notices, 0 from those that only look for new ones
};

struct MSG_NOTICE_SELECT_R {
    BareHeader<MsgId::kNoticeSelectR, 15> header;
};

struct MSG_NOTICE_ADD_R {
    Header<MsgId::kNoticeAddR, 2124> header;
    U32 id;
    Unused<16> unused_23;
    FixedText<37> title;
    FixedText<2048> content;
};

// --- With the game server ---

// Answered by a refusal, by `MSG_ENTER_ROLE_R`, or by the role's state and `MSG_ENTER_MAIN_R`.
struct MSG_ACCOUNT_LOGIN {
    Header<MsgId::kAccountLogin, 324> header;
    Unused<8> unused_19;
    Packed<EPLAT> login_type;
    AccountName account;
    Digest password;
};

struct MSG_ACCOUNT_LOGIN_R {
    BareHeader<MsgId::kAccountLoginR, 19> header;
    I32 result;
};

// The account has no role on this server yet.
struct MSG_ENTER_ROLE_R {
    BareHeader<MsgId::kEnterRoleR, 15> header;
};

struct MSG_GET_ROLE_NAME {
    Header<MsgId::kGetRoleName, 56> header;
    U32 woman;
    Unused<33> unused_23;
};

struct MSG_GET_ROLE_NAME_R {
    Header<MsgId::kGetRoleNameR, 60, 28> header;
    I32 result;
    Unused<4> unused_23;
    Name name;
};

struct MSG_IS_NICK_EXIST {
    Header<MsgId::kIsNickExist, 52> header;
    Name name;
};

struct MSG_IS_NICK_EXIST_R {
    Header<MsgId::kIsNickExistR, 23> header;
    I32 result;  // not 0: taken or refused
};

struct MSG_CREATE_ROLE {
    Header<MsgId::kCreateRole, 80> header;
    Packed<EPLAT> login_type;
    Unused<12> unused_23;
    I32 job;
    Unused<4> unused_39;
    U32 woman;
    Name name;
};

struct MSG_CREATE_ROLE_R {
    Header<MsgId::kCreateRoleR, 23> header;
    I32 result;
};

struct MSG_ENTER_MAIN_R {
    BareHeader<MsgId::kEnterMainR, 15> header;
};

struct MSG_GAME_DISCONNECT_R {
    enum Reason { kLoggedInElsewhere = 38, kServerClosing = 39 };

    BareHeader<MsgId::kGameDisconnectR, 19> header;
    I32 reason;
};

static_assert(kLengthsAddUp<
              MSG_ACCOUNT_GET_SERVER_INFO, MSG_ACCOUNT_GET_SERVER_INFO_R, MSG_C2L_RQ_SEND_SID, MSG_L2C_RQ_SEND_SID_R,
              MSG_ACCOUNT_REGISTER, MSG_ACCOUNT_REGISTER_R, MSG_ACCOUNT_MODIFY_PASSWD, MSG_ACCOUNT_MODIFY_PASSWD_R,
              MSG_NOTICE_SELECT, MSG_NOTICE_SELECT_R, MSG_NOTICE_ADD_R, MSG_ACCOUNT_LOGIN, MSG_ACCOUNT_LOGIN_R,
              MSG_ENTER_ROLE_R, MSG_GET_ROLE_NAME, MSG_GET_ROLE_NAME_R, MSG_IS_NICK_EXIST, MSG_IS_NICK_EXIST_R,
              MSG_CREATE_ROLE, MSG_CREATE_ROLE_R, MSG_ENTER_MAIN_R, MSG_GAME_DISCONNECT_R>);
PIN_OFFSET(MSG_L2C_RQ_SEND_SID_R, account, 27);
PIN_OFFSET(MSG_L2C_RQ_SEND_SID_R, nickname, 320);
PIN_OFFSET(MSG_ACCOUNT_REGISTER, login_type, 23);
PIN_OFFSET(MSG_ACCOUNT_REGISTER, device_id, 320);
PIN_OFFSET(MSG_ACCOUNT_MODIFY_PASSWD, account, 27);
PIN_OFFSET(MSG_NOTICE_ADD_R, title, 39);
PIN_OFFSET(MSG_ACCOUNT_LOGIN, login_type, 27);
PIN_OFFSET(MSG_GET_ROLE_NAME_R, name, 27);
PIN_OFFSET(MSG_CREATE_ROLE, job, 35);
PIN_OFFSET(MSG_CREATE_ROLE, woman, 43);
static_assert(sizeof(ServerInfo) == 55);
PIN_OFFSET(ServerInfo, address, 37);

}  // namespace VQMSG
