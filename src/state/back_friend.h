// The player's friends, and the players who have applied to become one. Both are kept by role id.
#pragma once

#include "net/social_messages.h"
#include "state/back_base.h"

namespace VQBack {

class PlayerList : public RecordModel<VQMSG::_FRIEND> {
protected:
    // False when the player is not listed.
    bool SetLevels(int id, int level, int hero_level);
};

class CBackFriend : public PlayerList {
public:
    int OnRecvFriendInfoR(const VQMSG::MSG_FRIEND_INFO_R& msg);
    int OnRecvFriendAddR(const VQMSG::MSG_ADD_FRIEND_R& msg);
    int OnRecvFriendDelR(const VQMSG::MSG_DEL_FRIEND_R& msg);
    int OnRecvFriendUpdateR(const VQMSG::MSG_UPDATE_FRIEND_R& msg);

    const Map& GetFriendData() const { return records_; }
};

class CBackFriendInfo : public PlayerList {
public:
    int OnRecvFriendInfoInfoR(const VQMSG::MSG_FRIENDINFO_INFO_R& msg);
    int OnRecvFriendInfoAddR(const VQMSG::MSG_ADD_FRIENDINFO_R& msg);
    int OnRecvFriendInfoDelR(const VQMSG::MSG_DEL_FRIENDINFO_R& msg);
    int OnRecvFriendInfoUpdateR(const VQMSG::MSG_UPDATE_FRIENDINFO_R& msg);

    const Map& GetFriendInfoData() const { return records_; }
};

}  // namespace VQBack
