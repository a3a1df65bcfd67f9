#pragma once

#include <functional>
#include <string>

namespace eng {

// printf-style debug log; lines go to standard error unless a sink captures them.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the destination of log lines (null restores standard error).
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace eng
