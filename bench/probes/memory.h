#pragma once

#include <cstdio>
#include <cstring>

// Prints a line of the process's status in kilobytes: "VmRSS:" is its memory now, "VmHWM:" the most so far.
inline void PrintMemory(const char* key) {
    FILE* status = std::fopen("/proc/self/status", "r");
    for (char line[256]; std::fgets(line, sizeof line, status);) {
        long kilobytes = 0;
        if (std::strstr(line, key) && std::sscanf(line, "%*s %ld", &kilobytes) == 1) std::printf("%ld\n", kilobytes);
    }
    std::fclose(status);
    std::fflush(stdout);
}
