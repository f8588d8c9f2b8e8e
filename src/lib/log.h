// The process's log. Problems always reach stderr; debug lines only in verbose mode.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace VQLib {

enum class LogLevel { kDebug, kProblem };
using LogSink = std::function<void(LogLevel, std::string_view)>;

void SetLogVerbose(bool verbose);
// Sends every line to `sink` instead of stderr; an empty sink restores stderr.
void SetLogSink(LogSink sink);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Log(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::kDebug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogProblem(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteLog(LogLevel::kProblem, format, fmt::make_format_args(args...));
}

}  // namespace VQLib

// The table loaders' error sink. They try several places for a file, so what they report here is dropped.
template <class... Args>
void G_LOGERROR(std::string_view /*format*/, const Args&... /*args*/) {}
