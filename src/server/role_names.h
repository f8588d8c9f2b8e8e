// Which names a new role may take.
#pragma once

#include <string>
#include <string_view>

namespace server {

class World;

// Whether the client's name box could have let the name through, and no role or arena robot has it.
bool IsFreeName(World& world, std::string_view name);
// From the table of names, with digits added once plain ones are hard to find.
std::string RandomFreeName(World& world, bool woman);

}  // namespace server
