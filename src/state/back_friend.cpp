/*
 * Keeps two separate lists, friends and applicants, in step with the server's messages. Both store
 * whole records by role id, and share SetLevels for updates that carry only the two levels. The
 * list messages add to or replace what is held and do not clear it first.
 */
#include "state/back_friend.h"

namespace VQBack {

bool PlayerList::SetLevels(int id, int level, int hero_level) {
    // An update for an unlisted player creates no record, since the message lacks the rest of its
    // fields; the handlers then return 0.
    const auto found = records_.find(id);
    if (found == records_.end()) return false;
    found->second.level = level;
    found->second.hero_level = hero_level;
    return true;
}

int CBackFriend::OnRecvFriendInfoR(const VQMSG::MSG_FRIEND_INFO_R& msg) {
    for (const VQMSG::_FRIEND& player : msg.list) Store(player);
    return 1;
}

int CBackFriend::OnRecvFriendAddR(const VQMSG::MSG_ADD_FRIEND_R& msg) {
    // A refused request leaves the list as it was.
    if (msg.result == VQMSG::kSuccess) Store(msg.player);
    return 1;
}

int CBackFriend::OnRecvFriendDelR(const VQMSG::MSG_DEL_FRIEND_R& msg) {
    if (msg.result == VQMSG::kSuccess) Remove(msg.id);
    return 1;
}

int CBackFriend::OnRecvFriendUpdateR(const VQMSG::MSG_UPDATE_FRIEND_R& msg) {
    return SetLevels(msg.id, msg.level, msg.hero_level);
}

int CBackFriendInfo::OnRecvFriendInfoInfoR(const VQMSG::MSG_FRIENDINFO_INFO_R& msg) {
    for (const VQMSG::_FRIEND& player : msg.list) Store(player);
    return 1;
}

int CBackFriendInfo::OnRecvFriendInfoAddR(const VQMSG::MSG_ADD_FRIENDINFO_R& msg) {
    Store(msg.player);
    return 1;
}

int CBackFriendInfo::OnRecvFriendInfoDelR(const VQMSG::MSG_DEL_FRIENDINFO_R& msg) {
    Remove(msg.id);
    return 1;
}

int CBackFriendInfo::OnRecvFriendInfoUpdateR(const VQMSG::MSG_UPDATE_FRIENDINFO_R& msg) {
    return SetLevels(msg.id, msg.level, msg.hero_level);
}

}  // namespace VQBack
