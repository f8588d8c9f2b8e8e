// How long actions take, for those that know it before they run.
#pragma once

#include <span>

#include "engine/action.h"

namespace engine {

// All that `act` makes. A layout's timeline is none, since it can be hurried.
class MeasuredAction : public Action {
public:
    // In seconds; infinite for an endless repeat.
    virtual float duration() const = 0;
};

// 0 for a null action, and for one that is not measured.
float durationOf(const ActionPtr& action);
// Of one after another.
float durationOf(std::span<const ActionPtr> steps);

}  // namespace engine
