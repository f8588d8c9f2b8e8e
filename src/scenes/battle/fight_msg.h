// Received frames that wait their turn, first in, first out. The queue keeps its own copies.
#pragma once

#include <deque>

#include "engine/object.h"
#include "net/frame.h"

namespace VQScene {

class CSceneFightMsg : public engine::Object {
public:
    static CSceneFightMsg* Create() { return engine::make<CSceneFightMsg>(); }

    void AddMsg(VQMSG::Frame frame) { frames_.emplace_back(frame); }
    // The front, which lasts until it is deleted; null when the queue is empty.
    const VQMSG::OwnedFrame* GetMsg() const { return Empty() ? nullptr : &frames_.front(); }
    void DelMsg() {
        if (!Empty()) frames_.pop_front();
    }
    void Clear() { frames_.clear(); }
    bool Empty() const { return frames_.empty(); }

private:
    std::deque<VQMSG::OwnedFrame> frames_;
};

}  // namespace VQScene
