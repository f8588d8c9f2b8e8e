// Friends, applications for friendship ("friend info") and mail.
#pragma once

#include "net/frame.h"

namespace VQMSG {

// Three numbers and a name of 33 bytes make 45; the lengths of the messages that embed this record
// count on it.
struct _FRIEND {
    I32 id;
    I32 level;
    I32 hero_level;
    Name name;
};

// Applications travel in the same record in MSG_FRIENDINFO_INFO_R, so the message id is what tells
// the two lists apart.
struct MSG_FRIEND_INFO_R {
    Header<MsgId::kFriendInfoR, 23> header;
    LongList<_FRIEND> list;
};

// Applies for a player's friendship.
struct MSG_ADD_FRIEND {
    Header<MsgId::kAddFriend, 23> header;
    I32 id;
};

struct MSG_ADD_FRIEND_R {
    Header<MsgId::kAddFriendR, 68> header;
    I32 result;
    _FRIEND player;
};

struct MSG_DEL_FRIEND {
    Header<MsgId::kDelFriend, 23> header;
    I32 id;
};

struct MSG_DEL_FRIEND_R {
    Header<MsgId::kDelFriendR, 27> header;
    I32 result;
    I32 id;
};

// No name comes along, so a receiver has to match the id and keep the name it already has.
struct MSG_UPDATE_FRIEND_R {
    Header<MsgId::kUpdateFriendR, 31> header;
    I32 id;
    I32 level;
    I32 hero_level;
};

struct MSG_FRIENDINFO_INFO_R {
    Header<MsgId::kFriendInfoInfoR, 23> header;
    LongList<_FRIEND> list;
};

// One application with its full record, so a row can be drawn without another request: 19 + 45 =
// 64 bytes.
struct MSG_ADD_FRIENDINFO_R {
    Header<MsgId::kAddFriendInfoR, 64> header;
    _FRIEND player;
};

struct MSG_DEL_FRIENDINFO_R {
    Header<MsgId::kDelFriendInfoR, 23> header;
    I32 id;
};

struct MSG_UPDATE_FRIENDINFO_R {
    Header<MsgId::kUpdateFriendInfoR, 31> header;
    I32 id;
    I32 level;
    I32 hero_level;
};

struct MSG_ACCEPT_FRIEND {
    Header<MsgId::kAcceptFriend, 23> header;
    I32 id;
};

struct MSG_REFUSE_FRIEND {
    Header<MsgId::kRefuseFriend, 23> header;
    I32 id;
};

struct MSG_FIND_FRIEND {
    Header<MsgId::kFindFriend, 52> header;
    Name name;
};

struct MSG_FIND_FRIEND_R {
    Header<MsgId::kFindFriendR, 23> header;
    LongList<_FRIEND> list;
};

// Answered by a battle.
struct MSG_FIGHT_FRIEND {
    Header<MsgId::kFightFriend, 23> header;
    I32 id;
};

// --- Mail ---

// Any other value counts as read.
enum class MailStatus : std::int32_t { kUnread = 0, kRead = 1, kTaken = 2 };

// The texts have fixed sizes, so a changed length moves all that follows: 3 * 4 = 12 for the
// title, + 41 = 53 for the body, + 601 + 21 = 675 for the time, and + 4 + 20 = 699 in all.
struct Mail {
    I32 owner_id;
    I32 id;
    Packed<MailStatus> status;
    FixedText<41> title;
    FixedText<601> body;
    FixedText<21> sender;
    I32 send_time;
    std::array<I32, 5> gift_ids;
};

struct MSG_S2C_MAIL_LIST {
    Header<MsgId::kMailList, 23> header;
    LongList<Mail> list;
};

// Must grow with Mail: 19 + 699 = 718.
struct MSG_S2C_NEW_MAIL {
    Header<MsgId::kNewMail, 718> header;
    Mail mail;
};

struct MSG_C2S_READ_MAIL {
    Header<MsgId::kReadMail, 23> header;
    I32 mail_id;
};

struct MSG_C2S_GET_ATTACHMENT {
    Header<MsgId::kGetAttachment, 23> header;
    I32 mail_id;
};

// Has no mail id, so it cannot tell by itself which mail was emptied; MSG_S2C_UPDATE_MAIL_STATUS
// names the mail and its new status.
struct MSG_S2C_REP_GET_ATTACHMENT {
    Header<MsgId::kRepGetAttachment, 23, 15> header;
    I32 result;
};

struct MSG_S2C_UPDATE_MAIL_STATUS {
    Header<MsgId::kUpdateMailStatus, 27> header;
    I32 mail_id;
    Packed<MailStatus> status;
};

static_assert(kLengthsAddUp<MSG_FRIEND_INFO_R, MSG_ADD_FRIEND, MSG_ADD_FRIEND_R, MSG_DEL_FRIEND, MSG_DEL_FRIEND_R,
                            MSG_UPDATE_FRIEND_R, MSG_FRIENDINFO_INFO_R, MSG_ADD_FRIENDINFO_R, MSG_DEL_FRIENDINFO_R,
                            MSG_UPDATE_FRIENDINFO_R, MSG_ACCEPT_FRIEND, MSG_REFUSE_FRIEND, MSG_FIND_FRIEND,
                            MSG_FIND_FRIEND_R, MSG_FIGHT_FRIEND, MSG_S2C_MAIL_LIST, MSG_S2C_NEW_MAIL, MSG_C2S_READ_MAIL,
                            MSG_C2S_GET_ATTACHMENT, MSG_S2C_REP_GET_ATTACHMENT, MSG_S2C_UPDATE_MAIL_STATUS>);
// The records are also checked by themselves, because a list message declares the same length
// however large its records are.
static_assert(sizeof(_FRIEND) == 45 && sizeof(Mail) == 699);
PIN_OFFSET(Mail, body, 53);
PIN_OFFSET(Mail, send_time, 675);

}  // namespace VQMSG
