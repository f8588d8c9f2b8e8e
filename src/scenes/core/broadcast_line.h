// The server's broadcast, which scrolls across whichever screen is shown, a number of times with pauses between.
#pragma once

#include <ctime>

#include "engine/node.h"

namespace VQMSG {
struct MSG_BROADCAST_R;
}

namespace VQScene {

class BroadcastLine {
public:
    // Starts a line over `layer` when one is due, and counts it off `broadcast`.
    void Update(VQMSG::MSG_BROADCAST_R& broadcast, engine::Node& layer);

private:
    std::time_t last_shown_ = 0;
    engine::Weak<engine::Node> holder_;
};

}  // namespace VQScene
