/*
 * Runs actions, then updates, then steps, once a tick. Stopping an entry sets a flag, and `sweep`
 * removes it before or after the loops, so indices hold while callbacks run. The counts are taken
 * beforehand, so what a callback adds waits for the next tick.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {
namespace {

bool advances(const Node* node) {
    return node && node->isRunning() && !node->isPaused();
}

}  // namespace

void Scheduler::addUpdate(Tracked* owner, int priority, std::function<void(float)> update) {
    updates_.push_back({owner, priority, std::move(update)});
}

void Scheduler::stopAllActions() {
    for (RunningAction& running : actions_) running.stopped = true;
}

void Scheduler::tick(float seconds) {
    sweep();
    const size_t action_count = actions_.size();
    const size_t update_count = updates_.size();
    const size_t step_count = steps_.size();

    for (size_t i = 0; i < action_count; ++i) {
        RunningAction& running = actions_[i];
        if (running.stopped || !advances(running.node)) continue;
        if (running.action->advance({*running.node, running.stopped}, seconds)) running.stopped = true;
    }
    for (size_t i = 0; i < update_count; ++i) {
        if (updates_[i].owner) updates_[i].call(seconds);
    }
    for (size_t i = 0; i < step_count; ++i) {
        Step& step = steps_[i];
        if (step.stopped || !advances(step.node)) continue;
        step.elapsed += seconds;
        // The time is reset before the call and passed on whole: at an interval of 0.5, a step
        // reached at 0.52 gets 0.52 and starts again from 0.
        if (step.elapsed >= step.interval - kTimeTolerance) step.call(std::exchange(step.elapsed, 0));
    }
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(actions_, [](const RunningAction& running) { return running.stopped || !running.node; });
    std::erase_if(updates_, [](const Update& update) { return !update.owner; });
    std::erase_if(steps_, [](const Step& step) { return step.stopped || !step.node; });
    if (!std::ranges::is_sorted(updates_, {}, &Update::priority)) {
        // Lower priorities run first; a stable sort keeps equal ones in the order they were added.
        std::ranges::stable_sort(updates_, {}, &Update::priority);
    }
}

}  // namespace engine
