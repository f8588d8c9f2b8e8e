// The login port is fixed, so tests that run side by side each take a loopback address of their own.
#pragma once

#include <string>

#include <fmt/format.h>
#include <unistd.h>

namespace test {

// Made of the process id, which has at most 22 bits.
inline std::string OwnLoopbackAddress() {
    const int id = getpid();
    return fmt::format("127.{}.{}.{}", (id >> 16) + 1, (id >> 8) & 0xFF, id & 0xFF);
}

}  // namespace test
