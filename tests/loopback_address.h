// The login port is fixed, so tests that run side by side each take a loopback address of their own.
#pragma once

#include <string>

#include <fmt/format.h>
#include <unistd.h>

namespace test {

// Made of the process id, which has at most 22 bits. A process has three of them.
inline std::string OwnLoopbackAddress(int which = 0) {
    const int id = getpid();
    return fmt::format("127.{}.{}.{}", (id >> 16) + 1 + 64 * which, (id >> 8) & 0xFF, id & 0xFF);
}

}  // namespace test
