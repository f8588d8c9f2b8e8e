// The grow-up gifts: each is granted once, when the role's progress has reached its target.
#pragma once

namespace server {

class Rules;

void AddGrowUpRules(Rules& rules);

}  // namespace server
