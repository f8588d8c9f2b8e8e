// Runs what happens every frame: first the actions, then the updates by priority, then the nodes' steps.
// A callback may add or remove any of them; what it adds first runs in the next frame.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/action.h"
#include "engine/object.h"

namespace engine {

class Scheduler {
public:
    // Lower priorities run first, equal ones in the order they were added. The update ends with its owner.
    void addUpdate(Tracked* owner, int priority, std::function<void(float)> update);
    // Every action of every node.
    void stopAllActions();

    void tick(float seconds);

private:
    friend class Node;
    struct RunningAction {
        Weak<Node> node;
        ActionPtr action;
        bool stopped = false;
    };
    struct Update {
        Weak<Tracked> owner;
        int priority;
        std::function<void(float)> call;
    };
    struct Step {
        Weak<Node> node;
        std::string name;
        std::function<void(float)> call;
        float interval;
        float elapsed = 0;
        bool stopped = false;
    };

    void sweep();

    // Deques, because a callback that adds an entry must not move the one being run.
    std::deque<RunningAction> actions_;
    std::deque<Update> updates_;
    std::deque<Step> steps_;
};

}  // namespace engine
