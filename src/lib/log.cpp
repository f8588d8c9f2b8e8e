/*
 * Sends each message to the sink or, without one, to standard error, under one lock.
 */
#include "lib/log.h"

#include <cstdio>
#include <mutex>

namespace VQLib {
namespace {

std::mutex g_mutex;
bool g_verbose = false;
LogSink g_sink;

}  // namespace

void SetLogVerbose(bool verbose) {
    const std::lock_guard lock(g_mutex);
    g_verbose = verbose;
}

void SetLogSink(LogSink sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::lock_guard lock(g_mutex);
    // Skips the cost of formatting a debug message that nobody would see. A sink receives them
    // even when not verbose.
    if (!g_sink && !g_verbose && level == LogLevel::kDebug) return;

    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    if (g_sink) {
        // Called with the lock held, so a sink that logs would deadlock.
        g_sink(level, {line.data(), line.size()});
    } else {
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

}  // namespace VQLib
