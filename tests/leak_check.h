// The graphics driver leaks when it is unloaded, so a test that draws turns the leak check off for its process.
#pragma once

namespace test {

inline bool g_leak_check_off = false;

}  // namespace test
