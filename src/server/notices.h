// The operator's notices, which the login server and the game server both hand out.
#pragma once

#include <functional>

#include "net/frame.h"

namespace server {

// Sends the whole answer to `MSG_NOTICE_SELECT`.
void SendNotices(const std::function<void(VQMSG::Frame)>& send);

}  // namespace server
